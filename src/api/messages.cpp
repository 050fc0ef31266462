// Statuses in words, the calling thread's last message, and the version.
#include <cstdarg>
#include <cstdio>

#include "api/api.h"

namespace {

// Long enough for every message the library writes (the longest lists the technique keys).
constexpr int messageSize = 1024;
// Each thread has its own buffer, so one thread's failure never overwrites another's message; it
// stays empty until a failure on that thread writes one.
thread_local char lastMessage[messageSize] = "";

}  // namespace

namespace api {

// Replaces the thread's message on every call, so only the latest failure is kept; vsnprintf cuts
// a message at messageSize - 1 characters and always ends it with a NUL. It returns `status`
// unchanged so callers can write `return fail(...)`.
nonet_status fail(nonet_status status, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(lastMessage, sizeof lastMessage, format, arguments);
    va_end(arguments);
    return status;
}

nonet_status statusOfSolutionCount(int solutions) {
    // Only 0 and 1 are singled out: any other count, 2 or a negative one alike, reports several
    // solutions.
    if (solutions == 1) return NONET_OK;
    if (solutions == 0) return fail(NONET_NO_SOLUTION, "puzzle has no solution");
    return fail(NONET_SEVERAL_SOLUTIONS, "puzzle has more than one solution");
}

}  // namespace api

extern "C" {

// A status outside the listed cases leaves the switch and gets "unknown status".
NONET_API const char* nonet_status_text(nonet_status status) {
    switch (status) {
        case NONET_OK: return "ok";
        case NONET_NO_SOLUTION: return "no solution";
        case NONET_SEVERAL_SOLUTIONS: return "several solutions";
        case NONET_NOT_A_PUZZLE: return "not a puzzle";
        case NONET_INVALID_ARGUMENT: return "invalid argument";
        case NONET_NO_PUZZLE_FOUND: return "no puzzle found";
        case NONET_WRONG_DIGITS: return "wrong digits";
        case NONET_SOLVED: return "solved";
        case NONET_OUT_OF_MEMORY: return "out of memory";
        case NONET_NO_STEP_FOUND: return "no step found";
    }
    return "unknown status";
}

// The pointer is to the thread's own buffer, whose text the next failure on that thread replaces.
NONET_API const char* nonet_last_message(void) { return lastMessage; }

NONET_API const char* nonet_version(void) { return NONET_VERSION; }

}  // extern "C"
