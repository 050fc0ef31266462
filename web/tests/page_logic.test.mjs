// The page's board logic without a browser: the candidates it draws along a solving path and
// the marks it reads from a step. Run: node web/tests/page_logic.test.mjs (77: skipped).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { candidatesOf, digitsOf, replayPath } from '../page/app/grid.js';
import { marksOf } from '../page/app/marks.js';
import { distDir, missingForModuleTests, rated } from './support.mjs';

const missing = missingForModuleTests();
if (missing) {
    console.log(`skipped: ${missing}`);
    process.exit(77);
}
const { load } = await import(`${distDir}/nonet.mjs`);
const nonet = await load();

const cellOf = (name) => 9 * (Number(name[1]) - 1) + Number(name[3]) - 1;
const cells = (...names) => new Set(names.map(cellOf));

test("along a path the page's candidates hold every digit a step places or removes, and the path ends solved", () => {
    const puzzles = [...rated('top95.tsv', 10), ...rated('sudoku_exchange_sample.tsv', 300)].map(([p]) => p);
    for (const puzzle of puzzles) {
        const steps = nonet.explain(puzzle);
        const positions = replayPath(nonet.read(puzzle), steps);
        steps.forEach((step, k) => {
            const { candidates } = positions[k];
            for (const [cell, digit] of [...step.placed, ...step.removed])
                assert.ok(candidates[cell] & (1 << digit), `${step.text}: ${digit} is no candidate of cell ${cell}`);
        });
        assert.deepEqual(positions.at(-1).digits, digitsOf(nonet.solve(puzzle)));
        assert.deepEqual(positions.at(-1).candidates, Array(81).fill(0));
    }
});

test('candidates are the digits no peer holds', () => {
    const digits = digitsOf('640090300093500008008100000030060004000805000500040090000007100300001480002080035');
    const candidates = candidatesOf(digits);
    assert.equal(candidates[0], 0);
    // r1c3: row 1 holds 6 4 9 3, column 3 holds 3 8 2, block 1 holds 6 4 9 3 8: 1 5 7 are left.
    assert.equal(candidates[2], (1 << 1) | (1 << 5) | (1 << 7));
});

test('a step marks the cells, units and candidates its text reasons with, not those it removes from', () => {
    const cases = [
        {
            text: '1.2 Hidden Single: r1c6=8 in block 2',
            placed: [[5, 8]], removed: [],
            cells: cells('r1c6'), units: ['block 2'], candidates: { 5: [8] },
        },
        {
            text: '3.4 Hidden Pair: 4,9 in block 4 only in r5c1 r5c3, removed 2 from r5c1, 6 from r5c3, 7 from r5c1 r5c3',
            placed: [], removed: [[36, 2], [36, 7], [38, 6], [38, 7]],
            cells: cells('r5c1', 'r5c3'), units: ['block 4'], candidates: { 36: [4, 9], 38: [4, 9] },
        },
        {
            text: '2.6 Pointing: 3 in block 9 only in column 8, removed from r2c8 r4c8 r5c8 r6c8',
            placed: [], removed: [[16, 3], [34, 3], [43, 3], [52, 3]],
            cells: new Set(), units: ['block 9', 'column 8'], candidates: { 61: [3], 70: [3], 79: [3] },
        },
        {
            text: '3.0 Naked Pair: r2c9 r9c9 hold only 2,5 in column 9, removed 2 from r3c9, 5 from r1c9',
            placed: [], removed: [[26, 2], [8, 5]],
            cells: cells('r2c9', 'r9c9'), units: ['column 9'], candidates: { 17: [2, 5], 80: [2, 5] },
        },
        {
            text: '4.2 XY-Wing: r2c2 (2,5) with r3c1 (2,9) and r6c2 (5,9), removed from r1c2 r6c1',
            placed: [], removed: [[1, 9], [45, 9]],
            cells: cells('r2c2', 'r3c1', 'r6c2'), units: [], candidates: { 10: [2, 5], 18: [2, 9], 46: [5, 9] },
        },
        {
            text: '6.6 Turbot Fish: r1c6=6 r1c7<>6 r5c7=6 r5c5<>6 r2c5=6 r1c6<>6, removed 6 from r1c6',
            placed: [], removed: [[5, 6]],
            cells: cells('r1c6', 'r1c7', 'r5c7', 'r5c5', 'r2c5'), units: [], candidates: { 5: [6], 6: [6], 42: [6], 40: [6], 13: [6] },
        },
        {
            text: '2.0 Direct Hidden Pair: 3,8 in block 1 only in r2c2 r3c1, which leaves r1c2=1',
            placed: [[1, 1]], removed: [],
            cells: cells('r2c2', 'r3c1', 'r1c2'), units: ['block 1'], candidates: { 10: [3, 8], 18: [3, 8] },
        },
    ];
    for (const c of cases) {
        const marks = marksOf({ text: c.text, placed: c.placed, removed: c.removed });
        assert.deepEqual(marks.cells, c.cells, c.text);
        assert.deepEqual(marks.units.map((u) => `${u.kind} ${u.number}`), c.units, c.text);
        const candidates = Object.fromEntries([...marks.candidates].map(([cell, digits]) => [cell, [...digits].sort()]));
        assert.deepEqual(candidates, c.candidates, c.text);
    }
});
