// Orbit thinning: see thinning.h. The uniqueness test is solve mode's complete search,
// which answers every puzzle; the random order is a shuffle drawn from randomSource.
#include "generator/thinning.h"

#include <bit>

#include "solver/solver.h"

namespace {

// The digits the givens of each unit hold (bit d for digit d; bit 0 stands for empty cells
// and is never read), kept in step with the puzzle being thinned.
using GivenDigits = UnitDigits;

constexpr unsigned allDigits = 0x3FEu;

// Sets or clears `digit` in the units of `cell`: a unit holds each digit once.
void toggleGiven(GivenDigits* givens, int cell, int digit) {
    const unsigned bit = 1u << digit;
    givens->row[rowOf(cell)] ^= bit;
    givens->column[columnOf(cell)] ^= bit;
    givens->block[blockOf(cell)] ^= bit;
}

unsigned seenFrom(const GivenDigits& givens, int cell) {
    return (givens.row[rowOf(cell)] | givens.column[columnOf(cell)] | givens.block[blockOf(cell)]) & allDigits;
}

// The nine cells of each unit of a cell: its row, its column, its block.
struct UnitCells {
    int cells[3][9];
};

constexpr UnitCells unitCellsOf(int cell) {
    UnitCells units{};
    const int blockStart = blockStartOf(cell);
    for (int k = 0; k < 9; ++k) {
        units.cells[0][k] = rowStartOf(cell) + k;
        units.cells[1][k] = k * 9 + columnOf(cell);
        units.cells[2][k] = blockStart + (k / 3) * 9 + k % 3;
    }
    return units;
}

struct UnitTable {
    UnitCells of[cellCount];
};

constexpr UnitTable buildUnitTable() {
    UnitTable table{};
    for (int cell = 0; cell < cellCount; ++cell) table.of[cell] = unitCellsOf(cell);
    return table;
}

constexpr UnitTable unitTable = buildUnitTable();

// True when the empty `cell` must take `digit`: no other digit is left for it, or no
// other empty cell of one of its units can take the digit.
bool forcedAt(const int* puzzle, const GivenDigits& givens, int cell, int digit) {
    const unsigned bit = 1u << digit;
    if ((seenFrom(givens, cell) | bit) == allDigits) return true;
    for (const auto& unit : unitTable.of[cell].cells) {
        bool only = true;
        for (int other : unit)
            if (other != cell && puzzle[other] == 0 && (seenFrom(givens, other) & bit) == 0) only = false;
        if (only) return true;
    }
    return false;
}

// True when singles force every cell of `orbit`, just emptied from `puzzle` (whose units
// hold `givens`), back to its digit of `grid`: one cell at a time, each given the givens
// and the cells forced before it. The puzzle then keeps its one solution without a
// search; early in a thinning this answers most trials.
bool forcedBySingles(const int* puzzle, const GivenDigits& givens, const int* grid, const Orbits& orbits,
                     int orbit) {
    const int size = orbits.size[orbit];
    const int* members = orbits.cells[orbit];
    if (size == 1) return forcedAt(puzzle, givens, members[0], grid[members[0]]);
    int filled[cellCount];
    for (int cell = 0; cell < cellCount; ++cell) filled[cell] = puzzle[cell];
    GivenDigits known = givens;
    int left = size;
    for (bool progress = true; left > 0 && progress;) {
        progress = false;
        for (int m = 0; m < size; ++m) {
            const int cell = members[m];
            if (filled[cell] != 0 || !forcedAt(filled, known, cell, grid[cell])) continue;
            filled[cell] = grid[cell];
            toggleGiven(&known, cell, grid[cell]);
            --left;
            progress = true;
        }
    }
    return left == 0;
}

void setOrbit(const Orbits& orbits, int orbit, const int* from, int* puzzle) {
    for (int m = 0; m < orbits.size[orbit]; ++m) {
        const int cell = orbits.cells[orbit][m];
        puzzle[cell] = from == nullptr ? 0 : from[cell];
    }
}

// The digits of the orbit's cells in `grid` enter or leave `givens`.
void toggleOrbit(const Orbits& orbits, int orbit, const int* grid, GivenDigits* givens) {
    for (int m = 0; m < orbits.size[orbit]; ++m)
        toggleGiven(givens, orbits.cells[orbit][m], grid[orbits.cells[orbit][m]]);
}

bool hasOneSolution(const int* puzzle) {
    int solution[cellCount];
    return solveExactly(puzzle, solution) == 1;
}

// Whether thinning goes on after a removal stood, stops with the goal met, or fails.
enum Outcome { goOn, goalMet, goalMissed };

Outcome judgeRemoval(const int* puzzle, int emptied, ThinningGoal goal) {
    switch (goal.stop) {
        case thinToCount:
            return emptied >= goal.target ? goalMet : goOn;
        case thinToRatio: {
            const DifficultyVerdict verdict = judgeDifficulty(candidateRatioOf(puzzle, emptied), goal.target);
            return verdict == targetMet ? goalMet : verdict == overshot ? goalMissed : goOn;
        }
        default:
            return goOn;
    }
}

}  // namespace

