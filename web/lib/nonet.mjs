// nonet for JavaScript: the WebAssembly build of the library (include/nonet.h) as plain calls
// that return at once. Grids are strings of 81 characters ('.' an empty cell), cells 0..80
// row by row from the top left, ratings numbers on the Sudoku Explainer scale (7.2): the
// vocabulary of the C API and the Python module.
//
//     import { load } from 'nonet';
//     const nonet = await load();
//     nonet.rate('4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........');
//
// A call that fails throws a NonetError whose message is the library's (the command line's
// words) and whose status is the library's status number (see Status).
import createNonetModule from './nonet-wasm.mjs';

/** The library's statuses (nonet_status), by name. */
export const Status = Object.freeze({
    OK: 0,
    NO_SOLUTION: 1,
    SEVERAL_SOLUTIONS: 2,
    NOT_A_PUZZLE: 3,
    INVALID_ARGUMENT: 4,
    NO_PUZZLE_FOUND: 5,
    WRONG_DIGITS: 6,
    SOLVED: 7,
    OUT_OF_MEMORY: 8,
    NO_STEP_FOUND: 9,
});

/** What a failed call throws: `status` (a Status value), `statusText` ("not a puzzle"), the message. */
export class NonetError extends Error {
    constructor({ status, statusText, message }) {
        super(message);
        this.name = 'NonetError';
        this.status = status;
        this.statusText = statusText;
    }
}

// The library reads at most 2,048 bytes of a puzzle (room for a position with candidates and
// for a board drawn over lines), so a longer text is cut before it is copied into the
// module's memory: the answer is the same.
const longestPuzzleText = 2048;

const generateOptionNames = new Set(['seed', 'level', 'symmetry', 'n', 'g', 'technique']);

const runningInNode = typeof process === 'object' && typeof process.versions?.node === 'string';

async function wasmBytesInNode() {
    const { readFile } = await import('node:fs/promises');
    return readFile(new URL('./nonet-wasm.wasm', import.meta.url));
}

/**
 * Loads the module. Options: `wasmBinary` (the .wasm's bytes) or `wasmUrl` (where to fetch
 * it), for hosts that move the file; by default it sits beside this file.
 */
export async function load(options = {}) {
    const moduleOptions = {};
    if (options.wasmBinary) {
        moduleOptions.wasmBinary = options.wasmBinary;
    } else if (options.wasmUrl) {
        moduleOptions.locateFile = () => String(options.wasmUrl);
    } else if (runningInNode) {
        moduleOptions.wasmBinary = await wasmBytesInNode();
    }
    // Seeds for generate() without one come from crypto.getRandomValues, a global in
    // browsers and in Node 19 on, Node's webcrypto module in Node 18.
    if (runningInNode && !globalThis.crypto?.getRandomValues) moduleOptions.nonetCrypto = (await import('node:crypto')).webcrypto;
    return makeNonet(await createNonetModule(moduleOptions));
}

