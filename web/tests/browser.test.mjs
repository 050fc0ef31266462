// The page in a real browser: Debian's chromium, headless, driven by puppeteer-core (which
// downloads no browser), the page served from web/dist on 127.0.0.1. Screenshots go to
// NONET_SCREENSHOT_DIR (ctest: beside its log, in the build tree's Testing/Temporary).
// Run: node web/tests/browser.test.mjs (77, skipped, without the build, chromium or puppeteer-core).
import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { serve } from '../serve.mjs';
import { distDir, missingForModuleTests, runNonet } from './support.mjs';

const chromium = process.env.NONET_CHROMIUM ?? '/usr/bin/chromium';
const screenshotDir = process.env.NONET_SCREENSHOT_DIR ?? fileURLToPath(new URL('../build/screenshots', import.meta.url));

let puppeteer;
try {
    puppeteer = (await import('puppeteer-core')).default;
} catch {
    puppeteer = null;
}
const missing = missingForModuleTests() ||
    (!existsSync(chromium) ? `no browser at ${chromium} (Debian: chromium)` : '') ||
    (puppeteer === null ? 'no puppeteer-core: run bash web/build.sh (npm ci in web/)' : '');
if (missing) {
    console.log(`skipped: ${missing}`);
    process.exit(77);
}

const HIDDEN_PAIR = '640090300093500008008100000030060004000805000500040090000007100300001480002080035';
// From data/hardest1106.txt: the rater stops at its work limit (11.9+), seconds into the rating.
const LONG_RATING = '........6..5..18...9...8.7....8.2.....3.1.2..4..5.3....6.....9...83..1..7.......4';

let server, browser, origin;

before(async () => {
    mkdirSync(screenshotDir, { recursive: true });
    server = await serve(distDir, 0);
    origin = `http://127.0.0.1:${server.address().port}`;
    // The flags keep a root, GPU-less, offline machine quiet: no sandbox, no background
    // connections (refused here), a fresh profile.
    browser = await puppeteer.launch({
        executablePath: chromium,
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
    });
});

after(async () => {
    await browser?.close();
    server?.close();
});

/**
 * A new tab on the page at `hash`, once its first puzzle is drawn; page errors collected in
 * `errors`. Each tab has a browser context of its own, so that no test finds the game another
 * one kept in local storage; closing the page ends its context.
 */
async function openPage(hash = '', viewport = { width: 1100, height: 900 }) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.once('close', () => context.close().catch(() => {}));
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    await page.setViewport(viewport);
    await page.goto(`${origin}/${hash}`);
    await page.waitForSelector('#board[data-puzzle]', { timeout: 60_000 });
    return { page, errors };
}

const shoot = (page, name) => page.screenshot({ path: `${screenshotDir}/${name}.png`, fullPage: true });
const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const cellsWith = (page, className) => page.$$eval(`.cell.${className}`, (cells) => cells.map((c) => Number(c.dataset.cell)).sort((a, b) => a - b));

/** Cells named in an `nonet -e` line's reasoning (before what it removes or leaves), ascending. */
function namedCells(line) {
    let reasoning = line.slice(line.indexOf(': ') + 2);
    for (const tail of [', removed', ', which leaves']) if (reasoning.includes(tail)) reasoning = reasoning.slice(0, reasoning.indexOf(tail));
    const cells = [...reasoning.matchAll(/r([1-9])c([1-9])/g)].map(([, r, c]) => 9 * (r - 1) + (c - 1));
    return [...new Set(cells)].sort((a, b) => a - b);
}

test('the page loads and shows a puzzle with its rating, with no error', async () => {
    const { page, errors } = await openPage();
    await page.waitForSelector('#board[data-rating]');
    const puzzle = await page.$eval('#board', (b) => b.dataset.puzzle);
    assert.match(puzzle, /^[.1-9]{81}$/);
    assert.equal(await page.$$eval('.cell', (cells) => cells.length), 81);
    const timing = await page.evaluate(() => window.nonetTiming);
    console.log(`# time to a first puzzle: ${Math.round(timing.firstPuzzle)} ms after navigation`);
    await shoot(page, 'page-loaded');
    assert.deepEqual(errors, []);
    await page.close();
});

