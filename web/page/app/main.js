// nonet's page: new puzzles by level and symmetry, or to practise a technique (or pasted), play with digits and pencil
// marks, hints from the player's position, and the whole solving path step by step. Every
// call into nonet runs in a worker (client.js), so the page never waits on the rater. The
// library sees the player's position whole: the digits placed and the candidates (a cell's
// pencil marks where it has some, else those its peers' digits leave), as 729 characters. The
// game in play is kept in local storage (saved.js) and resumed on the next visit.
import { Board } from './board.js';
import { NonetClient } from './client.js';
import { cellName, digitsOf, gridOf, peers, playerCandidates, positionOf, readPosition, replayPath } from './grid.js';
import { levelChoice, symmetryChoice } from './choices.js';
import { marksOf } from './marks.js';
import { gameOf, loadGame, saveGame } from './saved.js';

const $ = (id) => document.getElementById(id);
const client = new NonetClient(new URL('./worker.js', import.meta.url));
const storage = (() => {
    try {
        return window.localStorage;
    } catch {
        return null; // storage refused (a sandbox, a privacy setting): games are not kept
    }
})();
const invalidArgument = 4; // the library's status for a level or symmetry it does not know
const board = new Board($('board'), (cell) => select(cell));

const state = {
    puzzle: null, // the grid being played
    start: null, // the puzzle as the library takes it: the grid, or a pasted position with candidates
    startPosition: null, // the start as the player's position: no move made while it is this
    solution: null,
    source: null, // {seed, level, symmetry}, {seed, technique} or {pasted: true}
    givens: Array(81).fill(false),
    digits: Array(81).fill(0),
    notes: Array(81).fill(0),
    history: [],
    selected: 0,
    pencil: false,
    showMistakes: false,
    flagged: new Set(), // cells a hint found wrong
    hint: null, // {step, marks, level: 1 (where to look) | 2 (the answer)}
    explain: null, // {steps, positions, index}
    steps: null, // {position, steps}: the explained path from a position, once asked for
    startedAt: 0,
    solvedIn: null,
    ticket: 0, // ends stale answers: every new puzzle takes the next number
    wrongSaid: false, // the message names wrong digits: it goes when they change
};

// ---- Messages and busy state -----------------------------------------------------------------

function say(text, kind = '') {
    const message = $('message');
    message.textContent = text;
    message.className = kind;
}

function setBusy(text) {
    $('board').classList.toggle('busy', Boolean(text));
    $('board').setAttribute('aria-busy', String(Boolean(text)));
    if (text) say(text);
}

const isCancelled = (error) => error?.name === 'Cancelled';

function fail(error) {
    setBusy('');
    if (!isCancelled(error)) say(error.message, 'error');
}

// ---- Drawing -------------------------------------------------------------------------------------

// Wrong digits, and cells whose pencil marks struck out their answer.
function mistakes() {
    const wrong = new Set(state.flagged);
    if (state.showMistakes && state.solution)
        for (let cell = 0; cell < 81; ++cell) {
            const answer = Number(state.solution[cell]);
            if (state.digits[cell] !== 0 ? state.digits[cell] !== answer : state.notes[cell] !== 0 && !(state.notes[cell] & (1 << answer)))
                wrong.add(cell);
        }
    return wrong;
}

// The player's position for the library; null while it is the puzzle's own start.
function currentPosition() {
    const position = positionOf(state.digits, state.notes);
    return position === state.startPosition ? null : position;
}

function draw() {
    if (!state.puzzle) return;
    const view = {
        digits: state.digits,
        givens: state.givens,
        notes: state.notes,
        selected: state.selected,
        wrong: mistakes(),
        marks: null,
        revealAnswer: false,
        solved: state.solvedIn !== null,
    };
    if (state.explain) {
        const { steps, positions, index } = state.explain;
        Object.assign(view, {
            digits: positions[index].digits,
            notes: positions[index].candidates,
            wrong: new Set(),
            selected: -1,
            marks: index < steps.length ? marksOf(steps[index]) : null,
            revealAnswer: true,
        });
    } else if (state.hint) {
        Object.assign(view, { marks: state.hint.marks, revealAnswer: state.hint.level === 2 });
        // The candidates the hint reasons with: the player's own.
        if (state.hint.level === 2) view.notes = playerCandidates(state.digits, state.notes);
    }
    board.draw(view);
    $('undo').disabled = state.history.length === 0;
}

