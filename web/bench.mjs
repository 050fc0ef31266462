// Speed and size of the web build, in one run:
//   1. rating the rated bank sample (data/rated/sudoku_exchange_sample.tsv) with the
//      WebAssembly module in this Node process against the native `nonet -j 1 -r -` (one
//      thread, as the module has) on the same file, alternating, each run REPEATS times; CPU
//      time (user + system) is compared, the fastest run of each kept, as the machine may be
//      shared; the answers must be equal;
//   2. the size of nonet-wasm.wasm (and gzip-compressed, as a server sends it) and of the JS;
//   3. the page's time to a first puzzle in headless chromium (navigation start to the board
//      drawn: the worker started, the module compiled, a medium puzzle generated), median of 5.
// Usage: node web/bench.mjs [NONET_BINARY] [REPEATS]   (after bash web/build.sh)
import { spawnSync } from 'node:child_process';
import { readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

import { serve } from './serve.mjs';

const here = (path) => fileURLToPath(new URL(path, import.meta.url));
const binary = process.argv[2] ?? here('../build/nonet');
const repeats = Number(process.argv[3] ?? 3);
const dist = here('dist');
const samplePath = here('../data/rated/sudoku_exchange_sample.tsv');

const puzzles = readFileSync(samplePath, 'utf8').split('\n').filter((l) => l !== '' && !l.startsWith('#')).map((l) => l.slice(0, 81));
const input = `${puzzles.join('\n')}\n`;

const { load } = await import(`${dist}/nonet.mjs`);
const nonet = await load();

// The shell's `time` gives the child's CPU time, which Node's spawnSync does not.
function rateNative() {
    const output = join(tmpdir(), `nonet-bench-${process.pid}.txt`);
    const result = spawnSync('bash', ['-c', 'TIMEFORMAT="%3R %3U %3S"; { time "$0" -j 1 -r - > "$1"; } 2>&1', binary, output], { input, encoding: 'utf8' });
    if (result.status !== 0) throw new Error(`${binary} -j 1 -r - failed: ${result.stdout}`);
    const [seconds, user, system] = result.stdout.trim().split(/\s+/).map(Number);
    const lines = readFileSync(output, 'utf8').split('\n').slice(0, -1);
    rmSync(output);
    return { seconds, cpu: user + system, lines };
}

function rateWasm() {
    const started = process.hrtime.bigint();
    const cpuBefore = process.cpuUsage();
    const lines = puzzles.map((p) => {
        const r = nonet.rate(p);
        return `${r.rating.toFixed(1)}${r.bounded ? '+' : ''}|${r.level}|${r.technique}`;
    });
    const cpu = process.cpuUsage(cpuBefore);
    return { seconds: Number(process.hrtime.bigint() - started) / 1e9, cpu: (cpu.user + cpu.system) / 1e6, lines };
}

const native = [];
const wasm = [];
for (let k = 0; k < repeats; ++k) {
    native.push(rateNative());
    wasm.push(rateWasm());
}
if (wasm[0].lines.join('\n') !== native[0].lines.join('\n')) throw new Error('the WebAssembly ratings differ from nonet -r -');
const fastest = (runs) => Math.min(...runs.map((r) => r.cpu));
const perSecond = (seconds) => Math.round(puzzles.length / seconds);

console.log(`rating ${puzzles.length} puzzles of the bank sample (same lines from both), CPU seconds, fastest of ${repeats}:`);
console.log(`  native nonet -j 1 -r - (one process, its start included): ${fastest(native).toFixed(2)} s, ${perSecond(fastest(native))} puzzles/s`);
console.log(`  WebAssembly in Node ${process.version}, first pass (compiling included): ${wasm[0].cpu.toFixed(2)} s`);
console.log(`  WebAssembly in Node, fastest pass: ${fastest(wasm).toFixed(2)} s, ${perSecond(fastest(wasm))} puzzles/s`);
console.log(`  ratio WebAssembly / native: ${(fastest(wasm) / fastest(native)).toFixed(2)} (first pass ${(wasm[0].cpu / fastest(native)).toFixed(2)}); ` +
    `wall-clock seconds, fastest: native ${Math.min(...native.map((r) => r.seconds)).toFixed(2)}, WebAssembly ${Math.min(...wasm.map((r) => r.seconds)).toFixed(2)}`);

const wasmBytes = readFileSync(`${dist}/nonet-wasm.wasm`);
const jsBytes = ['nonet.mjs', 'nonet-wasm.mjs'].map((f) => readFileSync(`${dist}/${f}`));
const pageBytes = ['index.html', ...['main.js', 'board.js', 'grid.js', 'marks.js', 'client.js', 'worker.js', 'style.css'].map((f) => `app/${f}`)]
    .map((f) => statSync(`${dist}/${f}`).size).reduce((a, b) => a + b, 0);
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
console.log(`size: nonet-wasm.wasm ${kb(wasmBytes.length)} (${kb(gzipSync(wasmBytes, { level: 9 }).length)} gzip-compressed); ` +
    `module JS ${kb(jsBytes.reduce((a, b) => a + b.length, 0))} (${kb(jsBytes.reduce((a, b) => a + gzipSync(b, { level: 9 }).length, 0))} compressed); page ${kb(pageBytes)}`);

let puppeteer;
try {
    puppeteer = (await import('puppeteer-core')).default;
} catch {
    console.log('time to a first puzzle: not measured (no puppeteer-core: run bash web/build.sh)');
    process.exit(0);
}
const server = await serve(dist, 0);
const browser = await puppeteer.launch({
    executablePath: process.env.NONET_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const firstPuzzle = [];
for (let k = 0; k < 5; ++k) {
    const context = await browser.createBrowserContext(); // a fresh cache each time
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/#s=${k + 1}&l=medium&y=rotate180`);
    await page.waitForSelector('#board[data-puzzle]', { timeout: 60_000 });
    firstPuzzle.push(await page.evaluate(() => window.nonetTiming.firstPuzzle));
    await context.close();
}
await browser.close();
server.close();
firstPuzzle.sort((a, b) => a - b);
console.log(`time to a first puzzle in headless chromium (ms from navigation, seeds 1-5, medium, half turn): ` +
    `median ${Math.round(firstPuzzle[2])}, fastest ${Math.round(firstPuzzle[0])}, slowest ${Math.round(firstPuzzle[4])}`);
