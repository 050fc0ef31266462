// Unique rectangles and loops. A puzzle with one solution cannot hold a deadly pattern: a
// loop of empty cells that all take two digits {a, b}, where every row, column and block the
// loop touches holds exactly two of its cells, one of each colour of the loop's alternation
// (then a and b could swap everywhere). Consecutive loop cells share a row, a column or a
// block; four cells make a rectangle (over two blocks), longer loops count 6, 8, ... cells.
// When some loop cells hold extra candidates, at least one of them must take an extra:
//   type 1  one cell has extras: it loses a and b.
//   type 2  the cells with extras all have the same single extra x: x is true in one of
//           them, so cells that see all of them lose x.
//   type 3  two cells with extras share a unit. Naked set: their extras act as one virtual
//           cell that, with n other cells of the unit, holds n + 1 digits, which the rest
//           of the unit loses. Hidden set: the two hold at most one of a and b, so when a,
//           b and n - 1 digits absent from the two have no other places in the unit than n
//           cells, those cells lose their other digits.
//   type 4  two cells with extras share a unit where one digit of {a, b} has no other
//           place: one of them takes it, the other cannot take the other digit, so both
//           lose it.
// Ratings in tenths: a rectangle 45, loops of 6 cells 46, 8 cells 47, 10 or more 50; type 3
// adds n for a naked set of n other cells, n - 1 for a hidden set of n cells.
//
// Which step wins, as the reference rater's paths show: every bivalue cell in cell order
// starts the loops of its two digits that hold no bivalue cell of those digits before it;
// each loop offers its steps by type, type 3 in the units block, column, row, and in each
// unit by set size, the naked set before the hidden one (a set that removes just what an
// earlier set of the same unit removes does not count). The lowest rating wins, then the
// lower type, then the first found. A loop is listed from its start cell, moving through
// the units in the order block, row, column.
#include "rater/scratch.h"
#include "rater/techniques.h"
#include "rater/text.h"