function showRating(rating) {
    $('level-shown').textContent = rating ? rating.level : '–';
    $('rating-shown').textContent = rating ? `${rating.rating.toFixed(1)}${rating.bounded ? '+' : ''}` : '…';
    $('technique-shown').textContent = rating ? rating.technique : '';
    if (rating) $('board').dataset.rating = `${rating.rating.toFixed(1)}${rating.bounded ? '+' : ''}|${rating.level}|${rating.technique}`;
}

function showCommand() {
    const { source, puzzle } = state;
    $('command').textContent = source.pasted
        ? `nonet -e ${state.start ?? puzzle}`
        : source.technique
          ? `nonet -s ${source.seed} -t ${source.technique}`
          : `nonet -s ${source.seed} -l ${source.level} -y ${source.symmetry}`;
}

// ---- Timer ---------------------------------------------------------------------------------------

function elapsedText(milliseconds) {
    const seconds = Math.floor(milliseconds / 1000);
    const hours = Math.floor(seconds / 3600);
    const minutes = String(Math.floor(seconds / 60) % 60);
    const rest = String(seconds % 60).padStart(2, '0');
    return hours > 0 ? `${hours}:${minutes.padStart(2, '0')}:${rest}` : `${minutes}:${rest}`;
}

setInterval(() => {
    if (state.puzzle && state.solvedIn === null) $('timer').textContent = elapsedText(performance.now() - state.startedAt);
}, 1000);

// ---- Keeping the game ----------------------------------------------------------------------------

function keepGame() {
    if (!state.puzzle) return;
    const elapsed = state.solvedIn ?? performance.now() - state.startedAt;
    saveGame(storage, gameOf(state, elapsed));
}

// The time played is kept when the page goes away (a reload, a closed tab, a phone switching
// apps); every move is kept as it is made.
addEventListener('pagehide', keepGame);
document.addEventListener('visibilitychange', () => document.visibilityState === 'hidden' && keepGame());

// ---- Starting a puzzle ---------------------------------------------------------------------------

// `start` is a grid, or a position with candidates (729 characters): its filled cells are the
// givens, its other cells' candidates the first pencil marks. Resumes `saved` (a kept game of
// the same puzzle) where it was left.
function startPuzzle(start, solution, source, saved = null) {
    const position = start.length === 729 ? readPosition(start) : null;
    const puzzle = position ? gridOf(position.digits) : start;
    const resumed = saved !== null && saved.puzzle === puzzle;
    Object.assign(state, {
        puzzle,
        start,
        solution,
        source,
        givens: Array.from(puzzle, (c) => c !== '.'),
        startPosition: positionOf(digitsOf(puzzle), position ? position.candidates : Array(81).fill(0)),
        digits: resumed ? [...saved.digits] : digitsOf(puzzle),
        notes: resumed ? [...saved.notes] : position ? position.candidates : Array(81).fill(0),
        history: resumed ? saved.history.map((p) => ({ digits: [...p.digits], notes: [...p.notes] })) : [],
        flagged: new Set(),
        hint: null,
        explain: null,
        steps: null,
        startedAt: performance.now() - (resumed ? saved.elapsed : 0),
        solvedIn: resumed ? saved.solvedIn : null,
        wrongSaid: false,
    });
    // A complete grid is solved before it is played: nothing to time.
    if (!puzzle.includes('.')) state.solvedIn = 0;
    state.selected = Math.max(0, state.givens.indexOf(false));
    $('board').dataset.puzzle = puzzle;
    delete $('board').dataset.rating;
    $('timer').textContent = elapsedText(state.solvedIn ?? performance.now() - state.startedAt);
    closePanels();
    showRating(null);
    showCommand();
    setBusy('');
    draw();
    keepGame();
    if (window.nonetTiming.firstPuzzle === undefined) window.nonetTiming.firstPuzzle = performance.now();
    return resumed;
}

// What the page says of a puzzle it starts: a game resumed, a grid with nothing to solve, or `fresh`.
function sayStarted(resumed, fresh) {
    if (!state.puzzle.includes('.')) say('This grid is complete: there is nothing to solve. Make or paste another puzzle.', 'done');
    else if (resumed && state.solvedIn !== null) say(`Solved in ${elapsedText(state.solvedIn)}.`, 'done');
    else if (resumed) say('Your game is back as you left it.');
    else say(fresh);
}

