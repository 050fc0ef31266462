// Applying a step to the grid.
#include <cstring>

#include "rater/step.h"

namespace rater {

void clearStep(Step* step, Technique technique, int rating) {
    step->technique = technique;
    step->rating = rating;
    step->ratedBelowShown = false;
    step->placedCell = -1;
    step->placedDigit = 0;
    // Row by row: one memset of the whole array compiles to `rep stos`, whose start-up made
    // this a tenth of the time of an easy puzzle; nine small ones become plain stores.
    for (int row = 0; row < 9; ++row) std::memset(step->removed + 9 * row, 0, 9 * sizeof step->removed[0]);
    step->unit = step->otherUnit = -1;
    step->digits = 0;
    step->patternCellCount = 0;
    step->variant = 0;
    step->linkCount = 0;
}

void addPatternCell(Step* step, const Grid& grid, int cell) {
    if (step->patternCellCount >= maxPatternCells) return;
    step->patternCells[step->patternCellCount] = static_cast<std::uint8_t>(cell);
    step->patternCandidates[step->patternCellCount++] = grid.candidates[cell];
}

bool removesAny(const Step& step) {
    // 16 bits wide and no early exit: the compiler makes this loop a few vector operations.
    std::uint16_t removed = 0;
    for (int cell = 0; cell < cellCount; ++cell) removed |= step.removed[cell];
    return removed != 0;
}

void applyStep(Grid* grid, const Step& step) {
    if (removesAny(step))
        for (int cell = 0; cell < cellCount; ++cell)
            if (step.removed[cell] != 0) removeCandidates(grid, cell, step.removed[cell]);
    if (step.placedCell >= 0) placeDigit(grid, step.placedCell, step.placedDigit);
}

}  // namespace rater
