// Plain generate mode's puzzle: a random complete grid thinned by hideBlocks, attempt after
// attempt, grid after grid, within the limits.
#include <cstring>

#include "generator/generator.h"

namespace {

// Thins the complete grid in board.solution, starting again from it after each failed
// attempt. Returns 1 when board.arrayFields holds an accepted puzzle.
int thinGrid(int numberToHide, int numberOfGuesses, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) std::memcpy(board.arrayFields, board.solution, sizeof board.solution);
        if (hideBlocks(numberToHide, numberOfGuesses) == 1) return 1;
    }
    return 0;
}

}  // namespace

// Each puzzle is made the way a fresh run makes it: from a board cleared as at the start of
// a run, within limits counted from zero; only the random sequence runs on.
int makePlainPuzzle(int numberToHide, int numberOfGuesses, GenerateLimits limits, int* puzzle, int* solution) {
    std::memset(&board, 0, sizeof board);
    int grids = 0;
    while (grids < limits.gridsPerRun) {
        if (createGrid() != 1) continue;  // a failed fill is no grid
        ++grids;
        std::memcpy(board.solution, board.arrayFields, sizeof board.arrayFields);
        if (thinGrid(numberToHide, numberOfGuesses, limits.attemptsPerGrid) != 1) continue;
        if (checkForDuplicates(board.solution) == 1) continue;
        std::memcpy(puzzle, board.arrayFields, sizeof board.arrayFields);
        std::memcpy(solution, board.solution, sizeof board.solution);
        return 1;
    }
    return 0;
}
