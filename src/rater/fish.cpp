// Basic fish: for one digit, n base lines (rows, or columns) whose places together lie on n
// cover lines (columns, or rows); the digit must fill the cover lines from the base lines,
// so the cover lines lose it elsewhere. X-wing n = 2, swordfish 3, jellyfish 4. The reference's
// order: columns as bases before rows; base sets in colexicographic order (by their last
// line first); for each set, digits ascending.
#include "rater/techniques.h"

namespace rater {
namespace {

// The places of every digit on every row and every column, as cross-line indices:
// rows[digit - 1][row] holds bit c when the digit may go in column c, columns likewise by row.
struct LinePlaces {
    unsigned rows[9][9];
    unsigned columns[9][9];
};

void gatherLinePlaces(const Grid& grid, LinePlaces* places) {
    *places = {};
    for (int cell = 0; cell < cellCount; ++cell) {
        const int row = rowOf(cell), column = columnOf(cell);
        forEachDigit(grid.candidates[cell], [&](int digit) {
            places->rows[digit - 1][row] |= 1u << column;
            places->columns[digit - 1][column] |= 1u << row;
        });
    }
}

// The lines holding 2..n places of the digit, as a line mask: only those can be base lines.
unsigned possibleBaseLines(const unsigned* places, int n) {
    unsigned lines = 0;
    for (int line = 0; line < 9; ++line)
        if (hasTwoToBits(places[line], n)) lines |= 1u << line;
    return lines;
}

// The fish of `digit` on the base lines of `baseMask` (each known to hold 2..n places of
// it), when together they lie on n cover lines from which it removes something.
bool fishOnBases(const Grid& grid, Step* step, int n, int digit, unsigned baseMask, const unsigned* places,
                 int baseUnit0, int coverUnit0, Technique technique, int rating) {
    unsigned covers = 0;
    for (unsigned rest = baseMask; rest != 0; rest &= rest - 1) covers |= places[std::countr_zero(rest)];
    if (std::popcount(covers) != n) return false;
    clearStep(step, technique, rating);
    for (int c = 0; c < 9; ++c) {
        if (!(covers & (1u << c))) continue;
        const int* cells = cellsOf(coverUnit0 + c);
        for (int b = 0; b < 9; ++b)
            if (!(baseMask & (1u << b)) && (grid.candidates[cells[b]] & digitBit(digit)))
                step->removed[cells[b]] = static_cast<std::uint16_t>(digitBit(digit));
    }
    if (!removesAny(*step)) return false;
    step->digits = digitBit(digit);
    step->unit = baseUnit0;
    step->otherUnit = coverUnit0;
    step->variant = static_cast<int>(baseMask | (covers << 9));  // base lines, cover lines
    return true;
}

// The next set of the same size after `set` in colexicographic order (Gosper's hack).
unsigned nextSameSizeSet(unsigned set) {
    const unsigned lowest = set & (~set + 1);
    const unsigned ripple = set + lowest;
    return ripple | (((set ^ ripple) >> 2) / lowest);
}

// True when the digit, with `basePlaces` on the base lines and `coverPlaces` on the cover
// lines (each as cross-line indices), forms a fish on the base lines of `baseMask` that
// removes something: its places there lie on n cover lines, and one of those holds it
// outside the base lines.
bool fishRemoves(const unsigned* basePlaces, const unsigned* coverPlaces, unsigned baseMask, int n) {
    unsigned covers = 0;
    for (unsigned rest = baseMask; rest != 0; rest &= rest - 1) covers |= basePlaces[std::countr_zero(rest)];
    if (std::popcount(covers) != n) return false;
    for (unsigned rest = covers; rest != 0; rest &= rest - 1)
        if (coverPlaces[std::countr_zero(rest)] & ~baseMask) return true;
    return false;
}

// The first base set (colexicographic order, which is the order of the masks as numbers) of
// n lines among `lines` on which the digit forms a fish that removes something, looking
// only at sets below `below`; 0 when there is none. The sets are those of n indices into
// the list of `lines`, in the same order.
unsigned firstFishBases(const unsigned* basePlaces, const unsigned* coverPlaces, unsigned lines, int n,
                        unsigned below) {
    int lineOf[9];
    int count = 0;
    for (unsigned rest = lines; rest != 0; rest &= rest - 1) lineOf[count++] = std::countr_zero(rest);
    for (unsigned chosen = (1u << n) - 1; chosen < (1u << count); chosen = nextSameSizeSet(chosen)) {
        unsigned baseMask = 0;
        for (unsigned rest = chosen; rest != 0; rest &= rest - 1) baseMask |= 1u << lineOf[std::countr_zero(rest)];
        if (baseMask >= below) return 0;
        if (fishRemoves(basePlaces, coverPlaces, baseMask, n)) return baseMask;
    }
    return 0;
}

// The reference's order: base sets in colexicographic order, then digits ascending. Each
// digit of `digits` looks only at sets of its own possible base lines, and only below the
// best set an earlier digit found.
bool findFishOfKind(const Grid& grid, Step* step, int n, unsigned digits, const unsigned (*basePlaces)[9],
                    const unsigned (*coverPlaces)[9], int baseUnit0, int coverUnit0, Technique technique, int rating) {
    unsigned bestMask = 1u << 9;
    int bestDigit = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(digits & digitBit(digit))) continue;
        const unsigned lines = possibleBaseLines(basePlaces[digit - 1], n);
        if (hasAtMostBits(lines, n - 1)) continue;
        const unsigned mask = firstFishBases(basePlaces[digit - 1], coverPlaces[digit - 1], lines, n, bestMask);
        if (mask == 0) continue;
        bestMask = mask;
        bestDigit = digit;
    }
    return bestDigit != 0 && fishOnBases(grid, step, n, bestDigit, bestMask, basePlaces[bestDigit - 1], baseUnit0,
                                         coverUnit0, technique, rating);
}

// Per size, the last grid on which no fish was found. A digit's fish depend on its own
// candidates alone, so a digit whose candidates did not change since that grid has none
// again and is not looked at.
constinit thread_local GridSnapshot nothingFound[5];

bool findFish(const Grid& grid, Step* step, int n, Technique technique, int rating) {
    const unsigned digits = digitsChangedSince(nothingFound[n], grid);
    if (digits == 0) return false;
    LinePlaces places;
    gatherLinePlaces(grid, &places);
    if (findFishOfKind(grid, step, n, digits, places.columns, places.rows, columnUnit0, rowUnit0, technique, rating) ||
        findFishOfKind(grid, step, n, digits, places.rows, places.columns, rowUnit0, columnUnit0, technique, rating))
        return true;
    takeSnapshot(grid, &nothingFound[n]);
    return false;
}

}  // namespace

bool findXWing(const Grid& grid, Step* step) { return findFish(grid, step, 2, Technique::xWing, 32); }
bool findSwordfish(const Grid& grid, Step* step) { return findFish(grid, step, 3, Technique::swordfish, 38); }
bool findJellyfish(const Grid& grid, Step* step) { return findFish(grid, step, 4, Technique::jellyfish, 52); }

}  // namespace rater