async function rateCurrent(ticket) {
    try {
        const rating = await client.call('rate', state.start);
        if (ticket === state.ticket) showRating(rating);
    } catch (error) {
        if (ticket === state.ticket) fail(error);
    }
}

function randomSeed() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
}

// The address that makes `source`'s puzzle again.
function addressOf(source) {
    return source.technique ? `#s=${source.seed}&t=${source.technique}` : `#s=${source.seed}&l=${source.level}&y=${source.symmetry}`;
}

// The name the practice list shows for a technique key ("X-Wing"), or the key itself.
function techniqueName(key) {
    return $('practice').querySelector(`option[value="${CSS.escape(key)}"]`)?.dataset.name ?? key;
}

// Makes the puzzle of `source` ({seed, level, symmetry} or {seed, technique}), resuming
// `saved` when it is that puzzle's game. A level or symmetry the library refuses (one read
// from the address) is said, and the page's default level or symmetry is taken instead.
async function newPuzzle(source, saved = null) {
    client.cancel();
    const ticket = ++state.ticket;
    const practice = source.technique ? techniqueName(source.technique) : null;
    setBusy(practice ? `Making a puzzle to practise ${practice}…` : `Making a ${source.level} puzzle…`);
    const refused = [];
    let made = null;
    while (made === null) {
        try {
            made = await client.call('generate', source);
        } catch (error) {
            if (ticket !== state.ticket) return;
            const level = error.message.startsWith('Level') && source.level !== defaultLevel;
            const symmetry = error.message.startsWith('Symmetry') && source.symmetry !== defaultSymmetry;
            if (error.status !== invalidArgument || (!level && !symmetry)) {
                fail(error);
                return;
            }
            refused.push(error.message);
            source = { ...source, ...(level ? { level: defaultLevel } : { symmetry: defaultSymmetry }) };
            showSetup(source);
        }
    }
    if (ticket !== state.ticket) return;
    history.replaceState(null, '', addressOf(source));
    const resumed = startPuzzle(made.puzzle, made.solution, source, saved);
    if (refused.length > 0) say(`${refused.join('. ')}. Here is a ${source.level} puzzle, symmetry ${source.symmetry}, instead.`, 'error');
    else if (practice) sayStarted(resumed, `A new puzzle whose hardest step is ${practice}: a hint names it when you get there. Select a cell and type a digit.`);
    else sayStarted(resumed, `A new ${source.level} puzzle. Select a cell and type a digit.`);
    rateCurrent(ticket);
}

// The library reads what people paste: 81 cells in any layout (spaces, line breaks, '|', '-'
// and '+' between them, as nonet -f grid draws a board), a line of nonet's own output, or a
// position with candidates (729 characters), which is played with its candidates as pencil marks.
async function loadPuzzle(text, saved = null) {
    client.cancel();
    const ticket = ++state.ticket;
    setBusy('Reading the puzzle…');
    try {
        const read = await client.call('readPosition', text.trim());
        const start = read.hasCandidates ? read.position : await client.call('read', text.trim());
        const solution = await client.call('solve', start);
        // Without exactly one solution the rater says which in the library's words.
        if (solution === null) await client.call('rate', start);
        if (ticket !== state.ticket) return;
        history.replaceState(null, '', `#p=${start}`);
        const resumed = startPuzzle(start, solution, { pasted: true }, saved);
        sayStarted(resumed, 'Puzzle loaded.');
        rateCurrent(ticket);
    } catch (error) {
        if (ticket === state.ticket) fail(error);
    }
}

// ---- Playing -------------------------------------------------------------------------------------

function select(cell) {
    if (state.selected === cell && document.activeElement === board.cells[cell]) return;
    state.selected = cell;
    draw();
    board.focus(cell);
}

function record() {
    state.history.push({ digits: [...state.digits], notes: [...state.notes] });
}

function changed() {
    state.hint = null;
    state.flagged = new Set();
    $('hint-panel').hidden = true;
    $('hint').textContent = 'Hint';
    // What a hint said of wrong digits held for the digits then; they have changed.
    if (state.wrongSaid) {
        state.wrongSaid = false;
        say('');
    }
    if (state.solvedIn === null && state.solution && state.digits.every((digit, cell) => String(digit) === state.solution[cell])) {
        state.solvedIn = performance.now() - state.startedAt;
        $('timer').textContent = elapsedText(state.solvedIn);
        say(`Solved in ${elapsedText(state.solvedIn)}!`, 'done');
    }
    draw();
    keepGame();
}