function makeNonet(wasm) {
    const textArgument = (text, name, nullable = false) => {
        if (nullable && (text === null || text === undefined)) return null;
        if (typeof text !== 'string') throw new TypeError(`${name} must be a string`);
        return text.length > longestPuzzleText ? text.slice(0, longestPuzzleText) : text;
    };

    // Calls `exported` with the texts copied into the module's memory (null as a NULL pointer)
    // and the numbers as they are; reads the JSON answer and throws the error it holds.
    const call = (exported, texts, numbers = []) => {
        const pointers = texts.map((text) => {
            if (text === null) return 0;
            const size = wasm.lengthBytesUTF8(text) + 1;
            const pointer = wasm._malloc(size);
            wasm.stringToUTF8(text, pointer, size);
            return pointer;
        });
        try {
            const answer = JSON.parse(wasm.UTF8ToString(exported(...pointers, ...numbers)));
            if (answer.error) throw new NonetError(answer.error);
            return answer;
        } finally {
            for (const pointer of pointers) if (pointer !== 0) wasm._free(pointer);
        }
    };

    const generateArguments = (options) => {
        if (options === null || typeof options !== 'object') throw new TypeError('options must be an object');
        for (const name of Object.keys(options))
            if (!generateOptionNames.has(name))
                throw new TypeError(`unknown option ${name}: seed, level, symmetry, n, g, technique`);
        const { seed, level, symmetry, n, g = 0, technique } = options;
        const integer = (value, name, min, max) => {
            if (!Number.isInteger(value) || value < min || value > max)
                throw new RangeError(`${name} must be an integer from ${min} to ${max}`);
            return value;
        };
        const text = (value, name) => {
            if (value === undefined || value === null) return '';
            if (typeof value !== 'string') throw new TypeError(`${name} must be a string`);
            return value;
        };
        return {
            texts: [text(level, 'level'), text(symmetry, 'symmetry'), text(technique, 'technique')],
            numbers: [
                seed === undefined ? 0 : integer(seed, 'seed', 0, 0xffffffff),
                seed === undefined ? 0 : 1,
                n === undefined ? 0 : integer(n, 'n', -0x80000000, 0x7fffffff),
                n === undefined ? 0 : 1,
                integer(g, 'g', -0x80000000, 0x7fffffff),
            ],
        };
    };

    // web_generate and web_generator_create take the numbers first, then level, symmetry and technique.
    const callWithOptions = (exported, options) => {
        const { texts, numbers } = generateArguments(options);
        return call((level, symmetry, technique) => exported(...numbers, level, symmetry, technique), texts);
    };

    const runs = new FinalizationRegistry((handle) => wasm._web_generator_free(handle));

    const nonet = {
        /** The library's version, as `nonet --version` prints it after "nonet ". */
        version: wasm.UTF8ToString(wasm._web_version()),

        /** The puzzle as the library reads it: 81 characters, '.' an empty cell. */
        read(puzzle) {
            const text = textArgument(puzzle, 'puzzle');
            return call((pointer) => wasm._web_read(pointer, wasm.lengthBytesUTF8(text)), [text]).grid;
        },

        /**
         * The puzzle or position as the library reads it, with each cell's candidates:
         * {position, hasCandidates}, `position` 729 characters (nine per cell, the digit d at
         * place d where it is a candidate, '.' where not), `hasCandidates` false for a puzzle
         * (its cells then have the candidates its givens leave).
         */
        readPosition(puzzle) {
            const text = textArgument(puzzle, 'puzzle');
            return call((pointer) => wasm._web_read_position(pointer, wasm.lengthBytesUTF8(text)), [text]);
        },

        /** The solution when the puzzle has exactly one, else null. */
        solve(puzzle) {
            return call(wasm._web_solve, [textArgument(puzzle, 'puzzle')]).solution;
        },

        /** The number of solutions, counted up to `limit` (limit meaning that many or more). */
        count(puzzle, limit = 2) {
            if (!Number.isInteger(limit) || limit > 0x7fffffff) throw new RangeError('limit must be an integer up to 2^31 - 1');
            return call(wasm._web_count, [textArgument(puzzle, 'puzzle')], [limit]).count;
        },

        /** {rating, bounded, level, technique, techniqueKey}: `nonet -r`'s line as an object. */
        rate(puzzle) {
            return call(wasm._web_rate, [textArgument(puzzle, 'puzzle')]);
        },

        /**
         * The solving path of `nonet -e`: a list of steps {rating, technique, techniqueKey, text,
         * placed, removed}, placed and removed lists of [cell, digit]; the step the rating comes
         * from has `hardest: true`.
         */
        explain(puzzle) {
            const { steps, rating } = call(wasm._web_explain, [textArgument(puzzle, 'puzzle')]);
            if (rating.hardestStep >= 0 && rating.hardestStep < steps.length) steps[rating.hardestStep].hardest = true;
            return steps;
        },

        /**
         * The next step from the player's position (the puzzle with the digits placed, or a
         * position with the player's own candidates, 729 characters; the bare puzzle when
         * omitted): the first step explain() takes from it. When the position holds mistakes,
         * their list of [cell, digit]: a wrong digit a cell holds, or a cell's answer struck out
         * of its candidates. null when the position is the solution.
         */
        hint(puzzle, position = null) {
            const answer = call(wasm._web_hint, [textArgument(puzzle, 'puzzle'), textArgument(position, 'position', true)]);
            if (answer.solved) return null;
            return answer.wrong ?? answer.step;
        },

        /**
         * One puzzle {puzzle, solution, seed, index}: the one `nonet -s SEED -l LEVEL -y SYMMETRY
         * -n N -g G -t TECHNIQUE` prints.
         */
        generate(options = {}) {
            return callWithOptions(wasm._web_generate, options);
        },

        /**
         * Puzzles one after another, as `nonet -c` makes them: an iterator (for..of, next());
         * free() ends the run at once (a loop left by break does so itself).
         */
        generator(options = {}) {
            let handle = callWithOptions(wasm._web_generator_create, options).generator;
            const run = {
                next() {
                    if (handle === 0) return { value: undefined, done: true };
                    return { value: call(wasm._web_generator_next, [], [handle]), done: false };
                },
                return() {
                    run.free();
                    return { value: undefined, done: true };
                },
                free() {
                    if (handle === 0) return;
                    runs.unregister(run);
                    wasm._web_generator_free(handle);
                    handle = 0;
                },
                [Symbol.iterator]() {
                    return run;
                },
            };
            runs.register(run, handle, run);
            return run;
        },

        /** The levels, easiest first: [{name, min, max}], max null for the last. */
        levels() {
            return JSON.parse(wasm.UTF8ToString(wasm._web_levels()));
        },

        /**
         * Every technique of the rater, easiest first: [{key, name, looks, min, max, level,
         * unreachable}], max null for no upper end, unreachable null for those that
         * generate({technique: key}) makes puzzles of (else why no puzzle has it as its hardest step).
         */
        techniques() {
            return JSON.parse(wasm.UTF8ToString(wasm._web_techniques()));
        },
    };
    return Object.freeze(nonet);
}
