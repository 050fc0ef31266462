// The game in play, kept in the browser's local storage so that a reload, or a tab closed and
// opened again, finds it as it was: the puzzle and where it came from, the player's digits and
// pencil marks, the undo history, the time played. One game is kept; a new puzzle replaces it.
// What is read back is checked cell by cell: anything else (another version's data, a hand
// edit, a full or refused storage) counts as no game at all.
const storageKey = 'nonet.game';
const formatVersion = 1;
const mostHistory = 100; // undo steps kept across a reload

const isGrid = (text) => typeof text === 'string' && /^[.1-9]{81}$/.test(text);
const isSolution = (text) => typeof text === 'string' && /^[1-9]{81}$/.test(text);
const isStart = (text) => text === undefined || (typeof text === 'string' && /^[.0-9]{729}$/.test(text));
const isCells = (list, most) => Array.isArray(list) && list.length === 81 && list.every((v) => Number.isInteger(v) && v >= 0 && v <= most);
const isDigits = (list) => isCells(list, 9);
const isNotes = (list) => isCells(list, 0x3fe) && list.every((mask) => (mask & ~0x3fe) === 0);
const isTime = (value) => typeof value === 'number' && Number.isFinite(value) && value >= 0;

// A pasted puzzle, or a seed with a level and a symmetry, or with a technique to practise.
function isSource(source) {
    if (source === null || typeof source !== 'object') return false;
    if (source.pasted === true) return true;
    return Number.isInteger(source.seed) && source.seed >= 0 && source.seed <= 0xffffffff &&
        (typeof source.technique === 'string' || (typeof source.level === 'string' && typeof source.symmetry === 'string'));
}

// The givens stay as the puzzle has them in every position.
const keepsGivens = (puzzle, digits) => digits.every((digit, cell) => puzzle[cell] === '.' || String(digit) === puzzle[cell]);

const isPosition = (puzzle, position) =>
    position !== null && typeof position === 'object' && isDigits(position.digits) && isNotes(position.notes) && keepsGivens(puzzle, position.digits);

/**
 * The game as it is stored: {puzzle, solution, source, digits, notes, history, elapsed,
 * solvedIn}, and `start`, the position with candidates, for a pasted one.
 */
export function gameOf(state, elapsed) {
    return {
        version: formatVersion,
        puzzle: state.puzzle,
        ...(state.start && state.start !== state.puzzle ? { start: state.start } : {}),
        solution: state.solution,
        source: state.source,
        digits: state.digits,
        notes: state.notes,
        history: state.history.slice(-mostHistory),
        elapsed,
        solvedIn: state.solvedIn,
    };
}

/** True when `game` is a game this page can resume. */
export function isGame(game) {
    return game !== null && typeof game === 'object' && game.version === formatVersion &&
        isGrid(game.puzzle) && isStart(game.start) && (game.solution === null || isSolution(game.solution)) && isSource(game.source) &&
        isPosition(game.puzzle, game) && Array.isArray(game.history) && game.history.length <= mostHistory &&
        game.history.every((position) => isPosition(game.puzzle, position)) &&
        isTime(game.elapsed) && (game.solvedIn === null || isTime(game.solvedIn));
}

/** Keeps `game` in `storage` (window.localStorage); false when the storage refused it. */
export function saveGame(storage, game) {
    try {
        storage.setItem(storageKey, JSON.stringify(game));
        return true;
    } catch {
        return false;
    }
}

/** The game kept in `storage`, or null when there is none this page can resume. */
export function loadGame(storage) {
    try {
        const game = JSON.parse(storage.getItem(storageKey));
        return isGame(game) ? game : null;
    } catch {
        return null;
    }
}
