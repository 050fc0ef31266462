// Wings. XY-wing: a pivot cell with candidates {x, y} sees a pincer {x, z} and a pincer
// {y, z}; whichever the pivot takes, one pincer is z, so cells that see both pincers lose z.
// XYZ-wing: the pivot holds {x, y, z} as well, so the cells must also see the pivot.
// Pivots row by row, then pincer pairs in cell order.
#include "rater/techniques.h"

namespace rater {
namespace {

// Per kind, the last grid on which no wing was found. On a grid further along the same path
// (candidates only lost since), a wing needs its pivot or a pincer to have changed: with
// both unchanged the same three cells made the same pattern before, and its targets held
// the digit then too. So a pivot none of whose cell and peers changed is passed over.
constinit thread_local GridSnapshot nothingFound[2];  // XY, XYZ

bool findWing(const Grid& grid, Step* step, bool withZ) {
    GridSnapshot* nothing = &nothingFound[withZ];
    CellSet changed;
    const bool onlyLost = cellsLostCandidatesSince(*nothing, grid, &changed);
    const int pivotSize = withZ ? 3 : 2;
    for (int pivot = 0; pivot < cellCount; ++pivot) {
        const unsigned pivotDigits = grid.candidates[pivot];
        if (!hasBitCount(pivotDigits, pivotSize)) continue;
        if (onlyLost && !changed.has(pivot) && (changed & peersOf(pivot)).empty()) continue;
        int pincers[20], pincerCount = 0;
        forEachCell(peersOf(pivot), [&](int cell) {
            const unsigned d = grid.candidates[cell];
            if (hasBitCount(d, 2) && hasBitCount(d & pivotDigits, withZ ? 2 : 1)) pincers[pincerCount++] = cell;
        });
        for (int i = 0; i < pincerCount; ++i) {
            for (int j = i + 1; j < pincerCount; ++j) {
                const unsigned a = grid.candidates[pincers[i]], b = grid.candidates[pincers[j]];
                if (a == b) continue;
                const unsigned z = a & b;
                if (!hasOneDigit(z)) continue;
                if (withZ ? ((a | b) != pivotDigits) : ((a ^ b) != pivotDigits || (z & pivotDigits))) continue;
                CellSet targets = cellsWith(grid, lowestDigit(z)) & peersOf(pincers[i]) & peersOf(pincers[j]);
                if (withZ) targets &= peersOf(pivot);
                targets.remove(pivot);
                if (targets.empty()) continue;
                clearStep(step, withZ ? Technique::xyzWing : Technique::xyWing, withZ ? 44 : 42);
                forEachCell(targets, [&](int cell) { step->removed[cell] = static_cast<std::uint16_t>(z); });
                step->digits = z;
                addPatternCell(step, grid, pivot);
                addPatternCell(step, grid, pincers[i]);
                addPatternCell(step, grid, pincers[j]);
                return true;
            }
        }
    }
    takeSnapshot(grid, nothing);
    return false;
}

}  // namespace

bool findXYWing(const Grid& grid, Step* step) { return findWing(grid, step, false); }
bool findXYZWing(const Grid& grid, Step* step) { return findWing(grid, step, true); }

}  // namespace rater