test('a new hard puzzle has exactly one solution and the rating shown is nonet -r on it', async () => {
    const { page, errors } = await openPage('#s=1&l=easy&y=none');
    await page.select('#level', 'hard');
    await page.select('#symmetry', 'rotate180');
    const before = await page.$eval('#board', (b) => b.dataset.puzzle);
    await page.click('#new-puzzle');
    await page.waitForFunction((old) => document.querySelector('#board').dataset.puzzle !== old && document.querySelector('#board').dataset.rating, { timeout: 60_000 }, before);
    const puzzle = await page.$eval('#board', (b) => b.dataset.puzzle);
    assert.match(runNonet(['-p', puzzle]), /^[1-9:]+$/, 'nonet -p prints a solution only when there is exactly one');
    const expected = runNonet(['-r', puzzle]).trim();
    const shown = `${await text(page, '#rating-shown')}|${await text(page, '#level-shown')}|${await text(page, '#technique-shown')}`;
    assert.equal(shown, expected);
    assert.equal(await text(page, '#level-shown'), 'hard');
    // Half-turn symmetry: a cell is a given exactly when its opposite is.
    for (let cell = 0; cell < 81; ++cell) assert.equal(puzzle[cell] === '.', puzzle[80 - cell] === '.');
    await shoot(page, 'new-hard');
    assert.deepEqual(errors, []);
    await page.close();
});

test('Practice: a technique chosen gives the command line\'s puzzle for it, its hardest step that technique', async () => {
    const { page, errors } = await openPage('#s=1&l=easy&y=none');
    await page.waitForSelector('#practice option[value="x_wing"]');
    assert.deepEqual(await page.$$eval('#practice optgroup', (groups) => groups.map((g) => g.label)), ['easy', 'medium', 'hard', 'expert', 'extreme']);
    assert.equal(await page.$eval('#practice option[value="x_wing"]', (o) => `${o.parentElement.label}: ${o.textContent}`), 'hard: X-Wing (3.2)');
    assert.equal(await page.$eval('#practice option[value="nishio_forcing_chain"]', (o) => o.textContent), 'Nishio Forcing Chains (7.5 and up)');
    assert.equal(await page.$$eval('#practice option[value="x_chain"], #practice option[value="direct_claiming"]', (o) => o.length), 0, 'never a hardest step: not offered');
    await page.select('#practice', 'x_wing');
    assert.deepEqual(await page.$$eval('#level, #symmetry', (selects) => selects.map((s) => s.disabled)), [true, true]);
    const before = await page.$eval('#board', (b) => b.dataset.puzzle);
    await page.click('#new-puzzle');
    await page.waitForFunction((old) => document.querySelector('#board').dataset.puzzle !== old && document.querySelector('#board').dataset.rating, { timeout: 60_000 }, before);
    const puzzle = await page.$eval('#board', (b) => b.dataset.puzzle);
    const [, seed] = /^nonet -s (\d+) -t x_wing$/.exec(await text(page, '#command'));
    assert.equal(runNonet(['-s', seed, '-t', 'x_wing', '-f', '81']).slice(0, 81), puzzle);
    assert.equal(await page.$eval('#board', (b) => b.dataset.rating), runNonet(['-r', puzzle]).trim());
    assert.equal(await text(page, '#technique-shown'), 'X-Wing');
    assert.match(await text(page, '#message'), /^A new puzzle whose hardest step is X-Wing/);
    await shoot(page, 'practice-new');
    assert.deepEqual(errors, []);
    await page.close();
});

test('Practice: hints lead to the practised step and say it is the one', async () => {
    // Seed 7's X-wing puzzle needs singles only before its X-wing.
    const { page, errors } = await openPage('#s=7&t=x_wing');
    assert.equal(await page.$eval('#practice', (s) => s.value), 'x_wing');
    assert.equal(runNonet(['-s', '7', '-t', 'x_wing', '-f', '81']).slice(0, 81), await page.$eval('#board', (b) => b.dataset.puzzle));
    let technique = '';
    for (let k = 0; k < 81 && technique !== ': X-Wing'; ++k) {
        await page.click('#hint');
        await page.waitForFunction(() => document.querySelector('#hint').textContent === 'Show answer', { timeout: 30_000 });
        technique = await text(page, '#hint-technique');
        if (technique === ': X-Wing') break;
        await page.click('#hint');
        await page.click('#hint');
    }
    assert.equal(technique, ': X-Wing');
    assert.match(await text(page, '#hint-text'), /the step this puzzle practises/);
    assert.equal(await text(page, '#message'), 'Hint: X-Wing, the technique this puzzle practises');
    await shoot(page, 'practice-hint');
    assert.deepEqual(errors, []);
    await page.close();
});

