// The board's geometry and candidates, in the library's words: a cell is 0..80 row by row,
// a grid 81 characters ('.' an empty cell), a candidate set a bit mask (bit d: digit d).
export const allDigits = 0x3fe;

export const rowOf = (cell) => Math.floor(cell / 9);
export const columnOf = (cell) => cell % 9;
export const blockOf = (cell) => 3 * Math.floor(rowOf(cell) / 3) + Math.floor(columnOf(cell) / 3);

/** "r1c6" for cell 5: how the step texts name a cell. */
export const cellName = (cell) => `r${rowOf(cell) + 1}c${columnOf(cell) + 1}`;

/** The cells of a unit: kind 'row', 'column' or 'block', number 1..9. */
export function unitCells(kind, number) {
    const cells = [];
    for (let cell = 0; cell < 81; ++cell) {
        const index = kind === 'row' ? rowOf(cell) : kind === 'column' ? columnOf(cell) : blockOf(cell);
        if (index === number - 1) cells.push(cell);
    }
    return cells;
}

const peersOf = Array.from({ length: 81 }, (_, cell) => {
    const peers = [];
    for (let other = 0; other < 81; ++other)
        if (other !== cell && (rowOf(other) === rowOf(cell) || columnOf(other) === columnOf(cell) || blockOf(other) === blockOf(cell)))
            peers.push(other);
    return peers;
});

/** The 20 cells that share a row, column or block with `cell`. */
export const peers = (cell) => peersOf[cell];

/** 81 digits (0 an empty cell) from a grid. */
export const digitsOf = (grid) => Array.from(grid, (c) => (c >= '1' && c <= '9' ? Number(c) : 0));

/** A grid from 81 digits. */
export const gridOf = (digits) => digits.map((d) => (d === 0 ? '.' : String(d))).join('');

/** The candidates the digits leave: for each empty cell the digits no peer holds; 0 for a filled cell. */
export function candidatesOf(digits) {
    return digits.map((digit, cell) => {
        if (digit !== 0) return 0;
        let mask = allDigits;
        for (const peer of peersOf[cell]) mask &= ~(1 << digits[peer]);
        return mask;
    });
}

/**
 * The player's candidates: a cell's pencil marks where it has some, else the digits its
 * peers' digits leave; a placed digit rules itself out of its peers' marks. 0 for a filled cell.
 */
export function playerCandidates(digits, notes) {
    const left = candidatesOf(digits);
    return left.map((mask, cell) => (notes[cell] !== 0 ? notes[cell] & mask : mask));
}

/**
 * The player's position as the library reads one: 729 characters, nine per cell, the digit d
 * at place d where it is a candidate and '.' where not; a filled cell has its digit alone.
 */
export function positionOf(digits, notes) {
    const candidates = playerCandidates(digits, notes);
    let text = '';
    for (let cell = 0; cell < 81; ++cell) {
        const mask = digits[cell] !== 0 ? 1 << digits[cell] : candidates[cell];
        for (let digit = 1; digit <= 9; ++digit) text += mask & (1 << digit) ? String(digit) : '.';
    }
    return text;
}

/**
 * {digits, candidates} from a position's 729 characters: a cell with one candidate holds it
 * (a pasted position's givens); with `asRated`, as the library rates one, only when none of
 * its peers has that candidate (the start of its path). Other cells keep their candidates.
 */
export function readPosition(position, asRated = false) {
    const masks = Array.from({ length: 81 }, (_, cell) => {
        let mask = 0;
        for (let digit = 1; digit <= 9; ++digit) if (position[9 * cell + digit - 1] === String(digit)) mask |= 1 << digit;
        return mask;
    });
    const digits = Array(81).fill(0);
    const candidates = [...masks];
    masks.forEach((mask, cell) => {
        const single = mask !== 0 && (mask & (mask - 1)) === 0;
        if (single && (!asRated || peersOf[cell].every((peer) => (masks[peer] & mask) === 0))) {
            digits[cell] = Math.log2(mask);
            candidates[cell] = 0;
        }
    });
    return { digits, candidates };
}

/** Applies a step to {digits, candidates} in place: its removals, then its placement. */
export function applyStep(state, step) {
    for (const [cell, digit] of step.removed) state.candidates[cell] &= ~(1 << digit);
    for (const [cell, digit] of step.placed) {
        state.digits[cell] = digit;
        state.candidates[cell] = 0;
        for (const peer of peersOf[cell]) state.candidates[peer] &= ~(1 << digit);
    }
}

/**
 * The positions of a solving path: entry k is the board before step k ({digits, candidates}),
 * the last one the board after every step. The path starts from the puzzle's candidates, or
 * from `start` ({digits, candidates}) when given.
 */
export function replayPath(puzzle, steps, start = null) {
    const digits = start ? [...start.digits] : digitsOf(puzzle);
    const state = { digits, candidates: start ? [...start.candidates] : candidatesOf(digits) };
    const positions = [{ digits: [...state.digits], candidates: [...state.candidates] }];
    for (const step of steps) {
        applyStep(state, step);
        positions.push({ digits: [...state.digits], candidates: [...state.candidates] });
    }
    return positions;
}

/** The digits of a mask, ascending. */
export function digitsInMask(mask) {
    const list = [];
    for (let digit = 1; digit <= 9; ++digit) if (mask & (1 << digit)) list.push(digit);
    return list;
}
