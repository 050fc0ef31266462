// The level and symmetry an address names, read as the choices of the page show them: a
// level name or symmetry in any case, or a rating range as nonet -l takes it. Whether a range
// holds a puzzle at all is the library's to say.
const levelNames = ['easy', 'medium', 'hard', 'expert', 'extreme'];
const symmetryNames = ['none', 'rotate180', 'rotate90', 'mirror', 'flip', 'diagonal'];
const rangePattern = /^(\d{1,2}\.\d)-(\d{1,2}\.\d)?$/;

/**
 * The level choice of `text`: {value, label, range} with value as nonet -l takes it and label
 * as the choice shows it ("hard", "7.0–7.9", "7.0 and up"); null when it is neither a level
 * name nor a range.
 */
export function levelChoice(text) {
    if (typeof text !== 'string') return null;
    const name = text.toLowerCase();
    if (levelNames.includes(name)) return { value: name, label: name, range: false };
    const range = rangePattern.exec(text);
    if (!range) return null;
    return { value: text, label: range[2] ? `${range[1]}–${range[2]}` : `${range[1]} and up`, range: true };
}

/** The symmetry named by `text` in any case, or null. */
export function symmetryChoice(text) {
    const name = typeof text === 'string' ? text.toLowerCase() : '';
    return symmetryNames.includes(name) ? name : null;
}