test("the first hint is nonet -e's first step, drawn on its cells; asked again it shows the answer", async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`);
    const first = runNonet(['-e', HIDDEN_PAIR]).split('\n')[0];
    const [, technique] = /^[0-9.]+ ([^:]+):/.exec(first);
    await page.click('#hint');
    await page.waitForSelector('#hint-panel:not([hidden])');
    assert.equal(await text(page, '#hint-technique'), `: ${technique}`);
    assert.deepEqual(await cellsWith(page, 'focus'), namedCells(first));
    assert.deepEqual(await cellsWith(page, 'placed-here'), [], 'the answer waits until asked for');
    await shoot(page, 'hint-where');
    await page.click('#hint');
    assert.equal(await text(page, '#hint-text'), first);
    const [, row, column, digit] = /r([1-9])c([1-9])=([1-9])/.exec(first);
    const placedCell = 9 * (row - 1) + (column - 1);
    assert.deepEqual(await cellsWith(page, 'placed-here'), [placedCell]);
    assert.equal(await page.$eval(`.cell[data-cell="${placedCell}"] .value`, (e) => e.textContent), digit);
    await shoot(page, 'hint-answer');
    await page.click('#hint');
    assert.equal(await page.$eval(`.cell[data-cell="${placedCell}"]`, (e) => e.classList.contains('entry')), true, 'a third ask applies the step');
    assert.deepEqual(errors, []);
    await page.close();
});

test('a hint on a position with wrong digits names them instead of a step', async () => {
    const { page } = await openPage(`#p=${HIDDEN_PAIR}`);
    await page.click('.cell[data-cell="2"]');
    await page.keyboard.press('1'); // r1c3 is 5 in the solution
    await page.click('#hint');
    await page.waitForSelector('#hint-panel:not([hidden])');
    assert.match(await text(page, '#hint-text'), /not the solution's: r1c3/);
    assert.deepEqual(await cellsWith(page, 'wrong'), [2]);
    await page.close();
});

test('playing the solution in with the keyboard alone finishes the puzzle; mistakes, pencil marks and undo', async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`);
    const solution = runNonet(['-p', HIDDEN_PAIR]).split(':');
    await page.focus('.cell[data-cell="0"]');
    await page.keyboard.press('ArrowLeft'); // wraps to r1c9
    await page.keyboard.press('ArrowRight'); // and back to r1c1
    // A wrong digit shows as a mistake on request and goes with undo; Shift+digit writes a pencil mark.
    await page.click('.cell[data-cell="2"]');
    await page.keyboard.press('9');
    assert.deepEqual(await cellsWith(page, 'wrong'), []);
    await page.click('#mistakes');
    assert.deepEqual(await cellsWith(page, 'wrong'), [2]);
    await page.focus('.cell[data-cell="2"]');
    await page.keyboard.press('u');
    assert.deepEqual(await cellsWith(page, 'wrong'), []);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Digit7');
    await page.keyboard.up('Shift');
    assert.equal(await page.$eval('.cell[data-cell="2"] .notes', (e) => e.textContent), '7');
    await page.keyboard.press('Backspace');
    await page.focus('.cell[data-cell="0"]');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowLeft');
    for (let row = 0; row < 9; ++row) {
        for (let column = 0; column < 9; ++column) {
            if (HIDDEN_PAIR[9 * row + column] === '0') await page.keyboard.press(solution[9 * row + column]);
            await page.keyboard.press('ArrowRight');
        }
        await page.keyboard.press('ArrowDown');
    }
    await page.waitForSelector('#board.solved');
    assert.match(await text(page, '#message'), /^Solved in \d+:\d\d!$/);
    await shoot(page, 'solved');
    assert.deepEqual(errors, []);
    await page.close();
});

test('a paste that is no puzzle, or has no single solution, shows the message of the library', async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`);
    await page.click('#paste-box summary');
    const cases = [
        ['12345', 'puzzle must have 81 characters'],
        [`0000x${HIDDEN_PAIR.slice(5)}`, "character 5 is 'x', not 0-9 or '.'"],
        ['8.........95.......76.........426798...571243...893165......916....3.487....1.532', 'puzzle has more than one solution'],
        ['534678912672195348198342567859761423426853791713924856961537284287419635345286177', 'puzzle has no solution'],
    ];
    for (const [pasted, message] of cases) {
        await page.$eval('#paste', (e, value) => { e.value = value; }, pasted);
        await page.click('#load-paste');
        await page.waitForFunction((m) => document.querySelector('#message').textContent === m, { timeout: 10_000 }, message);
        assert.equal(await page.$eval('#message', (e) => e.className), 'error');
        assert.equal(await page.$eval('#board', (b) => b.dataset.puzzle), HIDDEN_PAIR.replaceAll('0', '.'), 'the puzzle in play stays');
    }
    await shoot(page, 'bad-paste');
    // Nine lines of nine, as puzzles are often written, are read as one.
    await page.$eval('#paste', (e, value) => { e.value = value; }, HIDDEN_PAIR.match(/.{9}/g).join('\n'));
    await page.click('#load-paste');
    await page.waitForFunction(() => document.querySelector('#message').textContent === 'Puzzle loaded.');
    assert.deepEqual(errors, []);
    await page.close();
});