function playable(cell) {
    return state.puzzle && !state.explain && state.solvedIn === null && !state.givens[cell];
}

function enterDigit(cell, digit) {
    if (!playable(cell)) return;
    record();
    state.digits[cell] = state.digits[cell] === digit ? 0 : digit;
    state.notes[cell] = 0;
    changed();
}

function toggleNote(cell, digit) {
    if (!playable(cell) || state.digits[cell] !== 0) return;
    record();
    state.notes[cell] ^= 1 << digit;
    changed();
}

function erase(cell) {
    if (!playable(cell) || (state.digits[cell] === 0 && state.notes[cell] === 0)) return;
    record();
    state.digits[cell] = 0;
    state.notes[cell] = 0;
    changed();
}

function undo() {
    if (state.explain || state.history.length === 0 || state.solvedIn !== null) return;
    Object.assign(state, state.history.pop());
    changed();
}

function fillPencilMarks() {
    if (!state.puzzle || state.explain || state.solvedIn !== null) return;
    record();
    const candidates = playerCandidates(state.digits, Array(81).fill(0));
    state.notes = state.notes.map((_, cell) => (state.digits[cell] === 0 ? candidates[cell] : 0));
    changed();
}

function typeDigit(digit) {
    if (state.pencil) toggleNote(state.selected, digit);
    else enterDigit(state.selected, digit);
}

function move(rowStep, columnStep) {
    const row = (Math.floor(state.selected / 9) + rowStep + 9) % 9;
    const column = ((state.selected % 9) + columnStep + 9) % 9;
    select(9 * row + column);
}

// Where typing goes to a field of its own (the paste box, a choice), keys are not the board's.
function typingInAField(target) {
    return target instanceof HTMLElement && (target.isContentEditable || ['INPUT', 'TEXTAREA', 'SELECT'].includes(target.tagName));
}

// The keys work whatever was clicked last (the board, a keypad digit, Hint), as long as the
// focus is not in a field that takes the keys itself.
function onKey(event) {
    if (event.altKey || event.metaKey || event.defaultPrevented || typingInAField(event.target)) return;
    if (!state.puzzle) return;
    const digitKey = /^(?:Digit|Numpad)([1-9])$/.exec(event.code);
    const moves = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
    if (state.explain && (event.key === 'ArrowLeft' || event.key === 'ArrowRight')) {
        showStep(state.explain.index + (event.key === 'ArrowLeft' ? -1 : 1));
    } else if (moves[event.key]) {
        move(...moves[event.key]);
    } else if (event.ctrlKey && event.key.toLowerCase() === 'z') {
        undo();
    } else if (event.ctrlKey) {
        return;
    } else if (digitKey) {
        const digit = Number(digitKey[1]);
        if (event.shiftKey) toggleNote(state.selected, digit);
        else typeDigit(digit);
    } else if (['Backspace', 'Delete', '0'].includes(event.key)) {
        erase(state.selected);
    } else if (event.key.toLowerCase() === 'p') {
        togglePencil();
    } else if (event.key.toLowerCase() === 'u') {
        undo();
    } else if (event.key.toLowerCase() === 'h') {
        hint();
    } else {
        return;
    }
    event.preventDefault();
}

function togglePencil() {
    state.pencil = !state.pencil;
    $('pencil').setAttribute('aria-pressed', String(state.pencil));
}

// ---- Hints ---------------------------------------------------------------------------------------

function showHintPanel(technique, text) {
    $('hint-panel').hidden = false;
    $('hint-technique').textContent = technique ? `: ${technique}` : '';
    $('hint-text').textContent = text;
}

// A removal goes into the cell's pencil marks: a cell without marks gets the candidates it
// had, less the digit, so that the next hint starts from there.
function applyHint() {
    const { step } = state.hint;
    record();
    const candidates = playerCandidates(state.digits, state.notes);
    for (const [cell, digit] of step.removed) state.notes[cell] = candidates[cell] & ~(1 << digit);
    for (const [cell, digit] of step.placed) {
        state.digits[cell] = digit;
        state.notes[cell] = 0;
        for (const peer of peers(cell)) state.notes[peer] &= ~(1 << digit);
    }
    changed();
}

