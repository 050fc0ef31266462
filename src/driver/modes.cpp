// The two run modes and a whole run.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "driver/driver.h"
#include "generator/generator.h"
#include "solver/solver.h"

namespace {

// No puzzle with fewer than 17 givens has one solution, and a count above 81 exceeds the
// grid: counts from 65 to 100 can never be met.
bool countTargetUnreachable(int numberToHide) { return numberToHide >= 65 && numberToHide <= 100; }

int reportNoPuzzle(std::FILE* stream, int numberToHide, int numberOfGuesses) {
    std::fprintf(stream, "No puzzle found for -n %d -g %d\n", numberToHide, numberOfGuesses);
    return exitNoPuzzle;
}

// Thins the complete grid in board.solution, starting again from it after each failed
// attempt. Returns 1 when board.arrayFields holds an accepted puzzle.
int thinGrid(int numberToHide, int numberOfGuesses, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) std::memcpy(board.arrayFields, board.solution, sizeof board.solution);
        if (hideBlocks(numberToHide, numberOfGuesses) == 1) return 1;
    }
    return 0;
}

void printPuzzleLine() {
    displayJsVersion(board.arrayFields);
    std::fputs("|", stdout);
    displayJsVersion(board.solution);
}

// Makes one puzzle the way a fresh run does: from a board cleared as at the start of a
// run, within `limits` counted from zero. Returns 1 with the puzzle in board.arrayFields
// and its solution in board.solution, or 0 when the limits ran out.
int makePuzzle(int numberToHide, int numberOfGuesses, GenerateLimits limits) {
    std::memset(&board, 0, sizeof board);
    int grids = 0;
    while (grids < limits.gridsPerRun) {
        if (createGrid() != 1) continue;  // a failed fill is no grid
        ++grids;
        std::memcpy(board.solution, board.arrayFields, sizeof board.arrayFields);
        if (thinGrid(numberToHide, numberOfGuesses, limits.attemptsPerGrid) != 1) continue;
        if (checkForDuplicates(board.solution) == 1) continue;
        return 1;
    }
    return 0;
}

}  // namespace

std::FILE* noPuzzleStream(bool batch) {
    std::fflush(stdout);
    return batch ? stderr : stdout;
}

int runGenerateMode(int numberToHide, int numberOfGuesses, GenerateLimits limits) {
    if (countTargetUnreachable(numberToHide) || makePuzzle(numberToHide, numberOfGuesses, limits) != 1)
        return reportNoPuzzle(noPuzzleStream(false), numberToHide, numberOfGuesses);
    printPuzzleLine();
    return exitOk;
}

int runGenerateBatch(int numberToHide, int numberOfGuesses, int count, GenerateLimits limits) {
    if (countTargetUnreachable(numberToHide))
        return reportNoPuzzle(noPuzzleStream(true), numberToHide, numberOfGuesses);
    Progress progress;
    startProgress(&progress, count);
    for (int made = 0; made < count; ++made) {
        const GenerateLimits bound = made == 0 ? limits : withoutGridBound(limits);
        if (makePuzzle(numberToHide, numberOfGuesses, bound) != 1) {
            clearProgress(&progress);
            return reportNoPuzzle(noPuzzleStream(true), numberToHide, numberOfGuesses);
        }
        if (progress.sharesScreen) clearProgress(&progress);
        printPuzzleLine();
        std::fputc('\n', stdout);
        if (progress.sharesScreen) std::fflush(stdout);
        showProgress(&progress, made + 1);
    }
    clearProgress(&progress);
    return exitOk;
}

int runNonet(int argc, const char* const* argv, GenerateLimits limits) {
    Settings settings;
    const int status = readOptions(argc, argv, &settings);
    if (status != exitOk || settings.answered) return status;
    // The same -s and options always give the same output; without -s every run differs.
    if (!settings.seedGiven) settings.seed = static_cast<int>(freshSeed());
    seedRandom(&threadRandom, static_cast<unsigned>(settings.seed));
    if (settings.puzzlesFromInput) return runPuzzleStream(STDIN_FILENO, settings.action);
    if (settings.puzzleGiven && settings.action == rateAction) return runRateMode();
    if (settings.puzzleGiven && settings.action == explainAction) return runExplainMode();
    if (settings.puzzleGiven) return runSolveMode();
    if (settings.levelText != nullptr || settings.symmetry != symmetryNone) return runShapedBatch(settings, limits);
    if (settings.count > 0)
        return runGenerateBatch(settings.numberToHide, settings.numberOfGuesses, settings.count, limits);
    return runGenerateMode(settings.numberToHide, settings.numberOfGuesses, limits);
}
