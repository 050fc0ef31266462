// Types of nonet.mjs: nonet's library (include/nonet.h) built for WebAssembly.

/** 81 characters, row by row from the top left: '.' an empty cell, '1'..'9' a digit. */
export type Grid = string;

/** A cell (0..80, row by row: 9 * row + column) and a digit (1..9). */
export type CellDigit = [cell: number, digit: number];

/** The library's statuses (nonet_status), by name. */
export declare const Status: Readonly<{
    OK: 0;
    NO_SOLUTION: 1;
    SEVERAL_SOLUTIONS: 2;
    NOT_A_PUZZLE: 3;
    INVALID_ARGUMENT: 4;
    NO_PUZZLE_FOUND: 5;
    WRONG_DIGITS: 6;
    SOLVED: 7;
    OUT_OF_MEMORY: 8;
    NO_STEP_FOUND: 9;
}>;

/** What a failed call throws; the message is the library's, in the command line's words. */
export declare class NonetError extends Error {
    readonly name: 'NonetError';
    /** A Status value. */
    readonly status: number;
    /** The status in words: "not a puzzle", "several solutions", ... */
    readonly statusText: string;
}

/** A puzzle's rating: `nonet -r`'s line as an object. */
export interface Rating {
    /** On the Sudoku Explainer scale: 7.2. */
    rating: number;
    /** The work limit ended the path early: `rating` is a lower bound. */
    bounded: boolean;
    /** "easy", "medium", "hard", "expert" or "extreme". */
    level: string;
    /** The hardest step's technique, as `nonet -r` names it ("" for a complete grid). */
    technique: string;
    /** A stable key for it, as "hidden_pair" ("" for a complete grid). */
    techniqueKey: string;
}

/** One step of a solving path. */
export interface Step {
    rating: number;
    technique: string;
    techniqueKey: string;
    /** The line `nonet -e` prints for the step. */
    text: string;
    /** The digit the step places (none or one). */
    placed: CellDigit[];
    /** The candidates it removes, by cell, then digit. */
    removed: CellDigit[];
    /** explain(): the step the puzzle's rating comes from. */
    hardest?: true;
}

/** A generated puzzle. */
export interface Puzzle {
    puzzle: Grid;
    solution: Grid;
    /** The seed of the run that made it. */
    seed: number;
    /** Its place in the run, from 0. */
    index: number;
}

/** The command line's generate options; omitted ones take its defaults. */
export interface GenerateOptions {
    /** -s: the same seed and options give the same puzzle everywhere; none: a random seed. */
    seed?: number;
    /** -l: "easy" .. "extreme" in any case, "MIN-MAX" or "MIN-" (as "7.0-7.9"). */
    level?: string;
    /** -y: "none", "rotate180", "rotate90", "mirror", "flip" or "diagonal". */
    symmetry?: string;
    /** -n: up to 100 the cells to empty, above 100 a difficulty (candidates per empty cell times 100). */
    n?: number;
    /** -g: the solver must branch more than this many times. */
    g?: number;
    /** -t: the puzzle's hardest step, by its key ("x_wing") or the name the rater prints ("X-Wing"). */
    technique?: string;
}

export interface Level {
    name: string;
    min: number;
    /** null for the last level, which has no upper end. */
    max: number | null;
}

/** A technique of the rater as a puzzle's hardest step. */
export interface Technique {
    /** What generate({technique}) takes: "x_wing". */
    key: string;
    /** The name the rater prints: "X-Wing". */
    name: string;
    /** What it looks like, in one line. */
    looks: string;
    /** The ratings its steps can have; max null for no upper end. */
    min: number;
    max: number | null;
    /** The level of `min`. */
    level: string;
    /** null when generate({technique}) makes puzzles of it; else why no puzzle has it as its hardest step. */
    unreachable: string | null;
}

/** What readPosition() read. */
export interface ReadPosition {
    /** 729 characters: nine per cell, the digit d at place d where d is a candidate, '.' where not. */
    position: string;
    /** True when the text was a position; false for a puzzle (its givens' candidates). */
    hasCandidates: boolean;
}

/** A run of puzzles, as `nonet -c` makes them. */
export interface PuzzleRun extends IterableIterator<Puzzle> {
    /** Ends the run now (a for..of loop left early does so itself). */
    free(): void;
}

export interface Nonet {
    /** The library's version, as `nonet --version` prints it after "nonet ". */
    readonly version: string;
    /** The puzzle as the library reads it (any form nonet reads). Throws NonetError when it is none. */
    read(puzzle: string): Grid;
    /** The puzzle or position as the library reads it, with each cell's candidates. */
    readPosition(puzzle: string): ReadPosition;
    /** The solution when the puzzle has exactly one, else null. */
    solve(puzzle: string): Grid | null;
    /** The number of solutions counted up to `limit` (default 2). */
    count(puzzle: string, limit?: number): number;
    /** Throws NonetError for a puzzle without exactly one solution. */
    rate(puzzle: string): Rating;
    /** The solving path of `nonet -e`. */
    explain(puzzle: string): Step[];
    /**
     * The next step from the player's position (the puzzle with the digits placed, or a
     * position with the player's candidates): the first step explain() takes from it; the
     * mistakes as [cell, digit] (a wrong digit, or an answer struck out of a cell's
     * candidates); or null when the position is the solution.
     */
    hint(puzzle: string, position?: string | null): Step | CellDigit[] | null;
    /** The puzzle `nonet` prints for the same options. */
    generate(options?: GenerateOptions): Puzzle;
    /** Puzzles one after another: the lines of `nonet -c N` for the same options. */
    generator(options?: GenerateOptions): PuzzleRun;
    levels(): Level[];
    /** Every technique of the rater, easiest first. */
    techniques(): Technique[];
}

export interface LoadOptions {
    /** The bytes of nonet-wasm.wasm, for hosts that load it themselves. */
    wasmBinary?: ArrayBuffer | Uint8Array;
    /** Where to fetch nonet-wasm.wasm from (default: beside nonet.mjs). */
    wasmUrl?: string | URL;
}

/** Loads the WebAssembly module; every call of the result then returns at once. */
export declare function load(options?: LoadOptions): Promise<Nonet>;
