// Generate mode with -l or -y: the same output lines, limits and progress line as
// runGenerateBatch, the puzzles made by makeShapedPuzzle.
#include <algorithm>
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
// "-l hard" alone would not say that it is "-n 30" that no hard puzzle meets. Put together
// first and written at once: standard error is unbuffered.
int reportNoPuzzle(const Settings& settings) {
    char message[160];  // the level and symmetry texts are checked names and ranges: short
    int length = 0;
    const auto append = [&message, &length](const char* format, auto... values) {
        const int room = static_cast<int>(sizeof message) - length;
        if (room > 1) length += std::min(std::snprintf(message + length, static_cast<size_t>(room), format, values...), room - 1);
    };
    if (settings.levelText == nullptr) {
        append("No puzzle found for -n %d -g %d -y %s", settings.numberToHide, settings.numberOfGuesses,
               settings.symmetryText);
    } else {
        append("No puzzle found for -l %s", settings.levelText);
        if (settings.numberGiven) append(" -n %d", settings.numberToHide);
        if (settings.numberOfGuesses > 0) append(" -g %d", settings.numberOfGuesses);
        if (settings.symmetry != symmetryNone) append(" -y %s", settings.symmetryText);
    }
    std::fprintf(noPuzzleStream(settings.count > 0), "%s\n", message);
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
        const int gridLimit = made == 0 ? limits.shapedGridsPerPuzzle : withoutGridBound(limits).shapedGridsPerPuzzle;
        if (makeShapedPuzzle(request, gridLimit, puzzle, solution) != 1) {
            clearProgress(&progress);
            return reportNoPuzzle(settings);  // after the lines made so far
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
