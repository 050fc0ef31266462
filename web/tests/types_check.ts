// Compiled (not run) by types.test.mjs against web/dist as the package `nonet`: what a
// TypeScript user writes must type-check, and what is wrong must not (@ts-expect-error).
import { load, NonetError, Status, type Nonet, type Rating, type Step, type Puzzle, type Technique } from 'nonet';

const nonet: Nonet = await load();
const rating: Rating = nonet.rate('.'.repeat(81));
const tenths: number = rating.rating * 10;
const steps: Step[] = nonet.explain('.'.repeat(81));
const [cell, digit] = steps[0].placed[0];
const hint = nonet.hint('.'.repeat(81), null);
if (Array.isArray(hint)) {
    const [[wrongCell, wrongDigit]] = hint;
    const named: number = wrongCell + wrongDigit;
} else if (hint !== null) {
    const text: string = hint.text;
}
const made: Puzzle = nonet.generate({ seed: 7, level: 'hard', symmetry: 'rotate180', n: 30, g: 0 });
for (const next of nonet.generator({ seed: 1 })) {
    const puzzle: string = next.puzzle;
    break;
}
try {
    nonet.solve('x');
} catch (e) {
    if (e instanceof NonetError && e.status === Status.NOT_A_PUZZLE) console.log(e.statusText, e.message);
}
const count: number = nonet.count('.'.repeat(81), 10);
const { position, hasCandidates } = nonet.readPosition('.'.repeat(729));
const places: string = hasCandidates ? position.slice(0, 9) : '';
const solution: string | null = nonet.solve('.'.repeat(81));
const maxOfLast: number | null = nonet.levels()[4].max;
const practised: Puzzle = nonet.generate({ seed: 7, technique: 'x_wing' });
const techniques: Technique[] = nonet.techniques();
const why: string | null = techniques[0].unreachable;
await load({ wasmUrl: new URL('https://example.invalid/nonet-wasm.wasm') });

// @ts-expect-error: the options are the command line's: seed, level, symmetry, n, g
nonet.generate({ sead: 7 });
// @ts-expect-error: a solution may be null
const notNull: string = nonet.solve('.'.repeat(81));
// @ts-expect-error: ratings are numbers, not strings
const wrongType: string = rating.rating;
// @ts-expect-error: a technique is named by a string, its key or its name
nonet.generate({ technique: 11 });

export { tenths, cell, digit, made, count, solution, maxOfLast, practised, why, notNull, wrongType };
