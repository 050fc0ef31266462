// The library behind include/nonet.h: what its files share. Every entry point checks its
// pointers and buffers, reads its puzzle, calls the subsystems and returns a status; one
// that fails leaves its message for nonet_last_message.
#pragma once

#include <cstddef>

#include "generator/generator.h"
#include "nonet.h"

namespace api {

constexpr int cellCount = 81;

/// Keeps the calling thread's message (printf-style, no line end) and returns `status`.
nonet_status fail(nonet_status status, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Reads the first `length` bytes of `text` as a puzzle in any form nonet reads into 81
/// values (0 an empty cell). NONET_OK, or fail(NONET_NOT_A_PUZZLE) with the message of the
/// command line's stream modes: "puzzle must have 81 characters", "character 5 is 'x', not
/// 0-9 or '.'", "character 5 is byte 0x07, not 0-9 or '.'".
nonet_status readPuzzleBytes(const char* text, std::size_t length, int* grid);

/// readPuzzleBytes for a C string (of which at most the first 162 bytes are read);
/// fail(NONET_INVALID_ARGUMENT) for a NULL pointer.
nonet_status readPuzzle(const char* text, int* grid);

/// NONET_OK when `buffer` is not NULL and `size` holds a grid; else
/// fail(NONET_INVALID_ARGUMENT) with a message naming `what`, `buffer` set to "" when it has
/// room for that.
nonet_status checkGridBuffer(char* buffer, std::size_t size, const char* what);

/// Writes `grid` as 81 characters ('.' an empty cell, '1'..'9') and a NUL into `out`.
void writeGrid(const int* grid, char* out);

/// What a solution count says of a puzzle: NONET_OK for one, else fail() with the status
/// and message of none or several.
nonet_status statusOfSolutionCount(int solutions);

/// nonet_generator_create with the limits of the run's first puzzle chosen: the seam through
/// which tests and fuzzers reach the give-up paths quickly.
nonet_status createGenerator(const nonet_generate_options* options, GenerateLimits limits, nonet_generator** generator);

}  // namespace api
