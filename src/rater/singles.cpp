// Singles: the last empty cell of a unit (full house), a digit with one place left in a
// unit (hidden single) and a cell with one candidate left (naked single). Units are
// searched blocks first, then columns, then rows; digits ascending; cells row by row.
//
// Tried for hidden singles and dropped (time per easy puzzle of -r -, 7.3 us): counting
// a unit's cells in three groups of three for shorter dependency chains, no gain;
// skipping complete units, fewer instructions but 2% slower (the test mispredicts).
#include "rater/techniques.h"

namespace rater {
namespace {

void reportPlacement(Step* step, Technique technique, int rating, int cell, int digit, int unit) {
    clearStep(step, technique, rating);
    step->placedCell = cell;
    step->placedDigit = digit;
    step->unit = unit;
}

// True when `unit` has one empty cell left and that cell may take the digit the unit lacks
// (a broken grid may offer no such digit: that is left to other finders).
bool isFullHouse(const Grid& grid, int unit, int* cell, int* digit) {
    int emptyCell = -1, empties = 0;
    unsigned present = 0;
    for (int p = 0; p < 9; ++p) {
        const int c = cellsOf(unit)[p];
        if (grid.value[c] == 0) {
            emptyCell = c;
            ++empties;
        } else {
            present |= digitBit(grid.value[c]);
        }
    }
    const unsigned missing = allDigitMask & ~present;
    if (empties != 1 || !(grid.candidates[emptyCell] & missing)) return false;
    *cell = emptyCell;
    *digit = lowestDigit(missing);
    return true;
}

// The digits with exactly one place in `unit`, as a digit mask.
unsigned digitsWithOnePlace(const Grid& grid, int unit) {
    unsigned once = 0, twice = 0;
    for (int p = 0; p < 9; ++p) {
        const unsigned candidates = grid.candidates[cellsOf(unit)[p]];
        twice |= once & candidates;
        once |= candidates;
    }
    return once & ~twice;
}

// The first cell of `unit` that may take `digit`. None: the caller knows there is one.
int cellOfDigit(const Grid& grid, int unit, int digit) {
    int p = 0;
    while (!(grid.candidates[cellsOf(unit)[p]] & digitBit(digit))) ++p;
    return cellsOf(unit)[p];
}

}  // namespace

bool findFullHouse(const Grid& grid, Step* step) {
    for (int unit = 0; unit < unitCount; ++unit) {
        if (grid.emptyInUnit[unit] != 1) continue;
        int cell, digit;
        if (!isFullHouse(grid, unit, &cell, &digit)) continue;
        reportPlacement(step, Technique::fullHouse, 10, cell, digit, unit);
        return true;
    }
    return false;
}

bool firstHiddenSingle(const Grid& grid, unsigned digitMask, int* cell, int* digit, int* unit) {
    for (int u = 0; u < unitCount; ++u) {
        const unsigned singles = digitsWithOnePlace(grid, u) & digitMask;
        if (singles == 0) continue;
        *digit = lowestDigit(singles);
        *cell = cellOfDigit(grid, u, *digit);
        *unit = u;
        return true;
    }
    return false;
}

bool findHiddenSingle(const Grid& grid, Step* step) {
    int cell, digit, unit;
    if (!firstHiddenSingle(grid, allDigitMask, &cell, &digit, &unit)) return false;
    const bool inBlock = unitKind(unit) == 0;
    reportPlacement(step, inBlock ? Technique::hiddenSingleBlock : Technique::hiddenSingleLine, inBlock ? 12 : 15,
                    cell, digit, unit);
    return true;
}

namespace {

constexpr unsigned allUnits = (1u << unitCount) - 1;

// Places `digit` in `cell` and returns the units where a candidate went: the cell's own
// three and those of every peer that lost the digit. Only there can a new single appear.
unsigned placeAndTouch(Grid* grid, int cell, int digit) {
    unsigned touched = geometry.cellUnitMask[cell];
    forEachCell(cellsWith(*grid, digit) & peersOf(cell), [&](int peer) { touched |= geometry.cellUnitMask[peer]; });
    placeDigit(grid, cell, digit);
    return touched;
}

// One pass over the units of `units`: full houses anywhere, hidden singles in the units of
// `hiddenUnits`. Returns the units touched by what it placed.
unsigned placeSinglesOnce(Grid* grid, unsigned units, unsigned hiddenUnits) {
    unsigned touched = 0;
    for (unsigned rest = units; rest != 0; rest &= rest - 1) {
        const int unit = std::countr_zero(rest);
        int cell, digit;
        if (grid->emptyInUnit[unit] == 1 && isFullHouse(*grid, unit, &cell, &digit)) {
            touched |= placeAndTouch(grid, cell, digit);
            continue;
        }
        if (!(hiddenUnits & (1u << unit))) continue;
        forEachDigit(digitsWithOnePlace(*grid, unit), [&](int single) {
            const CellSet places = cellsWith(*grid, single) & unitSet(unit);
            if (places.hasOneCell()) touched |= placeAndTouch(grid, places.first(), single);
            // else an earlier placement of this pass took its place (a broken grid)
        });
    }
    return touched;
}

}  // namespace

bool placeSingles(Grid* grid, SingleKinds kinds) {
    const unsigned hiddenUnits = kinds == SingleKinds::fullHouses     ? 0
                                 : kinds == SingleKinds::blockSingles ? (1u << columnUnit0) - 1
                                                                      : allUnits;
    bool placed = false;
    for (unsigned units = allUnits; units != 0 && grid->emptyCount > 0;) {
        units = placeSinglesOnce(grid, units, hiddenUnits);
        placed |= units != 0;
    }
    return placed;
}

bool findNakedSingle(const Grid& grid, Step* step) {
    for (int cell = 0; cell < cellCount; ++cell) {
        if (!hasOneDigit(grid.candidates[cell]) || grid.value[cell] != 0) continue;
        reportPlacement(step, Technique::nakedSingle, 23, cell, lowestDigit(grid.candidates[cell]), -1);
        return true;
    }
    return false;
}

}  // namespace rater