test('explain steps through the path of nonet -e, the hardest step marked', async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`);
    const lines = runNonet(['-e', HIDDEN_PAIR]).split('\n').slice(0, -2);
    await page.click('#explain');
    await page.waitForSelector('#explain-panel:not([hidden])');
    assert.deepEqual(await page.$$eval('#step-list li', (items) => items.map((i) => i.textContent)), lines);
    assert.equal(await text(page, '#explain-text'), lines[0]);
    await page.click('#step-next');
    assert.equal(await text(page, '#explain-text'), lines[1]);
    await page.click('#step-back');
    assert.equal(await text(page, '#explain-text'), lines[0]);
    await page.click('#step-hardest');
    const hardest = await page.$$eval('#step-list li.hardest', (items) => items.map((i) => i.textContent));
    assert.deepEqual(hardest, [lines.find((line) => line.startsWith('3.4 Hidden Pair'))]);
    assert.equal(await text(page, '#explain-text'), hardest[0]);
    // The step's removals are drawn struck out on the candidates of its position.
    const removed = await page.$$eval('.notes span.removed', (spans) => spans.map((s) => `${s.closest('.cell').dataset.cell}:${s.textContent}`));
    assert.deepEqual(removed.sort(), ['36:2', '36:7', '38:6', '38:7']);
    await shoot(page, 'explain-hardest');
    await page.click('#step-last');
    assert.match(await text(page, '#explain-position'), /^Solved after \d+ steps$/);
    assert.deepEqual(errors, []);
    await page.close();
});

test('a long rating runs in the worker: the page answers and can be played meanwhile', async () => {
    const { page, errors } = await openPage(`#p=${LONG_RATING}`);
    assert.equal(await text(page, '#rating-shown'), '…', 'the rating is still under way');
    const started = Date.now();
    const empty = LONG_RATING.indexOf('.');
    await page.click(`.cell[data-cell="${empty}"]`);
    await page.keyboard.press('5');
    assert.equal(await page.$eval(`.cell[data-cell="${empty}"] .value`, (e) => e.textContent), '5');
    assert.ok(Date.now() - started < 1000, 'the page answered within a second');
    assert.equal(await text(page, '#rating-shown'), '…');
    await page.waitForSelector('#board[data-rating]', { timeout: 120_000 });
    assert.equal(await page.$eval('#board', (b) => b.dataset.rating), runNonet(['-r', LONG_RATING]).trim());
    assert.deepEqual(errors, []);
    await page.close();
});

test('on a phone screen the board, the digits and the tools fit the first screen and nothing scrolls sideways; print keeps the puzzle alone', async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`, { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    const fits = await page.evaluate(() => ({
        board: document.querySelector('#board').getBoundingClientRect().width,
        page: document.documentElement.scrollWidth,
        // The widest control's right edge: a select sized to its longest option once overflowed.
        controls: Math.max(...[...document.querySelectorAll('.setup select, .setup button')].map((e) => e.getBoundingClientRect().right)),
        screen: window.innerWidth,
        height: window.innerHeight,
        lowest: Math.max(...['#board', '.keypad', '#erase', '#pencil', '#undo', '#hint'].map((s) => document.querySelector(s).getBoundingClientRect().bottom)),
    }));
    // A page wider than the phone makes the browser zoom out (innerWidth grows with it): the
    // phone's own width is the measure.
    const phone = 390;
    assert.ok(fits.board <= phone && fits.page <= phone && fits.screen <= phone && fits.controls <= phone, JSON.stringify(fits));
    assert.ok(fits.lowest <= fits.height, `below the fold: ${JSON.stringify(fits)}`);
    await page.tap('.cell[data-cell="2"]');
    await page.tap('.keypad button[data-digit="5"]');
    assert.equal(await page.$eval('.cell[data-cell="2"] .value', (e) => e.textContent), '5');
    await shoot(page, 'phone');
    await page.emulateMediaType('print');
    const hidden = await page.$$eval('.controls, .setup, footer', (elements) => elements.every((e) => getComputedStyle(e).display === 'none'));
    assert.ok(hidden, 'controls are not printed');
    assert.equal(await page.$eval('.cell[data-cell="2"] .value', (e) => getComputedStyle(e).visibility), 'hidden', "the player's digits are not printed");
    await shoot(page, 'print');
    assert.deepEqual(errors, []);
    await page.close();
});

test('the board is an ARIA grid whose cells say what they hold', async () => {
    const { page } = await openPage(`#p=${HIDDEN_PAIR}`);
    const labels = await page.$$eval('.cell', (cells) => cells.slice(0, 3).map((c) => [c.getAttribute('role'), c.getAttribute('aria-label')]));
    assert.deepEqual(labels, [['gridcell', 'r1c1: 6, given'], ['gridcell', 'r1c2: 4, given'], ['gridcell', 'r1c3: empty']]);
    assert.equal(await page.$$eval('.cell[tabindex="0"]', (cells) => cells.length), 1, 'one cell in the tab order');
    assert.equal(await page.$eval('#board', (b) => b.getAttribute('role')), 'grid');
    await page.close();
});