// The library found the position solved: every cell has one candidate left, its answer, but
// cells whose marks came down to one hold no digit yet: they get it.
function fillLastCandidates() {
    record();
    const candidates = playerCandidates(state.digits, state.notes);
    for (let cell = 0; cell < 81; ++cell)
        if (state.digits[cell] === 0) {
            state.digits[cell] = Math.log2(candidates[cell]);
            state.notes[cell] = 0;
        }
    changed();
}

// What a hint found wrong, in words: digits to erase, answers struck out of pencil marks.
function describeMistakes(found) {
    const wrongDigits = found.filter(([cell]) => state.digits[cell] !== 0).map(([cell]) => cellName(cell));
    const struck = found.filter(([cell]) => state.digits[cell] === 0).map(([cell, digit]) => `${digit} in ${cellName(cell)}`);
    const parts = [];
    if (wrongDigits.length > 0)
        parts.push(`${wrongDigits.length === 1 ? 'This digit is' : 'These digits are'} not the solution's: ${wrongDigits.join(', ')}. Erase ${wrongDigits.length === 1 ? 'it' : 'them'} first.`);
    if (struck.length > 0)
        parts.push(`${struck.length === 1 ? 'This answer is' : 'These answers are'} struck out of the pencil marks: ${struck.join(', ')}. Mark ${struck.length === 1 ? 'it' : 'them'} again.`);
    const summary = struck.length === 0
        ? `${wrongDigits.length} of your digits ${wrongDigits.length === 1 ? 'is' : 'are'} wrong: ${wrongDigits.join(', ')}`
        : `${found.length} mistake${found.length === 1 ? '' : 's'}: ${[...wrongDigits, ...struck].join(', ')}`;
    return { text: parts.join(' '), summary };
}

// First a hint says where to look and with which technique; asked again it shows the step
// (what it places or removes); a third time it applies it.
async function hint() {
    if (!state.puzzle || state.solvedIn !== null) return;
    if (state.explain) closePanels();
    if (state.hint?.level === 1) {
        state.hint.level = 2;
        showHintPanel(state.hint.step.technique, state.hint.step.text);
        $('hint').textContent = 'Apply hint';
        draw();
        return;
    }
    if (state.hint?.level === 2) {
        applyHint();
        return;
    }
    const ticket = state.ticket;
    setBusy('Looking for the next step…');
    try {
        const answer = await client.call('hint', state.start, currentPosition());
        if (ticket !== state.ticket) return;
        setBusy('');
        if (Array.isArray(answer)) {
            state.flagged = new Set(answer.map(([cell]) => cell));
            const { text, summary } = describeMistakes(answer);
            showHintPanel('', text);
            say(summary, 'error');
            state.wrongSaid = true;
        } else if (answer === null) {
            fillLastCandidates();
        } else {
            state.hint = { step: answer, marks: marksOf(answer), level: 1 };
            const practised = answer.techniqueKey === state.source?.technique;
            showHintPanel(answer.technique, practised
                ? 'This is the step this puzzle practises. Look at the highlighted cells. Ask again for the answer.'
                : 'Look at the highlighted cells. Ask again for the answer.');
            $('hint').textContent = 'Show answer';
            say(practised ? `Hint: ${answer.technique}, the technique this puzzle practises` : `Hint: ${answer.technique}`);
        }
        draw();
    } catch (error) {
        if (ticket === state.ticket) fail(error);
    }
}

// ---- The solving path ----------------------------------------------------------------------------

function showStep(index) {
    const explain = state.explain;
    explain.index = Math.max(0, Math.min(index, explain.steps.length));
    const { steps } = explain;
    const atEnd = explain.index === steps.length;
    $('explain-position').textContent = atEnd ? `Solved after ${steps.length} steps` : `Step ${explain.index + 1} of ${steps.length}`;
    $('explain-text').textContent = atEnd ? '' : steps[explain.index].text;
    for (const [k, item] of [...$('step-list').children].entries()) {
        if (k === explain.index) item.setAttribute('aria-current', 'step');
        else item.removeAttribute('aria-current');
    }
    scrollToStep($('step-list'), $('step-list').children[explain.index]);
    $('step-back').disabled = explain.index === 0;
    $('step-first').disabled = explain.index === 0;
    $('step-next').disabled = atEnd;
    $('step-last').disabled = atEnd;
    draw();
}

