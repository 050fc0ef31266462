// The library behind include/nonet.h: what its files share. Every entry point checks its
// pointers and buffers, reads its puzzle, calls the subsystems and returns a status; one
// that fails leaves its message for nonet_last_message.
#pragma once

#include <cstddef>
#include <cstdint>

#include "generator/generator.h"
#include "nonet.h"

namespace api {

constexpr int cellCount = 81;

/// Keeps the calling thread's message (printf-style, no line end) and returns `status`.
nonet_status fail(nonet_status status, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// A puzzle as read: the digit each cell holds (0 none) and, when the text was a position
/// with candidates, each cell's candidates as a digit mask (bit d - 1 for digit d). A cell
/// of a position holds a digit when it has that one candidate.
struct Position {
    int values[cellCount];
    std::uint16_t candidates[cellCount];  // only with hasCandidates
    bool hasCandidates;
};

/// Reads the first `length` bytes of `text` as a puzzle or position in any form nonet reads.
/// NONET_OK, or fail(NONET_NOT_A_PUZZLE) with the message of the command line's stream
/// modes: "puzzle must have 81 characters", "character 5 is 'x', not 0-9 or '.'",
/// "character 5 is byte 0x07, not 0-9 or '.'", "position must have 729 characters",
/// "character 12 is '5', not 3, 0 or '.'".
nonet_status readPositionBytes(const char* text, std::size_t length, Position* position);

/// readPositionBytes for a C string (of which at most the first longestPuzzleText bytes are
/// read); fail(NONET_INVALID_ARGUMENT) for a NULL pointer.
nonet_status readPosition(const char* text, Position* position);

/// readPositionBytes that keeps only the digits held, into 81 values (0 an empty cell).
nonet_status readPuzzleBytes(const char* text, std::size_t length, int* grid);

/// The candidates of every cell of `position`: its own, or for a puzzle those its givens
/// leave (a given: its digit alone). None.
void candidatesOf(const Position& position, std::uint16_t* candidates);

/// Writes `candidates` as the 729 characters of a position and a NUL into `out`.
void writeCandidates(const std::uint16_t* candidates, char* out);

/// The status and message of a puzzle or position without a solution: for a position, the
/// first cell without a candidate or the first digit two cells hold in a unit is named.
nonet_status failNoSolution(const Position& position);

/// NONET_OK when `buffer` is not NULL and `size` holds a grid; else
/// fail(NONET_INVALID_ARGUMENT) with a message naming `what`, `buffer` set to "" when it has
/// room for that.
nonet_status checkGridBuffer(char* buffer, std::size_t size, const char* what);

/// Writes `grid` as 81 characters ('.' an empty cell, '1'..'9') and a NUL into `out`.
void writeGrid(const int* grid, char* out);

/// What a solution count says of a puzzle: NONET_OK for one, else fail() with the status
/// and message of none or several.
nonet_status statusOfSolutionCount(int solutions);

/// statusOfSolutionCount for `position`, whose message for none names what breaks it.
nonet_status statusOfSolutionCount(const Position& position, int solutions);

/// Counts the solutions of `position` up to `limit`, within its candidates when it has
/// them; the first into `solution`. The solver's counts (solver.h).
long countPositionSolutions(const Position& position, long limit, int* solution);

/// nonet_generator_create with the limits of the run's first puzzle chosen: the seam through
/// which tests and fuzzers reach the give-up paths quickly.
nonet_status createGenerator(const nonet_generate_options* options, GenerateLimits limits, nonet_generator** generator);

/// Reads a technique as -t gives it: its key or the name -r prints, in any case, with
/// spaces, hyphens and underscores alike, into a mask of rater techniques (a name may stand
/// for several: "Hidden Single"). NONET_OK, or fail(NONET_INVALID_ARGUMENT) with a message
/// that lists the keys, or that says why the technique is never a hardest step.
nonet_status readTechnique(const char* text, std::uint64_t* techniques);

/// "3.2", "4.5-5.2" or "6.5 and up" for `range`, into `text` (`size` bytes).
void writeRatings(TenthsRange range, char* text, std::size_t size);

}  // namespace api
