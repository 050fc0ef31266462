// web/serve.mjs as a user starts it: its usage, its messages and exit statuses for what it
// cannot do, and a page served. Needs no web build. Run: node web/tests/serve.test.mjs
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { serve } from '../serve.mjs';

const script = fileURLToPath(new URL('../serve.mjs', import.meta.url));
const folder = mkdtempSync(join(tmpdir(), 'nonet-serve-'));
writeFileSync(join(folder, 'index.html'), '<!doctype html><title>page</title>');
writeFileSync(join(folder, 'module.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
after(() => rmSync(folder, { recursive: true, force: true }));

const run = (...args) => spawnSync(process.execPath, [script, ...args], { encoding: 'utf8', timeout: 10_000 });

test('--help and -h print the usage and end with status 0', () => {
    for (const flag of ['--help', '-h']) {
        const result = run(flag);
        assert.equal(result.status, 0, flag);
        assert.match(result.stdout, /^usage: node web\/serve\.mjs \[PORT\] \[FOLDER\]\n/);
        assert.equal(result.stderr, '');
    }
});

test('arguments it cannot take get a message, the usage and status 2', () => {
    const cases = [
        [['abc'], "serve.mjs: PORT must be a number from 0 to 65535, not 'abc'"],
        [['65536'], "serve.mjs: PORT must be a number from 0 to 65535, not '65536'"],
        [['-1'], 'serve.mjs: unknown option -1'],
        [['--port', '80'], 'serve.mjs: unknown option --port'],
        [['80', folder, 'more'], 'serve.mjs: too many arguments: more'],
    ];
    for (const [args, message] of cases) {
        const result = run(...args);
        assert.equal(result.status, 2, args.join(' '));
        assert.equal(result.stdout, '');
        assert.ok(result.stderr.startsWith(`${message}\nusage: `), result.stderr);
    }
});

test('a folder without a page, and a port in use, are said plainly with status 1', async () => {
    const empty = mkdtempSync(join(tmpdir(), 'nonet-serve-empty-'));
    try {
        const result = run('0', empty);
        assert.equal(result.status, 1);
        assert.equal(result.stderr, `serve.mjs: no page in ${empty} (no index.html): build it with bash web/build.sh\n`);
    } finally {
        rmSync(empty, { recursive: true, force: true });
    }
    const taken = await serve(folder, 0);
    try {
        const { port } = taken.address();
        const result = spawnSync(process.execPath, [script, String(port), folder], { encoding: 'utf8', timeout: 10_000 });
        assert.equal(result.status, 1);
        assert.match(result.stderr, new RegExp(`^serve\\.mjs: port ${port} is in use .*node web/serve\\.mjs ${port + 1}, or 0 for any free one\\n$`));
        assert.doesNotMatch(result.stderr, /EADDRINUSE|at /, 'no stack trace');
    } finally {
        taken.close();
    }
});

test('it serves the folder on the address it prints, a .wasm as application/wasm', async () => {
    const child = spawn(process.execPath, [script, '0', folder], { stdio: ['ignore', 'pipe', 'pipe'] });
    try {
        const line = await new Promise((done, failed) => {
            let out = '';
            child.stdout.on('data', (chunk) => {
                out += chunk;
                if (out.includes('\n')) done(out);
            });
            child.on('exit', (status) => failed(new Error(`serve.mjs ended with ${status}`)));
        });
        const [address] = /http:\/\/127\.0\.0\.1:\d+\//.exec(line);
        const page = await fetch(address);
        assert.equal(page.status, 200);
        assert.match(await page.text(), /<title>page<\/title>/);
        const wasm = await fetch(`${address}module.wasm`);
        assert.equal(wasm.headers.get('content-type'), 'application/wasm');
        assert.equal((await fetch(`${address}missing.js`)).status, 404);
        assert.equal((await fetch(`${address}..%2f..%2fetc/passwd`)).status, 403);
    } finally {
        child.kill();
    }
});
