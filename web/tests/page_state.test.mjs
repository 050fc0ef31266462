// The page's kept game and the choices its address names, without a browser or the
// WebAssembly build. Run: node web/tests/page_state.test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { levelChoice, symmetryChoice } from '../page/app/choices.js';
import { digitsOf } from '../page/app/grid.js';
import { gameOf, isGame, loadGame, saveGame } from '../page/app/saved.js';

const PUZZLE = '64..9.3...935....8..81......3..6...4...8.5...5...4..9......71..3....148...2.8..35';
const SOLUTION = '645298371193576248278134956837962514924815763561743892486357129359621487712489635';

/** A storage like window.localStorage, whose writes can be refused. */
class MemoryStorage {
    constructor({ refuse = false } = {}) {
        this.items = new Map();
        this.refuse = refuse;
    }
    getItem(key) {
        return this.items.has(key) ? this.items.get(key) : null;
    }
    setItem(key, value) {
        if (this.refuse) throw new DOMException('quota exceeded', 'QuotaExceededError');
        this.items.set(key, String(value));
    }
}

function playedState() {
    const digits = digitsOf(PUZZLE);
    const notes = Array(81).fill(0);
    const history = [{ digits: [...digits], notes: [...notes] }];
    digits[2] = 5;
    notes[3] = (1 << 2) | (1 << 7);
    return { puzzle: PUZZLE, solution: SOLUTION, source: { seed: 7, level: 'hard', symmetry: 'rotate180' }, digits, notes, history, solvedIn: null };
}

test('a kept game comes back as it was kept', () => {
    const storage = new MemoryStorage();
    const game = gameOf(playedState(), 61_500);
    assert.equal(saveGame(storage, game), true);
    assert.deepEqual(loadGame(storage), game);
    const pasted = gameOf({ ...playedState(), source: { pasted: true } }, 0);
    saveGame(storage, pasted);
    assert.deepEqual(loadGame(storage), pasted, 'one game is kept: the last');
});

test('the undo history is kept up to its last hundred steps', () => {
    const state = playedState();
    state.history = Array.from({ length: 150 }, () => ({ digits: digitsOf(PUZZLE), notes: Array(81).fill(0) }));
    const game = gameOf(state, 0);
    assert.equal(game.history.length, 100);
    assert.equal(isGame(game), true);
});

test('what is not a game of this page is no game: nothing is resumed', () => {
    const good = gameOf(playedState(), 1000);
    const withDigit = (cell, digit) => good.digits.map((d, k) => (k === cell ? digit : d));
    const cases = [
        ['another version', { ...good, version: 2 }],
        ['a short puzzle', { ...good, puzzle: PUZZLE.slice(1) }],
        ['a puzzle with a zero', { ...good, puzzle: `0${PUZZLE.slice(1)}` }],
        ['a solution with a dot', { ...good, solution: `.${SOLUTION.slice(1)}` }],
        ['a given changed', { ...good, digits: withDigit(0, 5) }],
        ['a given erased', { ...good, digits: withDigit(0, 0) }],
        ['a digit out of range', { ...good, digits: withDigit(2, 10) }],
        ['a digit that is no integer', { ...good, digits: withDigit(2, 1.5) }],
        ['80 digits', { ...good, digits: good.digits.slice(1) }],
        ['a pencil mark of digit 0', { ...good, notes: good.notes.map((n, k) => (k === 3 ? 1 : n)) }],
        ['an undo step that changes a given', { ...good, history: [{ digits: withDigit(0, 1), notes: good.notes }] }],
        ['an undo step without notes', { ...good, history: [{ digits: good.digits }] }],
        ['a negative time', { ...good, elapsed: -1 }],
        ['a time that is no number', { ...good, elapsed: '61' }],
        ['a seed out of range', { ...good, source: { ...good.source, seed: 2 ** 32 } }],
        ['no source', { ...good, source: null }],
    ];
    for (const [why, game] of cases) {
        assert.equal(isGame(game), false, why);
        const storage = new MemoryStorage();
        storage.setItem('nonet.game', JSON.stringify(game));
        assert.equal(loadGame(storage), null, why);
    }
    for (const [why, text] of [['not JSON', '{"version":1,'], ['JSON null', 'null'], ['a number', '7']]) {
        const storage = new MemoryStorage();
        storage.setItem('nonet.game', text);
        assert.equal(loadGame(storage), null, why);
    }
});

test('a storage that refuses, or none at all, keeps nothing and breaks nothing', () => {
    assert.equal(saveGame(new MemoryStorage({ refuse: true }), gameOf(playedState(), 0)), false);
    assert.equal(saveGame(null, gameOf(playedState(), 0)), false);
    assert.equal(loadGame(null), null);
    assert.equal(loadGame(new MemoryStorage()), null);
});

test('an address names a level in any case or a range, and a symmetry in any case', () => {
    const levels = [
        ['hard', { value: 'hard', label: 'hard', range: false }],
        ['HARD', { value: 'hard', label: 'hard', range: false }],
        ['Extreme', { value: 'extreme', label: 'extreme', range: false }],
        ['7.0-7.9', { value: '7.0-7.9', label: '7.0–7.9', range: true }],
        ['10.5-11.9', { value: '10.5-11.9', label: '10.5–11.9', range: true }],
        ['6.5-', { value: '6.5-', label: '6.5 and up', range: true }],
        ['foo', null],
        ['7-8', null],
        ['7.0', null],
        ['7.0-7.9x', null],
        ['', null],
        [undefined, null],
    ];
    for (const [text, choice] of levels) assert.deepEqual(levelChoice(text), choice, String(text));
    const symmetries = [['rotate180', 'rotate180'], ['ROTATE90', 'rotate90'], ['Mirror', 'mirror'], ['spiral', null], ['', null], [null, null]];
    for (const [text, name] of symmetries) assert.equal(symmetryChoice(text), name, String(text));
});
