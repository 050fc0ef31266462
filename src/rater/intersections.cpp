// Intersections of a block with a row or column. Pointing: a digit's places in a block all
// lie on one line, so the rest of that line loses the digit. Claiming: a digit's places in
// a line all lie in one block, so the rest of that block loses it. The direct forms report
// only an intersection whose removals leave the digit a hidden single, and place that single
// instead of removing anything.
#include <initializer_list>

#include "rater/techniques.h"

namespace rater {
namespace {

// Fills `step` with the intersection of `fromUnit` (where the digit is confined) and
// `toUnit` (which loses the digit elsewhere).
void describeIntersection(Step* step, Technique technique, int rating, int digit, int fromUnit, int toUnit,
                          CellSet places) {
    clearStep(step, technique, rating);
    step->unit = fromUnit;
    step->otherUnit = toUnit;
    step->digits = digitBit(digit);
    forEachCell(places, [&](int cell) { step->patternCells[step->patternCellCount++] = static_cast<std::uint8_t>(cell); });
}

// For a direct form: the cell of the first block where `digit` has one place left once
// `removals` lose it. Only blocks count, as with the reference: a single the removals leave
// in a row or column does not make the step direct (so direct claiming, whose removals lie
// in the block that keeps two places or more, never fires). Returns -1 when there is none.
int directSingle(const Grid& grid, int digit, CellSet removals) {
    const CellSet remaining = cellsWith(grid, digit) - removals;
    for (int block = blockUnit0; block < blockUnit0 + 9; ++block) {
        const CellSet places = remaining & unitSet(block);
        if (places.hasOneCell() && !(removals & unitSet(block)).empty()) return places.first();
    }
    return -1;
}

// Tries the intersection of the digit confined in `fromUnit` with `toUnit`. Returns true
// with `step` filled when it removes something (and, for a direct form, leaves a single);
// sets `*removes` when it removes something, direct or not.
bool tryIntersection(const Grid& grid, Step* step, int digit, int fromUnit, int toUnit, bool pointingForm,
                     bool direct, bool* removes) {
    const CellSet places = cellsWith(grid, digit) & unitSet(fromUnit);
    if (places.empty() || places.hasOneCell() || !(places - unitSet(toUnit)).empty()) return false;
    const CellSet removals = (cellsWith(grid, digit) & unitSet(toUnit)) - unitSet(fromUnit);
    if (removals.empty()) return false;
    *removes = true;
    const int single = direct ? directSingle(grid, digit, removals) : -1;
    if (direct && single < 0) return false;
    const Technique technique = pointingForm ? (direct ? Technique::directPointing : Technique::pointing)
                                             : (direct ? Technique::directClaiming : Technique::claiming);
    const int rating = pointingForm ? (direct ? 17 : 26) : (direct ? 19 : 28);
    describeIntersection(step, technique, rating, digit, fromUnit, toUnit, places);
    if (direct) {
        step->placedCell = single;
        step->placedDigit = digit;
    } else {
        forEachCell(removals, [&](int cell) { step->removed[cell] = static_cast<std::uint16_t>(digitBit(digit)); });
    }
    return true;
}

// What an earlier search learned: the digits that had no intersection removing anything on
// `grid`. Such a digit, its candidates unchanged, has none on a later grid either, for the
// direct form or the plain one (which the rater asks a few rungs later on the same grid).
struct Patternless {
    GridSnapshot grid;
    unsigned digits = 0;
};

constinit thread_local Patternless noPointing, noClaiming;

// The reference's order: lines of columns before rows; within a kind, digits ascending;
// for each digit, blocks (pointing) or lines (claiming) in order. Digits that `memory` knows
// to have no intersection removing anything, their candidates unchanged since, are passed
// over; when nothing is found, `memory` learns this grid.
bool findIntersection(const Grid& grid, Step* step, bool pointingForm, bool direct, Patternless* memory) {
    const unsigned skipped = memory->digits & ~digitsChangedSince(memory->grid, grid);
    unsigned withRemovals = 0;
    for (const int lineUnit0 : {columnUnit0, rowUnit0})
        for (int digit = 1; digit <= 9; ++digit) {
            if (skipped & digitBit(digit)) continue;
            for (int k = 0; k < 9; ++k) {
                // pointing: from block k to its line through the places; claiming: the reverse
                const int fromUnit = pointingForm ? blockUnit0 + k : lineUnit0 + k;
                const CellSet places = cellsWith(grid, digit) & unitSet(fromUnit);
                if (places.empty()) continue;
                const int cell = places.first();
                const int toUnit = !pointingForm         ? blockUnitOf(cell)
                                   : lineUnit0 == rowUnit0 ? rowUnitOf(cell)
                                                           : columnUnitOf(cell);
                bool removes = false;
                const bool found = tryIntersection(grid, step, digit, fromUnit, toUnit, pointingForm, direct, &removes);
                if (removes) withRemovals |= digitBit(digit);
                if (found) return true;
            }
        }
    takeSnapshot(grid, &memory->grid);
    memory->digits = allDigitMask & ~withRemovals;
    return false;
}

bool findPointing(const Grid& grid, Step* step, bool direct) {
    return findIntersection(grid, step, true, direct, &noPointing);
}

bool findClaiming(const Grid& grid, Step* step, bool direct) {
    return findIntersection(grid, step, false, direct, &noClaiming);
}

}  // namespace

bool findDirectPointing(const Grid& grid, Step* step) { return findPointing(grid, step, true); }
bool findDirectClaiming(const Grid& grid, Step* step) { return findClaiming(grid, step, true); }

bool findPointingOrClaiming(const Grid& grid, Step* step) {
    return findPointing(grid, step, false) || findClaiming(grid, step, false);
}

}  // namespace rater