// Brings the current step into the list's view without scrolling the page.
function scrollToStep(list, item) {
    if (!item) return;
    if (item.offsetTop < list.scrollTop) list.scrollTop = item.offsetTop;
    else if (item.offsetTop + item.offsetHeight > list.scrollTop + list.clientHeight)
        list.scrollTop = item.offsetTop + item.offsetHeight - list.clientHeight;
}

// The path from the player's position; from the puzzle's start when the position has none
// (a mistake in it).
async function explainedPath(position) {
    if (position === null) return { position: null, steps: await client.call('explain', state.start) };
    try {
        return { position, steps: await client.call('explain', position) };
    } catch (error) {
        if (error.status !== 1) throw error; // NO_SOLUTION
        return { position: null, steps: await client.call('explain', state.start) };
    }
}

async function explain() {
    if (!state.puzzle) return;
    const ticket = state.ticket;
    const position = currentPosition();
    try {
        if (!state.steps || state.steps.asked !== position) {
            setBusy('Working out the solving path…');
            const path = await explainedPath(position);
            if (ticket !== state.ticket) return;
            state.steps = { asked: position, ...path };
            setBusy('');
            say(path.position || position === null ? '' : 'Your position holds a mistake: the path shown starts from the puzzle.');
        }
        const { steps, position: from } = state.steps;
        state.hint = null;
        $('hint-panel').hidden = true;
        $('hint').textContent = 'Hint';
        state.explain = { steps, positions: replayPath(state.start, steps, from ? readPosition(from, true) : readStart()), index: 0 };
        const list = $('step-list');
        list.replaceChildren(
            ...steps.map((step, k) => {
                const item = document.createElement('li');
                item.textContent = step.text;
                item.classList.toggle('hardest', Boolean(step.hardest));
                item.addEventListener('click', () => showStep(k));
                return item;
            }),
        );
        $('explain-panel').hidden = false;
        $('step-hardest').disabled = !steps.some((step) => step.hardest);
        showStep(0);
    } catch (error) {
        if (ticket === state.ticket) fail(error);
    }
}

// The puzzle's own start: its givens, and a pasted position's candidates.
function readStart() {
    return state.start.length === 729 ? readPosition(state.start, true) : null;
}

function closePanels() {
    state.explain = null;
    state.hint = null;
    $('explain-panel').hidden = true;
    $('hint-panel').hidden = true;
    $('hint').textContent = 'Hint';
    draw();
}

// ---- Wiring --------------------------------------------------------------------------------------

function readSetup() {
    const technique = $('practice').value;
    return technique ? { technique } : { level: $('level').value, symmetry: $('symmetry').value };
}

// A practice puzzle asks for its technique alone: level and symmetry do not apply then.
function showPracticeChoice() {
    const practising = $('practice').value !== '';
    $('level').disabled = practising;
    $('symmetry').disabled = practising;
}

// Shows the technique of a practice source in the practice choice (none for another source);
// false when the list has no such technique.
function showPractice(source) {
    const listed = Boolean(source.technique) && $('practice').querySelector(`option[value="${CSS.escape(source.technique)}"]`) !== null;
    $('practice').value = listed ? source.technique : '';
    showPracticeChoice();
    return listed;
}

// The practice list: the techniques a puzzle can have as its hardest step, grouped by the
// level of their rating.
async function listTechniques() {
    const select = $('practice');
    const groups = new Map();
    for (const t of await client.call('techniques')) {
        if (t.unreachable !== null) continue;
        if (!groups.has(t.level)) {
            const group = document.createElement('optgroup');
            group.label = t.level;
            groups.set(t.level, group);
            select.append(group);
        }
        const option = document.createElement('option');
        const ratings = t.max === null ? `${t.min.toFixed(1)} and up` : t.max === t.min ? t.min.toFixed(1) : `${t.min.toFixed(1)}–${t.max.toFixed(1)}`;
        option.value = t.key;
        option.textContent = `${t.name} (${ratings})`;
        option.dataset.name = t.name;
        option.title = t.looks;
        groups.get(t.level).append(option);
    }
}

const defaultLevel = $('level').value;
const defaultSymmetry = $('symmetry').value;

function defaultSetup() {
    return { level: defaultLevel, symmetry: defaultSymmetry };
}

