// The WebAssembly module in Node against the stored reference ratings and the command line's
// bytes. Run: node web/tests/module.test.mjs (exit status 77, skipped, without a build). The
// rated lists are sampled (every 25th row) unless NONET_WHOLE_LISTS is set, as the slow run sets it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { gridOfFields, missingForModuleTests, rated, ratingLine, runNonet, distDir } from './support.mjs';

const missing = missingForModuleTests();
if (missing) {
    console.log(`skipped: ${missing}`);
    process.exit(77);
}
const { load, NonetError, Status } = await import(`${distDir}/nonet.mjs`);
const nonet = await load();

const HIDDEN_PAIR = '640090300093500008008100000030060004000805000500040090000007100300001480002080035';
const SOLUTION = '645298371193576248278134956837962514924815763561743892486357129359621487712489635';
const SEVERAL = '8.........95.......76.........426798...571243...893165......916....3.487....1.532';
const NONE = '534678912672195348198342567859761423426853791713924856961537284287419635345286177';
const ratedFiles = ['top95.tsv', 'nonet_default_s11.tsv', 'nonet_n60_s12.tsv', 'sudoku_exchange_sample.tsv', 'top1465.tsv'];
const wholeLists = Boolean(process.env.NONET_WHOLE_LISTS);
const sampled = (stride) => (wholeLists ? stride : stride * 25);

describe('reading and solving', () => {
    test('solve gives the solution only when it is the only one; count counts up to the limit', () => {
        const cases = [
            [HIDDEN_PAIR, SOLUTION, 1],
            [HIDDEN_PAIR.replaceAll('0', '.'), SOLUTION, 1],
            [`${HIDDEN_PAIR}  and a comment after the 81st character`, SOLUTION, 1],
            [SEVERAL, null, 2],
            [NONE, null, 0],
        ];
        for (const [puzzle, solution, count] of cases) {
            assert.equal(nonet.solve(puzzle), solution, puzzle);
            assert.equal(nonet.count(puzzle, 2), count, puzzle);
        }
        assert.equal(nonet.count(SEVERAL, 1), 1);
        assert.ok(nonet.count(SEVERAL, 1000) >= 2);
    });

    test('count without a limit counts up to 2, as in C and Python: enough to tell one solution from several', () => {
        assert.equal(nonet.count(SEVERAL), 2);
        assert.equal(nonet.count(HIDDEN_PAIR), 1);
        assert.equal(nonet.count(NONE), 0);
    });

    test("the command line's own line is read as a puzzle", () => {
        const line = runNonet(['-s', '7']);
        const [puzzle, solution] = line.split('|');
        assert.equal(nonet.read(line), gridOfFields(puzzle));
        assert.equal(nonet.solve(line), gridOfFields(solution));
    });

    test('what is no puzzle throws NonetError with the status and message of the C API', () => {
        const cases = [
            ['12345', Status.NOT_A_PUZZLE, 'not a puzzle', 'puzzle must have 81 characters'],
            [`0000x${HIDDEN_PAIR.slice(5)}`, Status.NOT_A_PUZZLE, 'not a puzzle', "character 5 is 'x', not 0-9 or '.'"],
            [`\u0007${HIDDEN_PAIR.slice(1)}`, Status.NOT_A_PUZZLE, 'not a puzzle', "character 1 is byte 0x07, not 0-9 or '.'"],
        ];
        const calls = { read: nonet.read, solve: nonet.solve, count: (p) => nonet.count(p), rate: nonet.rate, explain: nonet.explain, hint: (p) => nonet.hint(p) };
        for (const [text, status, statusText, message] of cases)
            for (const [name, call] of Object.entries(calls))
                assert.throws(() => call(text), (e) => e instanceof NonetError && e.status === status && e.statusText === statusText && e.message === message, `${name}(${JSON.stringify(text.slice(0, 8))})`);
    });

    test('a NUL ends the text where C strings end: read() takes the whole text, the others stop there', () => {
        const text = `${HIDDEN_PAIR.slice(0, 40)}\0${HIDDEN_PAIR.slice(41)}`;
        assert.throws(() => nonet.read(text), { status: Status.NOT_A_PUZZLE, message: "character 41 is byte 0x00, not 0-9 or '.'" });
        assert.throws(() => nonet.rate(text), { status: Status.NOT_A_PUZZLE, message: 'puzzle must have 81 characters' });
    });

    test('a puzzle without exactly one solution cannot be rated, explained or hinted', () => {
        for (const call of [nonet.rate, nonet.explain, (p) => nonet.hint(p)]) {
            assert.throws(() => call(SEVERAL), { name: 'NonetError', status: Status.SEVERAL_SOLUTIONS, message: 'puzzle has more than one solution' });
            assert.throws(() => call(NONE), { name: 'NonetError', status: Status.NO_SOLUTION, message: 'puzzle has no solution' });
        }
    });

    test('values of the wrong type throw TypeError or RangeError, not a status', () => {
        assert.throws(() => nonet.rate(null), TypeError);
        assert.throws(() => nonet.solve(12), TypeError);
        assert.throws(() => nonet.count(HIDDEN_PAIR, 1.5), RangeError);
        assert.throws(() => nonet.count(HIDDEN_PAIR, 0), { status: Status.INVALID_ARGUMENT, message: 'limit must be at least 1, not 0' });
        assert.throws(() => nonet.generate({ seed: -1 }), RangeError);
        assert.throws(() => nonet.generate({ sead: 1 }), TypeError);
        assert.throws(() => nonet.generate({ level: 7 }), TypeError);
    });

    test('a very long text is read as the library reads it: its first 81 characters', () => {
        assert.equal(nonet.solve(HIDDEN_PAIR + 'x'.repeat(1_000_000)), SOLUTION);
    });
});