namespace rater {
namespace {

constexpr int maxLoopCells = 18;  // two cells in each of nine rows

struct Loop {
    int length;
    int cells[maxLoopCells];
    unsigned digits;  // {a, b}
};

int baseRating(int length) { return length == 4 ? 45 : length == 6 ? 46 : length == 8 ? 47 : 50; }

// The search for the loops of one start cell grows the set of loop cells unit by unit: a
// unit that holds one loop cell needs one more, which takes the other digit (the other
// colour), and every unit of a new cell that already holds a cell must hold one of the other
// colour. It always completes the unit with the fewest choices, so each set is met once and
// dead ends show early. A complete set counts when its cells form one loop.
struct LoopSearch {
    CellSet pool;  // the cells that may join: both digits, no earlier bivalue cell of them
    CellSet cells;
    CellSet colourOne;  // the cells of the second colour
    int unitCellCount[unitCount];
    int stepsLeft;
};

// Where both digits crowd the grid (a made-up grid, or one far from solved), the sets to try
// multiply; a start gives up after this many additions. On about 12,000 positions from the
// reference's paths a start needed at most 4,464.
constexpr int maxSearchSteps = 50000;

// The cells of `pool` free to join the set as the second cell of `unit`.
CellSet choicesFor(const LoopSearch& search, int unit) {
    const CellSet placed = search.cells & unitSet(unit);
    const bool firstColourOne = !(placed & search.colourOne).empty();
    CellSet choices;
    forEachCell((search.pool & unitSet(unit)) - search.cells, [&](int cell) {
        for (int k = 0; k < 3; ++k) {
            const int other = geometry.cellUnits[cell][k];
            if (other == unit) continue;
            if (search.unitCellCount[other] == 2) return;
            // The new cell takes the colour opposite the unit's first, so a second unit's
            // cell must have that first colour.
            if (search.unitCellCount[other] == 1 &&
                (search.cells & search.colourOne & unitSet(other)).empty() == firstColourOne)
                return;
        }
        choices.add(cell);
    });
    return choices;
}

void addLoopCell(LoopSearch* search, int cell, bool colourOne) {
    search->cells.add(cell);
    if (colourOne) search->colourOne.add(cell);
    for (int k = 0; k < 3; ++k) ++search->unitCellCount[geometry.cellUnits[cell][k]];
}

void removeLoopCell(LoopSearch* search, int cell) {
    search->cells.remove(cell);
    search->colourOne.remove(cell);
    for (int k = 0; k < 3; ++k) --search->unitCellCount[geometry.cellUnits[cell][k]];
}

constexpr int walkKinds[3] = {0, 2, 1};  // block, row, column in cellUnits order
constexpr int unitKindOrder[3] = {0, 1, 2};  // block, column, row

// Orders the cells of a complete set as one loop from the start, moving through the units
// in the order block, row, column. Returns false when they form no single loop.
bool walkLoop(const CellSet& cells, Loop* loop, CellSet visited) {
    const int cell = loop->cells[loop->length - 1];
    if (loop->length == cells.count()) return arePeers(cell, loop->cells[0]);
    for (const int kind : walkKinds) {
        const CellSet next = (cells & unitSet(geometry.cellUnits[cell][kind])) - visited;
        if (next.empty()) continue;
        const int nextCell = next.first();
        loop->cells[loop->length++] = nextCell;
        visited.add(nextCell);
        if (walkLoop(cells, loop, visited)) return true;
        visited.remove(nextCell);
        --loop->length;
    }
    return false;
}

template <typename Visit>
bool completeLoops(LoopSearch* search, Loop* loop, Visit visit) {
    int bestUnit = -1;
    CellSet bestChoices;
    for (int unit = 0; unit < unitCount; ++unit) {
        if (search->unitCellCount[unit] != 1) continue;
        const CellSet choices = choicesFor(*search, unit);
        if (choices.empty()) return false;
        if (bestUnit < 0 || choices.count() < bestChoices.count()) {
            bestUnit = unit;
            bestChoices = choices;
        }
    }
    if (bestUnit < 0) {
        CellSet visited;
        visited.add(loop->cells[0]);
        loop->length = 1;
        return walkLoop(search->cells, loop, visited) && visit(*loop);
    }
    const bool colourOne = (search->cells & search->colourOne & unitSet(bestUnit)).empty();
    if ((search->stepsLeft -= bestChoices.count()) < 0) return true;
    bool stop = false;
    forEachCell(bestChoices, [&](int cell) {
        if (stop) return;
        addLoopCell(search, cell, colourOne);
        stop = completeLoops(search, loop, visit);
        removeLoopCell(search, cell);
    });
    return stop;
}

// Calls visit(loop) for every deadly loop through `start` (a bivalue cell) whose cells hold
// both of its digits and none of whose other bivalue cells comes before it. Stops and
// returns true when visit does.
template <typename Visit>
bool forEachLoopFrom(const Grid& grid, int start, Visit visit) {
    const unsigned digits = grid.candidates[start];
    thread_local LoopSearch search;
    search.pool = cellsWith(grid, lowestDigit(digits));
    forEachDigit(digits, [&](int digit) { search.pool &= cellsWith(grid, digit); });
    for (int cell = 0; cell < start; ++cell)
        if (grid.candidates[cell] == digits) search.pool.remove(cell);
    search.cells = search.colourOne = CellSet{};
    for (int& count : search.unitCellCount) count = 0;
    addLoopCell(&search, start, false);
    search.stepsLeft = maxSearchSteps;
    thread_local Loop loop;
    loop.cells[0] = start;
    loop.digits = digits;
    return completeLoops(&search, &loop, visit);
}

// The steps found, in the order found: the lowest rating wins, then the lower type, then
// the first found.
constexpr int maxFound = 96;

struct Found {
    int count;
    int unitStart;  // the first step found in the unit now searched for type 3
    Step steps[maxFound];
};

int typeOf(const Step& step) {
    return step.technique == Technique::uniqueRectangle ? step.variant : step.variant % 10;
}

bool removesSame(const Step& a, const Step& b) {
    for (int cell = 0; cell < cellCount; ++cell)
        if (a.removed[cell] != b.removed[cell]) return false;
    return true;
}

void offer(Found* found, const Step& trial) {
    if (!removesAny(trial) || found->count == maxFound) return;
    found->steps[found->count++] = trial;
}

// A type 3 step counts only when no set found before in the same unit removes the same.
void offerInUnit(Found* found, const Step& trial) {
    for (int k = found->unitStart; k < found->count; ++k)
        if (removesSame(found->steps[k], trial)) return;
    offer(found, trial);
}

// Copies the winner of `found` into `step`. Returns false when nothing was found.
bool chooseStep(const Found& found, Step* step) {
    int best = -1;
    for (int k = 0; k < found.count; ++k) {
        const Step& candidate = found.steps[k];
        if (best < 0 || candidate.rating < found.steps[best].rating ||
            (candidate.rating == found.steps[best].rating && typeOf(candidate) < typeOf(found.steps[best])))
            best = k;
    }
    if (best < 0) return false;
    *step = found.steps[best];
    return true;
}

void startStep(Step* step, const Grid& grid, const Loop& loop, int type, int rating) {
    const bool rectangle = loop.length == 4;
    clearStep(step, rectangle ? Technique::uniqueRectangle : Technique::uniqueLoop, rating);
    step->variant = rectangle ? type : loop.length * 10 + type;
    step->digits = loop.digits;
    for (int k = 0; k < loop.length; ++k) addPatternCell(step, grid, loop.cells[k]);
}

void tryType1(const Grid& grid, const Loop& loop, int extraCell, Found* choice, Step* trial) {
    startStep(trial, grid, loop, 1, baseRating(loop.length));
    trial->removed[extraCell] = static_cast<std::uint16_t>(loop.digits);
    offer(choice, *trial);
}

void tryType2(const Grid& grid, const Loop& loop, CellSet extraCells, unsigned extras, Found* choice, Step* trial) {
    if (digitCount(extras) != 1) return;
    CellSet targets = cellsWith(grid, lowestDigit(extras));
    forEachCell(extraCells, [&](int cell) { targets &= peersOf(cell); });
    startStep(trial, grid, loop, 2, baseRating(loop.length));
    forEachCell(targets, [&](int cell) { trial->removed[cell] = static_cast<std::uint16_t>(extras); });
    offer(choice, *trial);
}

// The unit's empty cells other than the two with extras, as a list.
int otherCellsOf(const Grid& grid, int unit, int first, int second, int* cells) {
    int count = 0;
    for (int p = 0; p < 9; ++p) {
        const int cell = cellsOf(unit)[p];
        if (cell != first && cell != second && grid.value[cell] == 0) cells[count++] = cell;
    }
    return count;
}

// Naked sets of `size` other cells that, with the extras as a virtual cell, hold size + 1
// digits: the rest of the unit loses them.
void tryNakedSets(const Grid& grid, const Loop& loop, int unit, const int* others, int otherCount, unsigned extras,
                  int size, Found* choice, Step* trial) {
    for (unsigned subset = 1; subset < (1u << otherCount); ++subset) {
        if (std::popcount(subset) != size) continue;
        unsigned digits = extras;
        for (int k = 0; k < otherCount; ++k)
            if (subset & (1u << k)) digits |= grid.candidates[others[k]];
        if (digitCount(digits) != size + 1) continue;
        startStep(trial, grid, loop, 3, baseRating(loop.length) + size);
        trial->unit = unit;
        for (int k = 0; k < otherCount; ++k) {
            if (subset & (1u << k)) addPatternCell(trial, grid, others[k]);
            else trial->removed[others[k]] = static_cast<std::uint16_t>(grid.candidates[others[k]] & digits);
        }
        offerInUnit(choice, *trial);
    }
}

// Hidden sets of `size` other cells: the two cells hold at most one of the loop digits, so
// the loop digits and size - 1 digits absent from the two cells, when the unit has no other
// place for them, fill those cells, which lose their other digits.
void tryHiddenSets(const Grid& grid, const Loop& loop, int unit, const int* others, int otherCount, unsigned pairDigits,
                   int size, Found* choice, Step* trial) {
    unsigned outside = 0;  // digits the other cells hold
    for (int k = 0; k < otherCount; ++k) outside |= grid.candidates[others[k]];
    const unsigned spare = outside & ~pairDigits;  // may join the set: absent from the two cells
    for (unsigned added = spare;; added = (added - 1) & spare) {
        const unsigned digits = loop.digits | added;
        unsigned places = 0;
        for (int k = 0; k < otherCount; ++k)
            if (grid.candidates[others[k]] & digits) places |= 1u << k;
        if (std::popcount(places) == size && digitCount(digits) == size + 1) {
            startStep(trial, grid, loop, 3, baseRating(loop.length) + size - 1);
            trial->unit = unit;
            for (int k = 0; k < otherCount; ++k) {
                if (!(places & (1u << k))) continue;
                addPatternCell(trial, grid, others[k]);
                trial->removed[others[k]] = static_cast<std::uint16_t>(grid.candidates[others[k]] & ~digits);
            }
            offerInUnit(choice, *trial);
        }
        if (added == 0) break;
    }
}

void tryType3(const Grid& grid, const Loop& loop, int first, int second, int unit, Found* choice, Step* trial) {
    const unsigned pairDigits = grid.candidates[first] | grid.candidates[second];
    int others[9];
    const int otherCount = otherCellsOf(grid, unit, first, second, others);
    choice->unitStart = choice->count;
    for (int size = 1; size < otherCount; ++size) {
        tryNakedSets(grid, loop, unit, others, otherCount, pairDigits & ~loop.digits, size, choice, trial);
        tryHiddenSets(grid, loop, unit, others, otherCount, pairDigits, size, choice, trial);
    }
}

void tryType4(const Grid& grid, const Loop& loop, int first, int second, int unit, Found* choice, Step* trial) {
    forEachDigit(loop.digits, [&](int locked) {
        const CellSet places = cellsWith(grid, locked) & unitSet(unit);
        if (places.count() != 2) return;
        const unsigned other = loop.digits & ~digitBit(locked);
        startStep(trial, grid, loop, 4, baseRating(loop.length));
        trial->unit = unit;
        trial->removed[first] = trial->removed[second] = static_cast<std::uint16_t>(other);
        offer(choice, *trial);
    });
}

void tryLoop(const Grid& grid, const Loop& loop, Found* choice, Step* trial) {
    CellSet extraCells;
    unsigned extras = 0;
    int extraList[2], extraCount = 0;
    for (int k = 0; k < loop.length; ++k) {
        const int cell = loop.cells[k];
        const unsigned more = grid.candidates[cell] & ~loop.digits;
        if (more == 0) continue;
        extraCells.add(cell);
        extras |= more;
        if (extraCount < 2) extraList[extraCount] = cell;
        ++extraCount;
    }
    if (extraCount == 1) return tryType1(grid, loop, extraList[0], choice, trial);
    tryType2(grid, loop, extraCells, extras, choice, trial);
    if (extraCount != 2) return;
    const int first = extraList[0], second = extraList[1];
    for (const int kind : unitKindOrder) {
        const int unit = geometry.cellUnits[first][kind];
        if (unit == geometry.cellUnits[second][kind]) tryType3(grid, loop, first, second, unit, choice, trial);
    }
    for (const int kind : unitKindOrder) {
        const int unit = geometry.cellUnits[first][kind];
        if (unit == geometry.cellUnits[second][kind]) tryType4(grid, loop, first, second, unit, choice, trial);
    }
}

}  // namespace

bool findUniqueLoop(const Grid& grid, Step* step) {
    thread_local Step trial;
    Found& found = scratchTable<Found>();
    found.count = 0;
    for (int start = 0; start < cellCount; ++start)
        if (digitCount(grid.candidates[start]) == 2)
            forEachLoopFrom(grid, start, [&](const Loop& loop) {
                tryLoop(grid, loop, &found, &trial);
                return false;
            });
    return chooseStep(found, step);
}

void appendUniquenessDetails(TextBuffer* out, const Step& step) {
    const int loopLength = step.technique == Technique::uniqueRectangle ? 4 : step.variant / 10;
    const int type = step.technique == Technique::uniqueRectangle ? step.variant : step.variant % 10;
    appendText(out, "cells ");
    appendCells(out, step.patternCells, loopLength, ",");
    // Type 4 names the digit that is locked first, then the one removed.
    unsigned removedDigits = 0;
    for (int cell = 0; cell < cellCount; ++cell) removedDigits |= step.removed[cell];
    const unsigned first = type == 4 ? step.digits & ~removedDigits : step.digits & -step.digits;
    appendText(out, " on %d, %d", lowestDigit(first), lowestDigit(step.digits & ~first));
    if (type == 3 || type == 4) {
        appendText(out, type == 3 ? " with " : " locked in ");
        if (type == 3 && step.patternCellCount > loopLength) {
            appendCells(out, step.patternCells + loopLength, step.patternCellCount - loopLength, " ");
            appendText(out, " in ");
        }
        appendUnit(out, step.unit);
    }
    appendRemovals(out, step, true);
}

}  // namespace rater
