// The package's TypeScript declarations, as a TypeScript user meets them: web/dist taken as
// the package `nonet` (its package.json's exports and types) and types_check.ts compiled
// against it. Run: node web/tests/types.test.mjs (77, skipped, without the build or typescript).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { distDir } from './support.mjs';

const tsc = fileURLToPath(new URL('../node_modules/typescript/bin/tsc', import.meta.url));
const missing = !existsSync(`${distDir}/package.json`) ? `no web build in ${distDir}: run bash web/build.sh`
    : !existsSync(tsc) ? 'no typescript: run bash web/build.sh (npm ci in web/)' : '';
if (missing) {
    console.log(`skipped: ${missing}`);
    process.exit(77);
}

test("a TypeScript program resolves the package through its exports and type-checks against its declarations", () => {
    const project = mkdtempSync(join(tmpdir(), 'nonet-types-'));
    try {
        mkdirSync(join(project, 'node_modules'));
        symlinkSync(distDir, join(project, 'node_modules', 'nonet'), 'dir');
        copyFileSync(fileURLToPath(new URL('types_check.ts', import.meta.url)), join(project, 'check.ts'));
        writeFileSync(join(project, 'package.json'), '{"type": "module"}\n');
        writeFileSync(join(project, 'tsconfig.json'), JSON.stringify({
            compilerOptions: { module: 'nodenext', moduleResolution: 'nodenext', target: 'es2022', strict: true, noEmit: true, noUnusedLocals: false, types: [] },
            files: ['check.ts'],
        }));
        const result = spawnSync(process.execPath, [tsc, '-p', project], { encoding: 'utf8' });
        assert.equal(result.status, 0, result.stdout + result.stderr);
    } finally {
        rmSync(project, { recursive: true, force: true });
    }
});