describe('rating', () => {
    test('every stored puzzle rates as the reference rater rated it', () => {
        for (const name of ratedFiles) {
            const rows = rated(name, sampled(1));
            const differ = rows.filter(([puzzle, rating]) => {
                const r = nonet.rate(puzzle);
                return r.rating !== rating || r.bounded;
            });
            assert.deepEqual(differ, [], `${name}: ${differ.length} of ${rows.length} rated otherwise`);
        }
    });

    test("the ratings are `nonet -r -`'s lines, byte for byte", () => {
        for (const name of ['top1465.tsv', 'sudoku_exchange_sample.tsv']) {
            const puzzles = rated(name, sampled(7)).map(([puzzle]) => puzzle);
            const lines = runNonet(['-r', '-'], `${puzzles.join('\n')}\n`).split('\n').slice(0, -1);
            assert.equal(lines.length, puzzles.length);
            puzzles.forEach((puzzle, k) => assert.equal(ratingLine(nonet.rate(puzzle)), lines[k], puzzle));
        }
    });

    test('the rating object has the vocabulary of the C API and the Python module', () => {
        assert.deepEqual(nonet.rate(HIDDEN_PAIR), { rating: 3.4, bounded: false, level: 'hard', technique: 'Hidden Pair', techniqueKey: 'hidden_pair' });
        assert.deepEqual(nonet.rate(SOLUTION), { rating: 0, bounded: false, level: 'easy', technique: '', techniqueKey: '' });
    });
});

