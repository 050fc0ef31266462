// Generate mode with -l or -y: the same output lines, limits and progress line as
// runGenerateBatch, the puzzles made by makeShapedPuzzle.
#include <cstdio>

#include "driver/driver.h"

namespace {

ShapeRequest requestOf(const Settings& settings) {
    ShapeRequest request;
    request.symmetry = settings.symmetry;
    request.levelAsked = settings.levelText != nullptr;
    request.level = settings.level;
    request.targetAsked = settings.numberGiven || !request.levelAsked;
    request.numberToHide = settings.numberToHide;
    request.numberOfGuesses = settings.numberOfGuesses;
    return request;
}

// No puzzle with fewer than 17 givens has one solution: a count target whose nearest
// count the orbits can make is above 64 can never be met.
bool countTargetUnreachable(const ShapeRequest& request) {
    if (!request.targetAsked || request.numberToHide > 100) return false;
    Orbits orbits;
    orbitsOf(request.symmetry, &orbits);
    return reachableCount(orbits, request.numberToHide) > 64;
}

// With -l the message names every option the puzzles had to meet along with the level:
// "-l hard" alone would not say that it is "-n 30" that no hard puzzle meets.
int reportNoPuzzle(const Settings& settings) {
    std::FILE* stream = noPuzzleStream(settings.count > 0);
    if (settings.levelText == nullptr) {
        std::fprintf(stream, "No puzzle found for -n %d -g %d -y %s\n", settings.numberToHide,
                     settings.numberOfGuesses, settings.symmetryText);
        return exitNoPuzzle;
    }
    char number[16] = "", guesses[16] = "", symmetry[32] = "";  // the symmetry is a checked name
    if (settings.numberGiven) std::snprintf(number, sizeof number, " -n %d", settings.numberToHide);
    if (settings.numberOfGuesses > 0) std::snprintf(guesses, sizeof guesses, " -g %d", settings.numberOfGuesses);
    if (settings.symmetry != symmetryNone) std::snprintf(symmetry, sizeof symmetry, " -y %s", settings.symmetryText);
    std::fprintf(stream, "No puzzle found for -l %s%s%s%s\n", settings.levelText, number, guesses, symmetry);
    return exitNoPuzzle;
}

void printPuzzleLine(const int* puzzle, const int* solution) {
    displayJsVersion(puzzle);
    std::fputs("|", stdout);
    displayJsVersion(solution);
}

}  // namespace

int runShapedBatch(const Settings& settings, GenerateLimits limits) {
    ShapeRequest request = requestOf(settings);
    if (countTargetUnreachable(request)) return reportNoPuzzle(settings);
    const int total = settings.count > 0 ? settings.count : 1;
    Progress progress;
    startProgress(&progress, total);
    for (int made = 0; made < total; ++made) {
        // The seed starts the count, so that one-puzzle runs spread over the level's shares too.
        request.ordinal = static_cast<unsigned>(settings.seed) + static_cast<std::uint64_t>(made);
        int puzzle[cellCount], solution[cellCount];
        const GenerateLimits bound = made == 0 ? limits : withoutGridBound(limits);
        if (makeShapedPuzzle(request, bound.shapedGridsPerPuzzle, puzzle, solution) != 1) {
            clearProgress(&progress);
            return reportNoPuzzle(settings);
        }
        if (progress.sharesScreen) clearProgress(&progress);
        printPuzzleLine(puzzle, solution);
        if (settings.count == 0) break;
        std::fputc('\n', stdout);
        if (progress.sharesScreen) std::fflush(stdout);
        showProgress(&progress, made + 1);
    }
    clearProgress(&progress);
    return exitOk;
}
