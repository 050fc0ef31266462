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

bool placeFullHouses(Grid* grid) {
    bool placed = false;
    for (int unit = 0; unit < unitCount; ++unit) {
        int cell, digit;
        if (grid->emptyInUnit[unit] != 1 || !isFullHouse(*grid, unit, &cell, &digit)) continue;
        placeDigit(grid, cell, digit);
        placed = true;
    }
    return placed;
}

bool placeHiddenSingles(Grid* grid, int unitsSearched) {
    bool placed = false;
    for (int unit = 0; unit < unitsSearched; ++unit) {
        forEachDigit(digitsWithOnePlace(*grid, unit), [&](int digit) {
            const CellSet places = cellsWith(*grid, digit) & unitSet(unit);
            if (!places.hasOneCell()) return;  // an earlier placement of this sweep took it
            placeDigit(grid, places.first(), digit);
            placed = true;
        });
    }
    return placed;
}

}  // namespace

bool placeSingles(Grid* grid, SingleKinds kinds) {
    const int hiddenUnits = kinds == SingleKinds::fullHouses ? 0 : kinds == SingleKinds::blockSingles ? columnUnit0 : unitCount;
    bool placedAny = false;
    for (;;) {
        const bool placed = placeFullHouses(grid) | placeHiddenSingles(grid, hiddenUnits);
        if (!placed) return placedAny;
        placedAny = true;
    }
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
