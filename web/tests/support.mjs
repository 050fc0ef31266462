// What the web tests share: where the built package, the command line and the data are (ctest
// passes them; by default the places web/build.sh and the README's build use), the command
// line's output, and the stored ratings.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const here = (path) => fileURLToPath(new URL(path, import.meta.url));

export const distDir = process.env.NONET_WEB_DIST ?? here('../dist');
export const dataDir = process.env.NONET_DATA_DIR ?? here('../../data');
export const nonetBinary = process.env.NONET_BINARY ?? here('../../build/nonet');

/** Why the tests cannot run here ('' when they can): the build or the command line is missing. */
export function missingForModuleTests() {
    if (!existsSync(`${distDir}/nonet.mjs`) || !existsSync(`${distDir}/nonet-wasm.wasm`))
        return `no WebAssembly build in ${distDir}: run bash web/build.sh`;
    if (!existsSync(nonetBinary)) return `no command line at ${nonetBinary}: build the target nonet`;
    return '';
}

/** The command line's standard output for `args` (and `input` on its standard input). */
export function runNonet(args, input = '') {
    const result = spawnSync(nonetBinary, args, { input, encoding: 'utf8', maxBuffer: 1 << 28 });
    if (result.error) throw result.error;
    return result.stdout;
}

/** [puzzle, rating, technique] of data/rated/NAME, every stride-th row. */
export function rated(name, stride = 1) {
    return readFileSync(`${dataDir}/rated/${name}`, 'utf8')
        .split('\n')
        .filter((line) => line !== '' && !line.startsWith('#'))
        .map((line) => line.split('\t'))
        .map((fields) => [fields[0], Number(fields[fields.length - 2]), fields[fields.length - 1]])
        .filter((_, k) => k % stride === 0);
}

/** An 81-character grid from the command line's own form (81 fields split by ':'). */
export const gridOfFields = (fields) => fields.split(':').map((f) => (f === '' ? '.' : f)).join('');

/** `nonet -r`'s line for a rating object. */
export const ratingLine = (r) => `${r.rating.toFixed(1)}${r.bounded ? '+' : ''}|${r.level}|${r.technique}`;