int candidateRatioOf(const int* puzzle, int emptied) {
    GivenDigits givens;
    gatherUnitDigits(puzzle, &givens);  // a thinned grid's values are all 0..9
    int sum = 0;
    for (int cell = 0; cell < cellCount; ++cell)
        if (puzzle[cell] == 0) sum += 9 - std::popcount(seenFrom(givens, cell));
    return candidateRatio(sum, emptied);
}

void shuffleOrbits(int count, int* order) {
    for (int k = 0; k < count; ++k) order[k] = k;
    for (int k = count - 1; k > 0; --k) {
        const int other = drawBelow(k + 1);
        const int kept = order[k];
        order[k] = order[other];
        order[other] = kept;
    }
}

int thinOrbits(const int* grid, const Orbits& orbits, ThinningGoal goal, Thinning* thinning) {
    int order[cellCount];
    shuffleOrbits(orbits.count, order);
    return thinOrbitsInOrder(grid, orbits, order, goal, thinning);
}

int thinOrbitsInOrder(const int* grid, const Orbits& orbits, const int* order, ThinningGoal goal, Thinning* thinning) {
    int puzzle[cellCount];
    for (int cell = 0; cell < cellCount; ++cell) thinning->grid[cell] = puzzle[cell] = grid[cell];
    thinning->removedCount = 0;
    thinning->emptiedAfter[0] = 0;
    GivenDigits givens;
    gatherUnitDigits(puzzle, &givens);
    int emptied = 0;
    for (int k = 0; k < orbits.count; ++k) {
        const int orbit = order[k];
        if (goal.stop == thinToCount && emptied + orbits.size[orbit] > goal.target) continue;
        setOrbit(orbits, orbit, nullptr, puzzle);
        toggleOrbit(orbits, orbit, grid, &givens);
        if (!forcedBySingles(puzzle, givens, grid, orbits, orbit) && !hasOneSolution(puzzle)) {
            setOrbit(orbits, orbit, grid, puzzle);
            toggleOrbit(orbits, orbit, grid, &givens);
            continue;
        }
        emptied += orbits.size[orbit];
        thinning->removed[thinning->removedCount++] = orbit;
        thinning->emptiedAfter[thinning->removedCount] = emptied;
        const Outcome outcome = judgeRemoval(puzzle, emptied, goal);
        if (outcome != goOn) return outcome == goalMet;
    }
    return goal.stop == thinToMinimal;
}

void puzzleAfter(const Thinning& thinning, const Orbits& orbits, int removals, int* puzzle) {
    for (int cell = 0; cell < cellCount; ++cell) puzzle[cell] = thinning.grid[cell];
    for (int i = 0; i < removals; ++i) setOrbit(orbits, thinning.removed[i], nullptr, puzzle);
}

int drawBelow(int n) {
    const long divisor = 2147483647 / n;
    for (;;) {
        const long value = randomSource() / divisor;
        if (value < n) return static_cast<int>(value);
    }
}
