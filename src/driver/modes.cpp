// A whole run: the options, then one mode.
#include <unistd.h>

#include <cstdio>

#include "driver/driver.h"

// Copies whatever the writer collected into stdout's stdio buffer and empties the Output, so the
// same Output is reused for the next answer; an empty one makes no call.
void emit(writers::Output* out) {
    if (out->empty()) return;
    std::fwrite(out->data(), 1, out->size(), stdout);
    out->clear();
}

int runNonet(int argc, const char* const* argv, GenerateLimits limits) {
    Settings settings;
    const int status = readOptions(argc, argv, &settings);
    // Help and version have already printed their answer, so the run ends with the status
    // readOptions returned.
    if (status != exitOk || settings.answered) return status;
    if (writers::isBinary(settings.format) && isatty(STDOUT_FILENO) == 1) {
        std::fprintf(stderr, "PDF is binary: send standard output to a file (nonet -f pdf > puzzles.pdf)\n");
        return exitUsage;
    }
    if (settings.puzzlesFromInput)
        return runPuzzleStream(STDIN_FILENO, settings.action, settings.jobs, settings.format);
    if (settings.puzzleGiven) return runOnePuzzle(settings);
    return runGenerate(settings, limits);
}