const valueAt = (page, cell) => page.$eval(`.cell[data-cell="${cell}"]`, (c) => c.querySelector('.value')?.textContent ?? '');
const notesAt = (page, cell) => page.$eval(`.cell[data-cell="${cell}"]`, (c) => c.querySelector('.notes')?.textContent ?? '');
const reloaded = async (page) => {
    await page.reload();
    await page.waitForSelector('#board[data-rating]', { timeout: 60_000 });
};

test('a reload brings the game back: digits, pencil marks, time and undo; a new puzzle replaces it', async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`);
    await page.waitForSelector('#board[data-rating]');
    await page.click('.cell[data-cell="2"]');
    await page.keyboard.press('5'); // r1c3 is 5 in the solution
    await page.click('.cell[data-cell="3"]');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Digit2');
    await page.keyboard.press('Digit7');
    await page.keyboard.up('Shift');
    await page.waitForFunction(() => document.querySelector('#timer').textContent !== '0:00', { timeout: 5_000 });
    await reloaded(page);
    assert.equal(await valueAt(page, 2), '5');
    assert.equal(await page.$eval('.cell[data-cell="2"]', (c) => c.classList.contains('entry')), true);
    assert.equal(await notesAt(page, 3), '27');
    assert.notEqual(await text(page, '#timer'), '0:00', 'the time played goes on from where it was');
    assert.equal(await text(page, '#message'), 'Your game is back as you left it.');
    await shoot(page, 'restored-game');
    // The undo history came back too: the pencil marks go, then the digit.
    await page.keyboard.press('u');
    assert.equal(await notesAt(page, 3), '2');
    // The address without a puzzle resumes the kept game and names it again.
    await page.goto(`${origin}/`);
    await page.waitForSelector('#board[data-rating]', { timeout: 60_000 });
    assert.equal(await valueAt(page, 2), '5');
    assert.equal(await notesAt(page, 3), '2');
    assert.equal(new URL(page.url()).hash, `#p=${HIDDEN_PAIR.replaceAll('0', '.')}`);
    // A new puzzle replaces the kept game: a reload shows the new one, untouched.
    const before = await page.$eval('#board', (b) => b.dataset.puzzle);
    await page.click('#new-puzzle');
    await page.waitForFunction((old) => document.querySelector('#board').dataset.puzzle !== old, { timeout: 60_000 }, before);
    const made = await page.$eval('#board', (b) => b.dataset.puzzle);
    await reloaded(page);
    assert.equal(await page.$eval('#board', (b) => b.dataset.puzzle), made);
    assert.deepEqual(await cellsWith(page, 'entry'), []);
    // An address that names another puzzle starts that one, typed in (a hash change) or opened.
    await page.goto(`${origin}/#p=${HIDDEN_PAIR}`);
    await page.waitForSelector(`#board[data-puzzle="${HIDDEN_PAIR.replaceAll('0', '.')}"][data-rating]`, { timeout: 60_000 });
    assert.equal(await valueAt(page, 2), '');
    await page.click('.cell[data-cell="2"]');
    await page.keyboard.press('5');
    await reloaded(page);
    assert.equal(await valueAt(page, 2), '5', 'the game of the puzzle the address named is kept in turn');
    assert.deepEqual(errors, []);
    await page.close();
});