describe('explaining and hints', () => {
    const puzzles = [HIDDEN_PAIR, ...rated('top95.tsv', wholeLists ? 19 : 48).map(([p]) => p), ...rated('sudoku_exchange_sample.tsv', 500).map(([p]) => p)];

    test("explain gives `nonet -e`'s lines, marks the hardest step, and its steps lead to the solution", () => {
        for (const puzzle of puzzles) {
            const steps = nonet.explain(puzzle);
            const lines = runNonet(['-e', puzzle]).split('\n').slice(0, -1);
            assert.deepEqual(steps.map((s) => s.text), lines.slice(0, -1), puzzle);
            const rating = nonet.rate(puzzle);
            const hardest = steps.filter((s) => s.hardest);
            assert.equal(hardest.length, 1, puzzle);
            assert.equal(hardest[0].rating, rating.rating);
            assert.equal(hardest[0].technique, rating.technique);
            const solution = nonet.solve(puzzle);
            const grid = [...nonet.read(puzzle)];
            for (const step of steps) {
                assert.ok(step.placed.length + step.removed.length > 0, step.text);
                for (const [cell, digit] of step.removed) assert.notEqual(solution[cell], String(digit), step.text);
                for (const [cell, digit] of step.placed) grid[cell] = String(digit);
            }
            assert.equal(grid.join(''), solution);
        }
    });

    test('hint gives the next step from a position, the wrong cells, or null when solved', () => {
        const steps = nonet.explain(HIDDEN_PAIR);
        assert.deepEqual(nonet.hint(HIDDEN_PAIR), { ...steps[0] });
        const [[cell, digit]] = steps[0].placed;
        const position = HIDDEN_PAIR.slice(0, cell) + digit + HIDDEN_PAIR.slice(cell + 1);
        assert.equal(nonet.hint(HIDDEN_PAIR, position).text, steps[1].text);
        const wrong = `${HIDDEN_PAIR.slice(0, 2)}1${HIDDEN_PAIR.slice(3, 78)}9${HIDDEN_PAIR.slice(79)}`;
        assert.deepEqual(nonet.hint(HIDDEN_PAIR, wrong), [[2, 1], [78, 9]]);
        assert.equal(nonet.hint(HIDDEN_PAIR, SOLUTION), null);
        assert.throws(() => nonet.hint(HIDDEN_PAIR, `.${HIDDEN_PAIR.slice(1)}`), { status: Status.INVALID_ARGUMENT, message: 'position erases the given 6 at r1c1' });
        assert.throws(() => nonet.hint(HIDDEN_PAIR, 'short'), { status: Status.NOT_A_PUZZLE, message: 'puzzle must have 81 characters' });
    });
});

describe('positions with candidates', () => {
    // Nine places per cell: the digit where it is a candidate, '.' where not.
    const placesOf = (position) => position.match(/.{9}/g);

    test('readPosition gives a puzzle its givens\' candidates and a position its own; every call reads both', () => {
        const read = nonet.readPosition(HIDDEN_PAIR);
        assert.equal(read.hasCandidates, false);
        assert.equal(read.position.length, 729);
        assert.equal(placesOf(read.position)[2], '1...5.7..', 'r1c3: row, column and block leave 1 5 7');
        assert.deepEqual(nonet.readPosition(read.position), { position: read.position, hasCandidates: true });
        assert.equal(nonet.read(read.position), HIDDEN_PAIR.replaceAll('0', '.'));
        assert.equal(nonet.solve(read.position), SOLUTION);
        assert.equal(nonet.rate(read.position).rating, nonet.rate(HIDDEN_PAIR).rating);
        // Text laid out for people: 81 cells with spaces, or a board with rules.
        assert.equal(nonet.read([...HIDDEN_PAIR].join(' ')), HIDDEN_PAIR.replaceAll('0', '.'));
        assert.equal(nonet.read(runNonet(['-p', HIDDEN_PAIR, '-f', 'grid'])), SOLUTION);
    });

    test('hint names an answer struck out of a cell with its digit, and gets past a step that only removes', () => {
        const places = placesOf(nonet.readPosition(HIDDEN_PAIR).position);
        const struck = [...places];
        struck[2] = struck[2].replace('5', '.'); // r1c3's answer is 5
        assert.deepEqual(nonet.hint(HIDDEN_PAIR, struck.join('')), [[2, 5]]);
        assert.equal(nonet.solve(struck.join('')), null);
        // Hints applied one after another, removals included, reach the solution.
        const position = [...places];
        let step;
        let hints = 0;
        while ((step = nonet.hint(HIDDEN_PAIR, position.join(''))) !== null) {
            assert.ok(++hints < 200);
            const { hardest, ...first } = nonet.explain(position.join(''))[0];
            assert.deepEqual(step, first);
            for (const [cell, digit] of step.placed) {
                position[cell] = '.'.repeat(digit - 1) + digit + '.'.repeat(9 - digit);
                for (let other = 0; other < 81; ++other) {
                    const peer = other !== cell && (Math.floor(other / 9) === Math.floor(cell / 9) || other % 9 === cell % 9 ||
                        (Math.floor(other / 27) === Math.floor(cell / 27) && Math.floor((other % 9) / 3) === Math.floor((cell % 9) / 3)));
                    if (peer) position[other] = position[other].slice(0, digit - 1) + '.' + position[other].slice(digit);
                }
            }
            for (const [cell, digit] of step.removed) position[cell] = position[cell].slice(0, digit - 1) + '.' + position[cell].slice(digit);
        }
        assert.equal(nonet.read(position.join('')), SOLUTION);
    });
});

