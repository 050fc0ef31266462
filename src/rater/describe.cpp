// Technique names and the step lines of -e: "RATING TECHNIQUE: what it does".
#include <cstdio>
#include <iterator>

#include "rater/text.h"

namespace rater {
namespace {

// Indexed by the Technique value, so the entries must follow the enum's order; the assert below
// checks only that the counts agree. Nested chains reuse the dynamic names, and nameStep adds
// their inner chains as " (+ ...)".
constexpr const char* techniqueNames[] = {
    "Hidden Single", "Hidden Single", "Hidden Single", "Direct Pointing", "Direct Claiming",
    "Direct Hidden Pair", "Naked Single", "Direct Hidden Triplet", "Pointing", "Claiming", "Naked Pair",
    "X-Wing", "Hidden Pair", "Naked Triplet", "Swordfish", "Hidden Triplet", "XY-Wing", "XYZ-Wing",
    "Unique Rectangle", "Unique Loop", "Naked Quad", "Jellyfish", "Hidden Quad", "BUG",
    "Aligned Pair Exclusion", "Turbot Fish", "X-Chain", "Forcing X-Chain", "Bidirectional X-Cycle",
    "Bidirectional Y-Cycle", "Bidirectional Cycle", "Forcing Chain", "Aligned Triplet Exclusion",
    "Nishio Forcing Chains", "Cell Forcing Chains", "Region Forcing Chains",
    "Dynamic Contradiction Forcing Chains", "Dynamic Double Forcing Chains", "Dynamic Cell Forcing Chains",
    "Dynamic Region Forcing Chains", "Dynamic Contradiction Forcing Chains (+)",
    "Dynamic Double Forcing Chains (+)", "Dynamic Cell Forcing Chains (+)", "Dynamic Region Forcing Chains (+)",
    // Nested chains are named as the dynamic ones, then the inner chains (see nameStep).
    "Dynamic Contradiction Forcing Chains", "Dynamic Double Forcing Chains", "Dynamic Cell Forcing Chains",
    "Dynamic Region Forcing Chains",
};
static_assert(std::size(techniqueNames) == static_cast<size_t>(Technique::count));

// Indexed by unitKind: kind 0 is a block, 1 a column, 2 a row.
const char* unitKindNames[3] = {"block", "column", "row"};

// "rows 2,7" / "columns 3,8" for the lines of `mask` (bits 0..8) of the kind at `firstUnit`.
void appendLines(TextBuffer* out, int firstUnit, unsigned mask) {
    // The extra "s" makes the kind's name plural, as in "rows ".
    appendText(out, "%ss ", unitKindNames[unitKind(firstUnit)]);
    const char* separator = "";
    // Bit k stands for line k+1 of that kind, so a mask with bits 1 and 6 set gives "2,7".
    for (int k = 0; k < 9; ++k)
        if (mask & (1u << k)) {
            appendText(out, "%s%d", separator, k + 1);
            separator = ",";
        }
}

// Writes the digits of the mask in ascending order, joined by commas, as in "1,4,9".
void appendDigits(TextBuffer* out, unsigned digits) {
    const char* separator = "";
    forEachDigit(digits, [&](int digit) {
        appendText(out, "%s%d", separator, digit);
        separator = ",";
    });
}

void appendPlacement(TextBuffer* out, const Step& step) {
    appendCell(out, step.placedCell);
    appendText(out, "=%d", step.placedDigit);
}

// A direct form ends with the single it leaves: ", which leaves r7c7=4".
void appendOutcome(TextBuffer* out, const Step& step) {
    // A placed cell of 0 or more marks the direct form. Otherwise the removals are listed, with
    // each digit named when the step's digits are not exactly one.
    if (step.placedCell >= 0) {
        appendText(out, ", which leaves ");
        appendPlacement(out, step);
    } else {
        appendRemovals(out, step, digitCount(step.digits) != 1);
    }
}

// A naked single names no unit. A full house and the hidden singles differ only in the words
// placed before the unit.
void appendSinglesDetails(TextBuffer* out, const Step& step) {
    appendPlacement(out, step);
    if (step.technique == Technique::nakedSingle) {
        appendText(out, ", the only candidate of the cell");
        return;
    }
    appendText(out, step.technique == Technique::fullHouse ? ", the last empty cell of " : " in ");
    appendUnit(out, step.unit);
}

void appendIntersectionDetails(TextBuffer* out, const Step& step) {
    appendText(out, "%d in ", lowestDigit(step.digits));
    appendUnit(out, step.unit);
    appendText(out, " only in ");
    appendUnit(out, step.otherUnit);
    appendOutcome(out, step);
}

void appendSubsetDetails(TextBuffer* out, const Step& step, bool hidden) {
    if (hidden) {
        appendDigits(out, step.digits);
        appendText(out, " in ");
        appendUnit(out, step.unit);
        appendText(out, " only in ");
        appendCells(out, step.patternCells, step.patternCellCount, " ");
    } else {
        appendCells(out, step.patternCells, step.patternCellCount, " ");
        appendText(out, " hold only ");
        appendDigits(out, step.digits);
        appendText(out, " in ");
        appendUnit(out, step.unit);
    }
    appendOutcome(out, step);
}

void appendFishDetails(TextBuffer* out, const Step& step) {
    appendText(out, "%d in ", lowestDigit(step.digits));
    // The variant holds two 9-bit line masks: the low nine bits give the lines of `unit`, and the
    // bits from 9 up give the lines of `otherUnit`.
    appendLines(out, step.unit, static_cast<unsigned>(step.variant) & 0x1FF);
    appendText(out, " only in ");
    appendLines(out, step.otherUnit, static_cast<unsigned>(step.variant) >> 9);
    appendRemovals(out, step, false);
}

void appendWingDetails(TextBuffer* out, const Step& step) {
    // Exactly three pattern cells are written, giving "A (x,y) with B (y,z) and C (x,z)".
    for (int k = 0; k < 3; ++k) {
        const int cell = step.patternCells[k];
        if (k > 0) appendText(out, k == 1 ? " with " : " and ");
        appendCell(out, cell);
        appendText(out, " (");
        appendDigits(out, step.patternCandidates[k]);
        appendText(out, ")");
    }
    appendRemovals(out, step, false);
}

void appendDetails(TextBuffer* out, const Step& step) {
    // The default branch takes every technique not listed, which includes the Nishio, cell,
    // region, dynamic and nested chains.
    switch (step.technique) {
        case Technique::fullHouse: case Technique::hiddenSingleBlock: case Technique::hiddenSingleLine:
        case Technique::nakedSingle:
            return appendSinglesDetails(out, step);
        case Technique::directPointing: case Technique::directClaiming: case Technique::pointing:
        case Technique::claiming:
            return appendIntersectionDetails(out, step);
        case Technique::nakedPair: case Technique::nakedTriplet: case Technique::nakedQuad:
            return appendSubsetDetails(out, step, false);
        case Technique::directHiddenPair: case Technique::directHiddenTriplet: case Technique::hiddenPair:
        case Technique::hiddenTriplet: case Technique::hiddenQuad:
            return appendSubsetDetails(out, step, true);
        case Technique::xWing: case Technique::swordfish: case Technique::jellyfish:
            return appendFishDetails(out, step);
        case Technique::xyWing: case Technique::xyzWing:
            return appendWingDetails(out, step);
        case Technique::uniqueRectangle: case Technique::uniqueLoop:
            return appendUniquenessDetails(out, step);
        case Technique::bug:
            return appendBugDetails(out, step);
        case Technique::alignedPairExclusion: case Technique::alignedTripletExclusion:
            return appendExclusionDetails(out, step);
        case Technique::turbotFish: case Technique::xChain: case Technique::forcingXChain:
        case Technique::xCycle: case Technique::yCycle: case Technique::bidirectionalCycle:
        case Technique::forcingChain:
            return appendChainDetails(out, step);
        default:
            return appendForcingChainsDetails(out, step);
    }
}

}  // namespace

const char* techniqueName(Technique technique) { return techniqueNames[static_cast<int>(technique)]; }

// Stops early once only the terminator's byte is left. vsnprintf returns the length the text would
// need, so `length` grows by that amount if the text fit and by room-1 if it was cut short. For
// example, with size 10, length 6 and "abcdef" to write, room is 4, written is 6 and length
// becomes 9. A negative return leaves `length` unchanged.
void appendText(TextBuffer* out, const char* format, ...) {
    if (out->length >= out->size - 1) return;
    va_list arguments;
    va_start(arguments, format);
    const int room = out->size - out->length;
    const int written = std::vsnprintf(out->text + out->length, static_cast<size_t>(room), format, arguments);
    va_end(arguments);
    if (written > 0) out->length += written < room ? written : room - 1;
}

// Copies at most size-1 characters and then terminates the text, whether or not it was cut short.
void appendString(TextBuffer* out, const char* text) {
    while (*text != '\0' && out->length < out->size - 1) out->text[out->length++] = *text++;
    if (out->length < out->size) out->text[out->length] = '\0';
}

// Cells are written 1-based, so cell 0 gives r1c1.
void appendCell(TextBuffer* out, int cell) { appendText(out, "r%dc%d", rowOf(cell) + 1, columnOf(cell) + 1); }

void appendCells(TextBuffer* out, const std::uint8_t* cells, int count, const char* separator) {
    for (int k = 0; k < count; ++k) {
        if (k > 0) appendText(out, "%s", separator);
        appendCell(out, cells[k]);
    }
}

// unit % 9 gives the unit's place within its kind, so the written number runs from 1 to 9.
void appendUnit(TextBuffer* out, int unit) { appendText(out, "%s %d", unitKindNames[unitKind(unit)], unit % 9 + 1); }

// Collects the digits removed from any cell and writes one group per digit, with cells in cell
// order. The digit itself is written only when asked for or when more than one digit was removed.
// For example, 4 alone gives ", removed from r1c1 r2c2", while 4 and 7 give ", removed 4 from
// r1c1, 7 from r5c5".
void appendRemovals(TextBuffer* out, const Step& step, bool withDigits) {
    unsigned removedDigits = 0;
    for (int cell = 0; cell < cellCount; ++cell) removedDigits |= step.removed[cell];
    appendText(out, ", removed");
    const char* groupSeparator = " ";
    forEachDigit(removedDigits, [&](int digit) {
        appendText(out, "%s", groupSeparator);
        if (withDigits || digitCount(removedDigits) > 1) appendText(out, "%d ", digit);
        appendText(out, "from");
        for (int cell = 0; cell < cellCount; ++cell)
            if (step.removed[cell] & digitBit(digit)) {
                appendText(out, " ");
                appendCell(out, cell);
            }
        groupSeparator = ", ";
    });
}

// Writes the technique's name and any suffix drawn from the variant, then returns the length
// written. For a unique loop with variant 63, the result is "Unique Loop 6 type 3". For nested
// chains, variant / 10 chooses the name of the inner chains.
int nameStep(const Step& step, char* text, int size) {
    TextBuffer out{text, size, 0};
    // Clearing the first byte keeps the text a valid string even when nothing more fits. This
    // needs `size` to be at least 1.
    text[0] = '\0';
    appendString(&out, techniqueName(step.technique));
    if (step.technique == Technique::uniqueRectangle || step.technique == Technique::bug)
        appendText(&out, " type %d", step.variant);
    else if (step.technique == Technique::uniqueLoop)
        appendText(&out, " %d type %d", step.variant / 10, step.variant % 10);
    else if (step.technique >= Technique::nestedContradictionChain && step.technique < Technique::count)
        appendText(&out, " (+ %s)", nestedChainsName(step.variant / 10));
    return out.length;
}

int describeStep(const Step& step, char* text, int size) {
    TextBuffer out{text, size, 0};
    text[0] = '\0';
    // The rating is stored in tenths, so 83 is written as "8.3 ".
    appendText(&out, "%d.%d ", step.rating / 10, step.rating % 10);
    // nameStep writes straight into the rest of the same array through its own buffer, which has
    // the remaining room. Its returned length moves this buffer past the name before ": " is
    // added.
    out.length += nameStep(step, text + out.length, size - out.length);
    appendText(&out, ": ");
    // The details follow the switch in appendDetails, and each detail writer ends the line with
    // its outcome or its removals.
    appendDetails(&out, step);
    return out.length;
}

}  // namespace rater