test('keys work after a keypad digit, Hint or a tool was clicked, and not while typing in the paste box', async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`);
    await page.click('.cell[data-cell="2"]');
    await page.click('.keypad button[data-digit="5"]');
    assert.equal(await valueAt(page, 2), '5');
    await page.keyboard.press('ArrowRight'); // from the keypad button that has the focus
    await page.keyboard.press('7');
    assert.equal(await valueAt(page, 3), '7');
    await page.click('#fill-candidates');
    await page.keyboard.press('Backspace');
    assert.equal(await valueAt(page, 3), '');
    await page.click('#mistakes');
    await page.keyboard.press('u');
    assert.equal(await valueAt(page, 3), '7', 'u undid the erase');
    await page.keyboard.press('Backspace');
    await page.click('#fill-candidates'); // undone below: back to the first fill's marks
    await page.keyboard.press('u');
    // Those marks were filled beside the wrong 7, now erased: hints read the player's marks, so
    // fill them again, or the hint names the 7s they struck out.
    await page.click('#fill-candidates');
    await page.click('#hint');
    await page.waitForSelector('#hint-panel:not([hidden])');
    await page.keyboard.press('h'); // the second ask, from the Hint button: the answer
    assert.equal(await text(page, '#hint'), 'Apply hint');
    const answer = await text(page, '#hint-text');
    assert.match(answer, /^\d+\.\d [^:]+: /);
    await page.click('#paste-box summary');
    await page.focus('#paste');
    await page.keyboard.type('9u');
    assert.equal(await page.$eval('#paste', (e) => e.value), '9u');
    assert.equal(await text(page, '#hint-text'), answer, 'the hint stays: nothing reached the board');
    assert.equal(await valueAt(page, 2), '5');
    assert.deepEqual(errors, []);
    await page.close();
});

test('an address with a level or symmetry nonet does not take says so and makes the default; ranges show as themselves', async () => {
    const cases = [
        ['#s=5&l=foo&y=none', /^Level must be easy, medium, hard, expert, extreme, MIN-MAX or MIN- \(as 7\.0-7\.9\)\. Here is a medium puzzle, symmetry none, instead\.$/, 'medium', 'medium (1.5–2.4)', 'none'],
        ['#s=5&l=HARD&y=ROTATE180', /^A new hard puzzle\./, 'hard', 'hard (2.5–4.4)', 'rotate180'],
        ['#s=5&l=7.0-7.9&y=none', /^A new 7\.0-7\.9 puzzle\./, '7.0-7.9', '7.0–7.9', 'none'],
        ['#s=5&l=6.5-&y=none', /^A new 6\.5- puzzle\./, '6.5-', '6.5 and up', 'none'],
        ['#s=5&l=7.9-7.0&y=mirror', /^Level 7\.9-7\.0 has its MIN above its MAX\. Here is a medium puzzle, symmetry mirror, instead\.$/, 'medium', 'medium (1.5–2.4)', 'mirror'],
        ['#s=5&l=hard&y=spiral', /^Symmetry must be none, rotate180, rotate90, mirror, flip or diagonal\. Here is a hard puzzle, symmetry rotate180, instead\.$/, 'hard', 'hard (2.5–4.4)', 'rotate180'],
    ];
    for (const [hash, message, level, shown, symmetry] of cases) {
        const { page, errors } = await openPage(hash);
        assert.match(await text(page, '#message'), message, hash);
        assert.equal(await page.$eval('#level', (e) => e.value), level, hash);
        assert.equal(await page.$eval('#level', (e) => e.selectedOptions[0].textContent), shown, hash);
        assert.equal(await page.$eval('#symmetry', (e) => e.value), symmetry, hash);
        const [puzzle] = runNonet(['-s', '5', '-l', level, '-y', symmetry, '-f', '81']).split('|');
        assert.equal(await page.$eval('#board', (b) => b.dataset.puzzle), puzzle, hash);
        assert.equal(new URL(page.url()).hash, `#s=5&l=${level}&y=${symmetry}`);
        if (hash.includes('foo')) {
            await page.click('#new-puzzle');
            await page.waitForFunction(() => document.querySelector('#message').textContent.startsWith('A new '), { timeout: 60_000 });
            assert.match(await text(page, '#message'), /^A new medium puzzle\. /);
        }
        assert.deepEqual(errors, [], hash);
        await page.close();
    }
});

test('printing while a hint shows its answer prints the givens alone', async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`);
    await page.click('#hint');
    await page.waitForSelector('#hint-panel:not([hidden])');
    await page.click('#hint');
    const [placed] = await cellsWith(page, 'placed-here');
    assert.ok(placed !== undefined, 'the answer is drawn');
    await page.emulateMediaType('print');
    assert.equal(await page.$eval(`.cell[data-cell="${placed}"] .value`, (e) => getComputedStyle(e).visibility), 'hidden');
    assert.equal(await page.$eval('.cell[data-cell="0"] .value', (e) => getComputedStyle(e).visibility), 'visible');
    assert.deepEqual(errors, []);
    await page.close();
});

test("the message about wrong digits goes when they are undone; a pasted complete grid is solved, not timed", async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`);
    await page.click('.cell[data-cell="2"]');
    await page.keyboard.press('1');
    await page.click('#hint');
    await page.waitForFunction(() => document.querySelector('#message').textContent.startsWith('1 of your digits is wrong'));
    await page.keyboard.press('u');
    assert.equal(await text(page, '#message'), '');
    assert.deepEqual(await cellsWith(page, 'wrong'), []);

    const solution = runNonet(['-p', HIDDEN_PAIR]).replaceAll(':', '');
    await page.click('#paste-box summary');
    await page.$eval('#paste', (e, value) => { e.value = value; }, solution);
    await page.click('#load-paste');
    await page.waitForFunction(() => document.querySelector('#message').textContent.startsWith('This grid is complete'));
    assert.equal(await page.$eval('#board', (b) => b.classList.contains('solved')), true);
    await new Promise((done) => setTimeout(done, 1_300));
    assert.equal(await text(page, '#timer'), '0:00');
    assert.deepEqual(errors, []);
    await page.close();
});

