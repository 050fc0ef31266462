// What a step's drawing shows, read from the step: the digit it places and the candidates it
// removes come from the library as data; the cells, units and candidates it reasons with are
// named in its text ("Hidden Pair: 4,9 in block 4 only in r5c1 r5c3, removed ...",
// "r2c9=5 r9c9<>5 ...", "XY-Wing: r2c2 (2,5) with ..."), the words of `nonet -e`.
import { unitCells } from './grid.js';

const cellPattern = /r([1-9])c([1-9])/g;
const unitPattern = /\b(block|row|column) ([1-9])\b/g;
const chainLinkPattern = /r([1-9])c([1-9])(=|<>)([1-9])/g;
const cellDigitsPattern = /r([1-9])c([1-9]) \(([1-9](?:,[1-9])*)\)/g;
const digitsInUnitPattern = /^([1-9](?:,[1-9])*) in (block|row|column) ([1-9])/;
const holdOnlyPattern = /hold only ([1-9](?:,[1-9])*)/;

const cellAt = (row, column) => 9 * (Number(row) - 1) + Number(column) - 1;

// The reasoning part of a step's text: after the rating and technique, before what it removes
// or leaves (those cells are drawn from the step's data).
function reasoningOf(text) {
    const colon = text.indexOf(': ');
    let reasoning = colon >= 0 ? text.slice(colon + 2) : text;
    for (const tail of [', removed', ', which leaves']) {
        const at = reasoning.indexOf(tail);
        if (at >= 0) reasoning = reasoning.slice(0, at);
    }
    return reasoning;
}

/**
 * The marks of `step` ({text, placed, removed}): {cells, units, candidates, placed, removed},
 * cells a Set of the cells its reasoning names, units a list of {kind, number, cells},
 * candidates a Map cell -> Set of digits it reasons with, placed and removed its own lists.
 */
export function marksOf(step) {
    const reasoning = reasoningOf(step.text);
    const cells = new Set();
    for (const [, row, column] of reasoning.matchAll(cellPattern)) cells.add(cellAt(row, column));
    const named = [...cells];
    for (const [cell] of step.placed) cells.add(cell);
    const units = [];
    for (const [, kind, number] of reasoning.matchAll(unitPattern))
        if (!units.some((u) => u.kind === kind && u.number === Number(number)))
            units.push({ kind, number: Number(number), cells: unitCells(kind, Number(number)) });

    const candidates = new Map();
    const addCandidate = (cell, digit) => {
        if (!candidates.has(cell)) candidates.set(cell, new Set());
        candidates.get(cell).add(Number(digit));
    };
    for (const [, row, column, , digit] of reasoning.matchAll(chainLinkPattern)) addCandidate(cellAt(row, column), digit);
    for (const [, row, column, digits] of reasoning.matchAll(cellDigitsPattern))
        for (const digit of digits.split(',')) addCandidate(cellAt(row, column), digit);
    // "4,9 in block 4 only in r5c1 r5c3", "3 in block 9 only in column 8", "r2c9 r9c9 hold only 2,5":
    // the digits, in the cells named (or in the cells of the units named).
    const inUnit = reasoning.match(digitsInUnitPattern);
    const holdOnly = reasoning.match(holdOnlyPattern);
    const digits = inUnit ? inUnit[1] : holdOnly ? holdOnly[1] : null;
    if (digits !== null) {
        const holders = named.length > 0 || units.length === 0
            ? named
            : units.reduce((common, unit) => common.filter((cell) => unit.cells.includes(cell)), units[0].cells);
        for (const cell of holders) for (const digit of digits.split(',')) addCandidate(cell, digit);
    }
    return { cells, units, candidates, placed: step.placed, removed: step.removed };
}
