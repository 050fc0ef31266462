// Subsets within one unit. Naked: n cells whose candidates together are n digits, so the
// unit's other cells lose those digits. Hidden: n digits whose places in the unit together
// are n cells, so those cells lose their other digits. Units are searched in unit order and
// the sets of each unit in lexicographic order of their positions (naked) or digits
// (hidden). The direct hidden forms report only a set whose removals leave some digit a
// hidden single, and place that single instead of removing anything.
//
// Speed (callgrind instructions per puzzle on nonet's default puzzles rated 2.3 to 6.2):
// the depth-first search with template sizes 284,000; the same search recursing with
// run-time sizes 413,000, slower than trying every n-subset in turn (372,000).
#include "rater/techniques.h"

namespace rater {
namespace {

constexpr Technique nakedTechniques[5] = {Technique::count, Technique::count, Technique::nakedPair,
                                          Technique::nakedTriplet, Technique::nakedQuad};
constexpr int nakedRatings[5] = {0, 0, 30, 36, 50};
constexpr Technique hiddenTechniques[5] = {Technique::count, Technique::count, Technique::hiddenPair,
                                           Technique::hiddenTriplet, Technique::hiddenQuad};
constexpr int hiddenRatings[5] = {0, 0, 34, 40, 54};

constexpr int maxSetSize = 4;

// Calls `visit(chosen, covered)` for every n-element subset `chosen` of the bits of `pool`
// (indices 0..8) whose masks coverOf[index] together cover exactly n bits (`covered`), in
// lexicographic order of the indices; stops and returns true when visit does. Depth first,
// `left` indices still to choose after those of `chosen`; a partial set that already covers
// more than n bits is not extended, as none of its supersets could qualify. The sizes are
// template arguments so that the nested loops unroll into plain code.
template <int n, int left, typename Visit>
bool forEachCoveringSet(unsigned pool, const unsigned* coverOf, unsigned chosen, unsigned covered, Visit& visit) {
    for (unsigned rest = pool; rest != 0; rest &= rest - 1) {
        const int index = std::countr_zero(rest);
        const unsigned nowCovered = covered | coverOf[index];
        if (!hasAtMostBits(nowCovered, n)) continue;
        if constexpr (left == 1) {
            if (hasBitCount(nowCovered, n) && visit(chosen | 1u << index, nowCovered)) return true;
        } else {
            if (forEachCoveringSet<n, left - 1>(rest & (rest - 1), coverOf, chosen | 1u << index, nowCovered, visit))
                return true;
        }
    }
    return false;
}

template <typename Visit>
bool forEachCoveringSet(unsigned pool, const unsigned* coverOf, int n, Visit visit) {
    switch (n) {
        case 2: return forEachCoveringSet<2, 2>(pool, coverOf, 0, 0, visit);
        case 3: return forEachCoveringSet<3, 3>(pool, coverOf, 0, 0, visit);
        default: return forEachCoveringSet<4, 4>(pool, coverOf, 0, 0, visit);
    }
}

// The digits with one to `n` places in `unit` (n <= maxSetSize), as a digit mask: one pass
// over the unit's cells counts the places of all digits at once, up to n + 1.
template <int n>
unsigned digitsWithFewPlaces(const Grid& grid, int unit) {
    unsigned moreThan[n + 1] = {};  // moreThan[k]: the digits with more than k places
    for (int p = 0; p < 9; ++p) {
        const unsigned candidates = grid.candidates[cellsOf(unit)[p]];
        for (int k = n; k > 0; --k) moreThan[k] |= moreThan[k - 1] & candidates;
        moreThan[0] |= candidates;
    }
    return moreThan[0] & ~moreThan[n];
}

unsigned digitsWithFewPlaces(const Grid& grid, int unit, int n) {
    switch (n) {
        case 2: return digitsWithFewPlaces<2>(grid, unit);
        case 3: return digitsWithFewPlaces<3>(grid, unit);
        default: return digitsWithFewPlaces<4>(grid, unit);
    }
}

// The digits that the cells at `positions` (bits 0..8) of `unit` may take.
unsigned digitsAt(const Grid& grid, int unit, unsigned positions) {
    unsigned digits = 0;
    for (unsigned rest = positions; rest != 0; rest &= rest - 1) digits |= grid.candidates[cellsOf(unit)[std::countr_zero(rest)]];
    return digits;
}

void namePattern(Step* step, int unit, unsigned positions, unsigned digits) {
    step->unit = unit;
    step->digits = digits;
    for (int p = 0; p < 9; ++p)
        if (positions & (1u << p)) step->patternCells[step->patternCellCount++] = static_cast<std::uint8_t>(cellsOf(unit)[p]);
}

// Per finder, the last grid on which it found nothing. What a finder finds in a unit depends
// on the candidates of the unit's cells alone, so a unit none of whose cells changed since
// that grid has nothing again and is not searched. The rater asks every finder at every
// step of a hard puzzle, and a step changes a few units.
constinit thread_local GridSnapshot nakedNothing[maxSetSize + 1], hiddenNothing[maxSetSize + 1], directHiddenNothing[maxSetSize + 1];

// Calls search(unit) for each unit, in order, that changed since `nothing`, until it returns
// true; remembers the grid in `nothing` when none does.
template <typename Search>
bool searchChangedUnits(const Grid& grid, GridSnapshot* nothing, Search search) {
    const unsigned units = unitsChangedSince(*nothing, grid);
    for (unsigned rest = units; rest != 0; rest &= rest - 1)
        if (search(std::countr_zero(rest))) return true;
    takeSnapshot(grid, nothing);
    return false;
}

bool findNakedSet(const Grid& grid, Step* step, int n) {
    return searchChangedUnits(grid, &nakedNothing[n], [&](int unit) {
        if (grid.emptyInUnit[unit] <= n) return false;  // a set of n would fill the unit: nothing to remove
        const int* cells = cellsOf(unit);
        unsigned pool = 0;  // empty cells with 2..n candidates
        unsigned candidatesAt[9];
        for (int p = 0; p < 9; ++p) {
            const unsigned candidates = candidatesAt[p] = grid.candidates[cells[p]];
            if (hasTwoToBits(candidates, n)) pool |= 1u << p;
        }
        auto visit = [&](unsigned positions, unsigned digits) {
            const unsigned otherPositions = 0x1FF & ~positions;
            if ((digitsAt(grid, unit, otherPositions) & digits) == 0) return false;
            clearStep(step, nakedTechniques[n], nakedRatings[n]);
            for (unsigned rest = otherPositions; rest != 0; rest &= rest - 1) {
                const int cell = cells[std::countr_zero(rest)];
                step->removed[cell] = static_cast<std::uint16_t>(grid.candidates[cell] & digits);
            }
            namePattern(step, unit, positions, digits);
            return true;
        };
        return forEachCoveringSet(pool, candidatesAt, n, visit);
    });
}

// Fills `step` with the hidden set of `digits` at `positions` of `unit`, removing the
// cells' other digits.
void reportHiddenSet(const Grid& grid, Step* step, int unit, unsigned positions, unsigned digits, int n) {
    clearStep(step, hiddenTechniques[n], hiddenRatings[n]);
    for (unsigned rest = positions; rest != 0; rest &= rest - 1) {
        const int cell = cellsOf(unit)[std::countr_zero(rest)];
        step->removed[cell] = static_cast<std::uint16_t>(grid.candidates[cell] & ~digits);
    }
    namePattern(step, unit, positions, digits);
}

// The direct form of the hidden set of `digits` at `positions` of `unit`, whose cells lose
// `removedDigits`: fills `step` with the first of those digits (ascending) that the removals
// leave with one place in the unit, placed there. Only the set's own unit counts, as with
// the reference. Returns false when the removals leave no such single.
bool reportDirectHiddenSet(const Grid& grid, Step* step, int unit, unsigned positions, unsigned digits,
                           unsigned removedDigits, int n) {
    for (unsigned rest = removedDigits; rest != 0; rest &= rest - 1) {
        const int digit = lowestDigit(rest);
        const unsigned placesLeft = positionsIn(grid, unit, digit) & ~positions;
        if (!hasOneBit(placesLeft)) continue;
        clearStep(step, n == 2 ? Technique::directHiddenPair : Technique::directHiddenTriplet, n == 2 ? 20 : 25);
        step->placedCell = cellsOf(unit)[std::countr_zero(placesLeft)];
        step->placedDigit = digit;
        namePattern(step, unit, positions, digits);
        return true;
    }
    return false;
}

// Hidden sets of size n; `direct` asks for the direct form (pairs 2.0, triplets 2.5).
bool findHiddenSet(const Grid& grid, Step* step, int n, bool direct) {
    GridSnapshot* nothing = direct ? &directHiddenNothing[n] : &hiddenNothing[n];
    return searchChangedUnits(grid, nothing, [&](int unit) {
        if (grid.emptyInUnit[unit] <= n) return false;  // a set of n would fill the unit: nothing to remove
        const unsigned pool = digitsWithFewPlaces(grid, unit, n);
        if (hasAtMostBits(pool, n - 1)) return false;
        unsigned placesOf[9];  // by digit - 1, for the digits of the pool
        forEachDigit(pool, [&](int digit) { placesOf[digit - 1] = positionsIn(grid, unit, digit); });
        auto visit = [&](unsigned digits, unsigned positions) {
            const unsigned removedDigits = digitsAt(grid, unit, positions) & ~digits;
            if (removedDigits == 0) return false;
            if (direct) return reportDirectHiddenSet(grid, step, unit, positions, digits, removedDigits, n);
            reportHiddenSet(grid, step, unit, positions, digits, n);
            return true;
        };
        return forEachCoveringSet(pool, placesOf, n, visit);
    });
}

}  // namespace

bool findDirectHiddenPair(const Grid& grid, Step* step) { return findHiddenSet(grid, step, 2, true); }
bool findDirectHiddenTriplet(const Grid& grid, Step* step) { return findHiddenSet(grid, step, 3, true); }
bool findNakedPair(const Grid& grid, Step* step) { return findNakedSet(grid, step, 2); }
bool findHiddenPair(const Grid& grid, Step* step) { return findHiddenSet(grid, step, 2, false); }
bool findNakedTriplet(const Grid& grid, Step* step) { return findNakedSet(grid, step, 3); }
bool findHiddenTriplet(const Grid& grid, Step* step) { return findHiddenSet(grid, step, 3, false); }
bool findNakedQuad(const Grid& grid, Step* step) { return findNakedSet(grid, step, 4); }
bool findHiddenQuad(const Grid& grid, Step* step) { return findHiddenSet(grid, step, 4, false); }

}  // namespace rater