describe('generating', () => {
    const cases = [
        [{ seed: 7 }, ['-s', '7']],
        [{ seed: 42, n: 30 }, ['-s', '42', '-n', '30']],
        [{ seed: 5, n: 400, g: 5 }, ['-s', '5', '-n', '400', '-g', '5']],
        [{ seed: 3, level: 'hard' }, ['-s', '3', '-l', 'hard']],
        [{ seed: 4, level: 'Easy', symmetry: 'rotate90' }, ['-s', '4', '-l', 'Easy', '-y', 'rotate90']],
        [{ seed: 8, level: 'expert', symmetry: 'rotate180' }, ['-s', '8', '-l', 'expert', '-y', 'rotate180']],
        [{ seed: 9, level: '7.0-', symmetry: 'rotate180' }, ['-s', '9', '-l', '7.0-', '-y', 'rotate180']],
        [{ seed: 2, symmetry: 'mirror', n: 50 }, ['-s', '2', '-y', 'mirror', '-n', '50']],
        [{ seed: 4294967295, level: 'medium', symmetry: 'diagonal' }, ['-s', '4294967295', '-l', 'medium', '-y', 'diagonal']],
        [{ seed: 0, symmetry: 'flip' }, ['-s', '0', '-y', 'flip']],
        [{ seed: 5, technique: 'x_wing' }, ['-s', '5', '-t', 'x_wing']],
        [{ seed: 6, technique: 'Hidden Pair', level: 'hard' }, ['-s', '6', '-t', 'Hidden Pair', '-l', 'hard']],
        [{ seed: 7, technique: 'dynamic_plus_region_chain' }, ['-s', '7', '-t', 'dynamic_plus_region_chain']],
    ];

    test("generate gives the command line's puzzle for the same seed and options", () => {
        for (const [options, args] of cases) {
            const made = nonet.generate(options);
            const [puzzle, solution] = runNonet(args).split('\n')[0].split('|');
            assert.deepEqual(made, { puzzle: gridOfFields(puzzle), solution: gridOfFields(solution), seed: options.seed, index: 0 }, args.join(' '));
            assert.equal(nonet.count(made.puzzle, 2), 1);
        }
    });

    test('a generator gives the lines of a -c run; a loop left early ends it', () => {
        const lines = runNonet(['-s', '11', '-l', 'medium', '-y', 'rotate180', '-c', '5']).split('\n').slice(0, -1);
        const made = [];
        for (const p of nonet.generator({ seed: 11, level: 'medium', symmetry: 'rotate180' })) {
            made.push(p);
            if (made.length === 5) break;
        }
        assert.deepEqual(made.map((p) => p.puzzle), lines.map((line) => gridOfFields(line.split('|')[0])));
        assert.deepEqual(made.map((p) => p.index), [0, 1, 2, 3, 4]);
        const run = nonet.generator({ seed: 11 });
        run.free();
        assert.deepEqual(run.next(), { value: undefined, done: true });
    });

    test('a practice run gives the lines of -t with -c, each with the technique as its hardest step', () => {
        const lines = runNonet(['-s', '13', '-t', 'naked_pair', '-c', '3']).split('\n').slice(0, -1);
        const made = [];
        for (const p of nonet.generator({ seed: 13, technique: 'Naked Pair' })) {
            made.push(p);
            if (made.length === 3) break;
        }
        assert.deepEqual(made.map((p) => p.puzzle), lines.map((line) => gridOfFields(line.split('|')[0])));
        for (const p of made) assert.equal(nonet.rate(p.puzzle).techniqueKey, 'naked_pair');
    });

    test('without a seed every puzzle differs', () => {
        assert.equal(new Set(Array.from({ length: 5 }, () => nonet.generate().puzzle)).size, 5);
    });

    test('options the command line refuses throw its messages', () => {
        const refused = [
            [{ level: 'hardest' }, Status.INVALID_ARGUMENT, 'Level must be easy, medium, hard, expert, extreme, MIN-MAX or MIN- (as 7.0-7.9)'],
            [{ level: '7.9-7.0' }, Status.INVALID_ARGUMENT, 'Level 7.9-7.0 has its MIN above its MAX'],
            [{ level: '1.3-1.4' }, Status.INVALID_ARGUMENT, 'Level 1.3-1.4 holds no rating a puzzle can have'],
            [{ symmetry: 'spiral' }, Status.INVALID_ARGUMENT, 'Symmetry must be none, rotate180, rotate90, mirror, flip or diagonal'],
            [{ n: 70 }, Status.NO_PUZZLE_FOUND, 'No puzzle found for -n 70 -g 0'],
            [{ technique: 'x_chain' }, Status.INVALID_ARGUMENT, runNonet(['-t', 'x_chain']).trim()],
            [{ technique: 'x-wings' }, Status.INVALID_ARGUMENT, runNonet(['-t', 'x-wings']).trim()],
            [{ technique: 'Jellyfish', level: 'hard' }, Status.INVALID_ARGUMENT, 'Technique Jellyfish is rated 5.2, outside level hard'],
            [{ technique: 'x_wing', n: 70 }, Status.NO_PUZZLE_FOUND, 'No puzzle found for -t x_wing -n 70'],
        ];
        for (const [options, status, message] of refused) {
            assert.throws(() => nonet.generate({ seed: 1, ...options }), { name: 'NonetError', status, message }, JSON.stringify(options));
            assert.throws(() => nonet.generator({ seed: 1, ...options }), { name: 'NonetError', status, message });
        }
    });
});