// The board's pixels, decoded in the page from a screenshot of it: per pixel its luminance,
// or 255 for a coloured one (the selected cell's blue frame is no line).
async function boardPixels(page) {
    const board = await page.$('#board');
    const png = await board.screenshot({ encoding: 'base64' });
    return page.evaluate(async (data) => {
        const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const { data: rgba } = context.getImageData(0, 0, image.width, image.height);
        const light = [];
        for (let k = 0; k < rgba.length; k += 4) {
            const grey = Math.abs(rgba[k + 2] - rgba[k]) < 60;
            light.push(grey ? Math.round(0.299 * rgba[k] + 0.587 * rgba[k + 1] + 0.114 * rgba[k + 2]) : 255);
        }
        return { width: image.width, height: image.height, light };
    }, png);
}

test('the grid lines run unbroken and straight from edge to edge, and the rows and columns are equal', async () => {
    for (const viewport of [{ width: 1100, height: 900 }, { width: 390, height: 844 }, { width: 777, height: 900 }]) {
        const { page } = await openPage(`#p=${HIDDEN_PAIR}`, viewport);
        const sizes = await page.evaluate(() => ({
            rows: [...document.querySelectorAll('.board-row')].map((r) => r.getBoundingClientRect().height),
            columns: [...document.querySelectorAll('.board-row:first-child .cell')].map((c) => c.getBoundingClientRect().width),
            border: parseFloat(getComputedStyle(document.querySelector('#board')).borderTopWidth),
        }));
        for (const list of [sizes.rows, sizes.columns]) assert.ok(Math.max(...list) - Math.min(...list) < 0.1, `${viewport.width}: ${list}`);
        const { width, height, light } = await boardPixels(page);
        const inner = width - 2 * sizes.border;
        // Along each inner line, between the crossings, the dark pixels across it sit at the
        // same places all the way: no gap (none dark) and no jog (elsewhere).
        for (let k = 1; k < 9; ++k) {
            const threshold = k % 3 === 0 ? 80 : 215; // block lines are near black, cell lines grey
            const at = sizes.border + (k * inner) / 9;
            for (const vertical of [true, false]) {
                const patterns = new Set();
                for (let along = sizes.border + 3; along < (vertical ? height : width) - sizes.border - 3; ++along) {
                    const fromCrossing = ((along - sizes.border) * 9) / inner;
                    if (Math.abs(fromCrossing - Math.round(fromCrossing)) * (inner / 9) < 4) continue;
                    let dark = '';
                    for (let across = Math.round(at) - 4; across <= Math.round(at) + 4; ++across) {
                        const [x, y] = vertical ? [across, along] : [along, across];
                        if (light[y * width + x] < threshold) dark += `${across - Math.round(at)},`;
                    }
                    patterns.add(dark);
                }
                assert.equal(patterns.size, 1, `${viewport.width}: ${vertical ? 'column' : 'row'} line ${k}: ${[...patterns].join(' | ')}`);
                assert.notEqual([...patterns][0], '', `${viewport.width}: ${vertical ? 'column' : 'row'} line ${k} is missing`);
            }
        }
        await page.close();
    }
});

/** Presses H until the puzzle is solved: each hint asked, shown, then applied (three presses). Returns the presses. */
async function hintToTheEnd(page, limit) {
    let presses = 0;
    while (!(await page.$eval('#board', (b) => b.classList.contains('solved')))) {
        assert.ok(++presses <= limit, `not solved after ${limit} presses of H: ${await text(page, '#message')}`);
        await page.focus('.cell[tabindex="0"]');
        await page.keyboard.press('h');
        await page.waitForFunction(() => document.querySelector('#board').getAttribute('aria-busy') !== 'true', { timeout: 60_000 });
        assert.notEqual(await page.$eval('#message', (e) => e.className), 'error', await text(page, '#message'));
    }
    return presses;
}

