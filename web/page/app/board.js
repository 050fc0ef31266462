// The board's drawing: 81 cells in 9 rows (an ARIA grid, one cell in the tab order), each a
// digit or a 3x3 block of small digits (pencil marks, or the candidates of a step), and the
// marks of a hint or of a step of the path. The lines between the cells are one drawing laid
// over the cells, each line from edge to edge: borders of each cell met with gaps and one-pixel
// jogs where the lines cross, and made the rows of different heights.
import { blockOf, cellName, columnOf, digitsInMask, rowOf } from './grid.js';

const svgNamespace = 'http://www.w3.org/2000/svg';

// The 8 inner lines each way, in board units (a cell is 1): thin ones first, so that the
// block lines are drawn over them where they cross.
function linesDrawing() {
    const svg = document.createElementNS(svgNamespace, 'svg');
    svg.setAttribute('class', 'lines');
    svg.setAttribute('viewBox', '0 0 9 9');
    svg.setAttribute('preserveAspectRatio', 'none');
    svg.setAttribute('aria-hidden', 'true');
    for (const kind of ['thin', 'thick']) {
        for (let k = 1; k < 9; ++k) {
            if ((k % 3 === 0) !== (kind === 'thick')) continue;
            for (const [x1, y1, x2, y2] of [[k, 0, k, 9], [0, k, 9, k]]) {
                const line = document.createElementNS(svgNamespace, 'line');
                line.setAttribute('class', kind);
                Object.entries({ x1, y1, x2, y2 }).forEach(([name, value]) => line.setAttribute(name, String(value)));
                svg.append(line);
            }
        }
    }
    return svg;
}

export class Board {
    /** `element` the grid's container; `onCell(cell)` is called when a cell is clicked or gets the focus. */
    constructor(element, onCell) {
        this.element = element;
        this.cells = [];
        for (let row = 0; row < 9; ++row) {
            const rowElement = document.createElement('div');
            rowElement.className = 'board-row';
            rowElement.setAttribute('role', 'row');
            for (let column = 0; column < 9; ++column) {
                const cell = 9 * row + column;
                const cellElement = document.createElement('div');
                cellElement.className = 'cell';
                cellElement.setAttribute('role', 'gridcell');
                cellElement.dataset.cell = String(cell);
                cellElement.tabIndex = cell === 0 ? 0 : -1;
                cellElement.addEventListener('click', () => onCell(cell));
                cellElement.addEventListener('focus', () => onCell(cell));
                rowElement.append(cellElement);
                this.cells.push(cellElement);
            }
            element.append(rowElement);
        }
        element.append(linesDrawing());
    }

    /**
     * Draws `view`: digits (81, 0 empty), givens (81 booleans), notes (81 masks: small digits
     * where a cell is empty), selected (a cell or -1), wrong (a Set of cells), marks (marksOf's
     * result, or null) with revealAnswer (draw what the step places and removes), solved.
     */
    draw(view) {
        const { digits, givens, notes, selected, wrong, marks, revealAnswer, solved } = view;
        const unitCells = new Set(marks ? marks.units.flatMap((u) => u.cells) : []);
        const placedAt = new Map(marks && revealAnswer ? marks.placed.map(([cell, digit]) => [cell, digit]) : []);
        const removedAt = new Map();
        if (marks && revealAnswer)
            for (const [cell, digit] of marks.removed) removedAt.set(cell, (removedAt.get(cell) ?? 0) | (1 << digit));
        for (let cell = 0; cell < 81; ++cell) {
            const element = this.cells[cell];
            const placedDigit = placedAt.get(cell);
            const digit = digits[cell] !== 0 ? digits[cell] : (placedDigit ?? 0);
            const inSameUnit = selected >= 0 && !marks && cell !== selected && sharesUnit(cell, selected);
            element.className = 'cell';
            element.classList.toggle('given', givens[cell]);
            element.classList.toggle('entry', !givens[cell] && digits[cell] !== 0);
            element.classList.toggle('same-unit', inSameUnit || (selected >= 0 && !marks && digit !== 0 && digits[selected] === digit));
            element.classList.toggle('unit', unitCells.has(cell));
            element.classList.toggle('focus', marks !== null && marks !== undefined && marks.cells.has(cell));
            element.classList.toggle('placed-here', placedDigit !== undefined && digits[cell] === 0);
            element.classList.toggle('wrong', wrong.has(cell));
            element.classList.toggle('selected', cell === selected);
            element.tabIndex = cell === Math.max(selected, 0) ? 0 : -1;
            element.setAttribute('aria-selected', String(cell === selected));
            element.replaceChildren();
            if (digit !== 0) {
                const value = document.createElement('span');
                value.className = 'value';
                value.textContent = String(digit);
                element.append(value);
            } else if (notes[cell] !== 0) {
                element.append(this.notesElement(notes[cell], marks?.candidates.get(cell), removedAt.get(cell) ?? 0));
            }
            element.setAttribute('aria-label', describeCell(cell, digit, givens[cell], notes[cell], wrong.has(cell), placedDigit));
        }
        this.element.classList.toggle('solved', Boolean(solved));
    }

    notesElement(mask, involved, removed) {
        const notes = document.createElement('div');
        notes.className = 'notes';
        notes.setAttribute('aria-hidden', 'true');
        for (let digit = 1; digit <= 9; ++digit) {
            const span = document.createElement('span');
            if (mask & (1 << digit)) {
                span.textContent = String(digit);
                if (removed & (1 << digit)) span.className = 'removed';
                else if (involved?.has(digit)) span.className = 'involved';
            }
            notes.append(span);
        }
        return notes;
    }

    focus(cell) {
        this.cells[cell].focus();
    }
}

function sharesUnit(a, b) {
    return rowOf(a) === rowOf(b) || columnOf(a) === columnOf(b) || blockOf(a) === blockOf(b);
}

function describeCell(cell, digit, given, notes, wrong, placedDigit) {
    const name = cellName(cell);
    if (placedDigit !== undefined && !given) return `${name}: the hint places ${placedDigit}`;
    if (digit !== 0) return `${name}: ${digit}${given ? ', given' : ''}${wrong ? ', wrong' : ''}`;
    const marks = digitsInMask(notes);
    return marks.length > 0 ? `${name}: empty, pencil marks ${marks.join(' ')}` : `${name}: empty`;
}