test('techniques list every technique; the keys generate takes are those the command line lists', () => {
    const techniques = nonet.techniques();
    assert.equal(techniques.length, 48);
    assert.deepEqual(techniques[11], { key: 'x_wing', name: 'X-Wing', looks: techniques[11].looks, min: 3.2, max: 3.2, level: 'hard', unreachable: null });
    const listed = runNonet(['-t', '?']).trim().replace(/^Technique must be one of /, '').replace(/, or the name -r prints$/, '').split(', ');
    assert.deepEqual(techniques.filter((t) => t.unreachable === null).map((t) => t.key), listed);
    assert.equal(techniques.at(-1).max, null);
});

test('levels and version are those of the command line', () => {
    assert.deepEqual(nonet.levels().map((l) => [l.name, l.min, l.max]), [
        ['easy', 1, 1.4], ['medium', 1.5, 2.4], ['hard', 2.5, 4.4], ['expert', 4.5, 6.4], ['extreme', 6.5, null],
    ]);
    assert.equal(runNonet(['--version']), `nonet ${nonet.version}\n`);
});

// The README's examples say what a call gives in a comment after it (`nonet.rate(p); // {...}`):
// each such call is made on the module and must give what its comment says.
test("the READMEs' examples give what their comments say", async () => {
    const readmes = ['../lib/README.md', '../../README.md', '../README.md'].map((path) => fileURLToPath(new URL(path, import.meta.url)));
    let checked = 0;
    for (const readme of readmes) {
        for (const [, code] of readFileSync(readme, 'utf8').matchAll(/^```js\n([\s\S]*?)^```$/gm)) {
            const body = code
                .split('\n')
                .filter((line) => !line.startsWith('import '))
                .map((line) => line.replace(/^(\s*)([^;/]+);\s*\/\/ (\{.*\}|'.*'|-?[\d.]+|null|true|false)\s*$/, '$1check($2, $3, `$2`);'))
                .join('\n');
            const checks = [];
            const check = (actual, claimed, call) => checks.push([actual, claimed, call]);
            await new Function('load', 'check', `return (async () => {\n${body}\n})();`)(async () => nonet, check);
            for (const [actual, claimed, call] of checks) assert.deepEqual(actual, claimed, `${readme}: ${call}`);
            checked += checks.length;
        }
    }
    assert.ok(checked >= 2, `${checked} examples with a result in their comment`);
});