// Shows `setup`'s level and symmetry in the choices: a range of the address gets an entry of
// its own, shown as the range ("7.0–7.9", "7.0 and up").
function showSetup(setup) {
    for (const option of $('level').querySelectorAll('option.range')) if (option.value !== setup.level) option.remove();
    const level = levelChoice(setup.level);
    if (level?.range && !$('level').querySelector(`option[value="${level.value}"]`)) {
        const option = new Option(level.label, level.value);
        option.className = 'range';
        $('level').append(option);
    }
    $('level').value = level ? level.value : defaultLevel;
    $('symmetry').value = symmetryChoice(setup.symmetry) ?? defaultSymmetry;
}

$('practice').addEventListener('change', showPracticeChoice);
$('new-form').addEventListener('submit', (event) => {
    event.preventDefault();
    newPuzzle({ seed: randomSeed(), ...readSetup() });
});
$('paste-form').addEventListener('submit', (event) => {
    event.preventDefault();
    loadPuzzle($('paste').value);
});
document.addEventListener('keydown', onKey);
for (const button of document.querySelectorAll('.keypad button'))
    button.addEventListener('click', () => typeDigit(Number(button.dataset.digit)));
$('erase').addEventListener('click', () => erase(state.selected));
$('pencil').addEventListener('click', togglePencil);
$('undo').addEventListener('click', undo);
$('mistakes').addEventListener('click', () => {
    state.showMistakes = !state.showMistakes;
    $('mistakes').setAttribute('aria-pressed', String(state.showMistakes));
    draw();
});
$('fill-candidates').addEventListener('click', fillPencilMarks);
$('hint').addEventListener('click', hint);
$('hint-close').addEventListener('click', closePanels);
$('explain').addEventListener('click', explain);
$('explain-close').addEventListener('click', closePanels);
$('step-first').addEventListener('click', () => showStep(0));
$('step-back').addEventListener('click', () => showStep(state.explain.index - 1));
$('step-next').addEventListener('click', () => showStep(state.explain.index + 1));
$('step-last').addEventListener('click', () => showStep(state.explain.steps.length));
$('step-hardest').addEventListener('click', () => showStep(state.explain.steps.findIndex((step) => step.hardest)));
$('print').addEventListener('click', () => window.print());

// The address keeps the puzzle: #s=SEED&l=LEVEL&y=SYMMETRY or #s=SEED&t=TECHNIQUE (made again
// from its seed) or #p=PUZZLE. The kept game resumes when it is the address's puzzle, or when
// the address names none.
let listed = null;  // the practice list, made once, before the first puzzle is asked for
async function start() {
    window.nonetTiming = { start: performance.now() };
    // A new puzzle cancels the worker's calls under way: the list is made first.
    listed ??= listTechniques().catch(() => {});
    await listed;
    const saved = loadGame(storage);
    const hash = new URLSearchParams(location.hash.slice(1));
    if (hash.has('p')) {
        loadPuzzle(hash.get('p'), saved);
        return;
    }
    if (!hash.has('s') && !hash.has('l') && !hash.has('y') && !hash.has('t') && saved) {
        resume(saved);
        return;
    }
    const practice = hash.has('t') && showPractice({ technique: hash.get('t') });
    const setup = practice ? { technique: hash.get('t') } : defaultSetup();
    if (!practice) showPractice({});
    if (hash.has('l') && !practice) setup.level = levelChoice(hash.get('l'))?.value ?? hash.get('l');
    if (hash.has('y') && !practice) setup.symmetry = symmetryChoice(hash.get('y')) ?? hash.get('y');
    if (!practice) showSetup(setup);
    const seed = hash.has('s') && /^\d+$/.test(hash.get('s')) ? Number(hash.get('s')) : randomSeed();
    newPuzzle({ seed: seed > 0xffffffff ? randomSeed() : seed, ...setup }, saved);
}

// The kept game, with no puzzle in the address: its own address is put back.
function resume(saved) {
    const ticket = ++state.ticket;
    const { source } = saved;
    const start = saved.start ?? saved.puzzle;
    history.replaceState(null, '', source.pasted ? `#p=${start}` : addressOf(source));
    if (!source.pasted && !showPractice(source)) showSetup(source);
    startPuzzle(start, saved.solution, source, saved);
    sayStarted(true, '');
    rateCurrent(ticket);
}

// An address changed by hand (or a link to another puzzle) starts what it names; the page's
// own changes of the address (history.replaceState) fire no hashchange.
addEventListener('hashchange', start);

start();