test('H pressed again and again solves a hard and an expert puzzle to the end, removals and all', async () => {
    for (const [hash, name] of [['#s=7&l=hard&y=rotate180', 'hints-hard-solved'], ['#s=7&l=expert&y=none', 'hints-expert-solved']]) {
        const { page, errors } = await openPage(hash);
        await page.waitForSelector('#board[data-rating]');
        const presses = await hintToTheEnd(page, 600);
        assert.ok(presses > 3);
        const puzzle = await page.$eval('#board', (b) => b.dataset.puzzle);
        const solution = runNonet(['-p', puzzle, '-f', '81']).trim();
        const shown = await page.$$eval('.cell .value', (values) => values.map((v) => v.textContent).join(''));
        assert.equal(shown, solution);
        assert.match(await text(page, '#message'), /^Solved in \d+:\d\d!$/);
        await shoot(page, name);
        assert.deepEqual(errors, []);
        await page.close();
    }
});

test('an answer struck out of the pencil marks is named by the hint and shown as a mistake', async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`);
    // r1c3 may hold 1, 5 or 7; its answer is 5: the player marks 1 and 7 only.
    await page.click('.cell[data-cell="2"]');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Digit1');
    await page.keyboard.press('Digit7');
    await page.keyboard.up('Shift');
    assert.deepEqual(await cellsWith(page, 'wrong'), []);
    await page.click('#mistakes');
    assert.deepEqual(await cellsWith(page, 'wrong'), [2], 'Show mistakes marks the cell');
    await page.click('#mistakes');
    await page.click('#hint');
    await page.waitForSelector('#hint-panel:not([hidden])');
    assert.equal(await text(page, '#hint-text'), 'This answer is struck out of the pencil marks: 5 in r1c3. Mark it again.');
    assert.equal(await text(page, '#message'), '1 mistake: 5 in r1c3');
    assert.deepEqual(await cellsWith(page, 'wrong'), [2]);
    await shoot(page, 'hint-struck-out-answer');
    // Marked again, the hint goes on with a step.
    await page.focus('.cell[data-cell="2"]');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Digit5');
    await page.keyboard.up('Shift');
    await page.click('#hint');
    await page.waitForFunction(() => document.querySelector('#hint-technique').textContent !== '');
    assert.deepEqual(await cellsWith(page, 'wrong'), []);
    assert.deepEqual(errors, []);
    await page.close();
});

test("pastes people make: nonet's -f grid board, 81 digits with spaces, a position with candidates", async () => {
    const { page, errors } = await openPage(`#p=${HIDDEN_PAIR}`);
    await page.click('#paste-box summary');
    const paste = async (value) => {
        await page.$eval('#paste', (e, v) => { e.value = v; }, value);
        await page.click('#load-paste');
        await page.waitForFunction(() => document.querySelector('#message').textContent === 'Puzzle loaded.', { timeout: 10_000 });
    };
    const board = runNonet(['-s', '7', '-f', 'grid']).split('\n\n')[0];
    const puzzle7 = runNonet(['-s', '7', '-f', '81']).split('|')[0];
    await paste(board);
    assert.equal(await page.$eval('#board', (b) => b.dataset.puzzle), puzzle7);
    await shoot(page, 'paste-grid');
    await paste([...HIDDEN_PAIR].join(' '));
    assert.equal(await page.$eval('#board', (b) => b.dataset.puzzle), HIDDEN_PAIR.replaceAll('0', '.'));
    // A position: its cells with one candidate are the givens, the others' candidates its pencil marks.
    const position = [...Array(81).keys()].map((cell) => {
        if (HIDDEN_PAIR[cell] !== '0') return '.'.repeat(HIDDEN_PAIR[cell] - 1) + HIDDEN_PAIR[cell] + '.'.repeat(9 - HIDDEN_PAIR[cell]);
        return cell === 2 ? '1...5.7..' : '123456789';
    }).join('');
    await paste(position);
    assert.equal(await page.$eval('.cell[data-cell="2"] .notes', (e) => e.textContent), '157');
    assert.equal(await page.$eval('.cell[data-cell="3"] .notes', (e) => e.textContent), '123456789');
    await shoot(page, 'paste-position');
    // A reload keeps the position, its candidates the library's start: a hint still finds a step.
    await page.reload();
    await page.waitForSelector('#board[data-rating]', { timeout: 60_000 });
    assert.equal(await page.evaluate(() => location.hash), `#p=${position}`);
    assert.equal(await page.$eval('.cell[data-cell="2"] .notes', (e) => e.textContent), '157');
    await page.click('#hint');
    await page.waitForFunction(() => document.querySelector('#hint-technique').textContent !== '');
    assert.deepEqual(errors, []);
    await page.close();
});
