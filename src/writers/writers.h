// How nonet writes what it makes: generated puzzles, solutions, ratings and solving paths, in
// each output format. The driver works out every result through nonet.h and hands it here in
// order; a writer appends the result's bytes to an Output, which the driver sends to standard
// output. A writer keeps no state between results, except for formats that gather a whole
// document; that state lives in the Writer.
#pragma once

#include <string>
#include <vector>

#include "nonet.h"

namespace writers {

/// The output formats. `fields` is nonet's own: a grid as 81 fields separated by ':'.
enum class Format { fields };

/// Bytes waiting for standard output.
using Output = std::string;

/// What a puzzle argument or stream line asks for: -p, -r or -e.
enum class Action { solve, rate, explain };

/// A step of a solving path, as the writers use it.
struct PathStep {
    int rating;       // tenths
    int technique;    // a nonet_technique
    std::string name, text;
    std::vector<nonet_cell_digit> placed, removed;
};

/// The answer to one puzzle of -p, -r or -e: a puzzle argument, or one line of a stream.
struct Answer {
    long long line;           // the line's number in a stream, from 1; 0 for a puzzle argument
    nonet_status status;      // NONET_OK: the puzzle has one solution and the answer below
    std::string message;      // why it has none, or is no puzzle (nonet_last_message)
    char puzzle[NONET_GRID_SIZE];    // the puzzle read ("" when it is none)
    char solution[NONET_GRID_SIZE];  // with NONET_OK
    nonet_rating rating;      // with NONET_OK, for -r and -e
    std::vector<PathStep> steps;     // with NONET_OK, for -e
};

/// Where a run's results go and what the format keeps meanwhile.
struct Writer {
    Format format;
    bool batch;    // generate mode with -c: one line per puzzle (a lone puzzle has no line end)
    bool stream;   // answers to the lines of standard input: one answer per line
};

/// A writer for a run. None.
void startWriting(Writer* writer, Format format, bool batch, bool stream);

/// True when the format shows a generated puzzle's rating, so that the driver must rate it.
bool showsRating(Format format);

/// A puzzle that generate mode made, with its rating when showsRating (else null).
void writeMade(Writer* writer, const nonet_puzzle& made, const nonet_rating* rating, Output* out);

/// The answer to a puzzle argument or stream line for `action`.
void writeAnswer(Writer* writer, Action action, const Answer& answer, Output* out);

/// Whatever the format writes after the last result. None.
void finishWriting(Writer* writer, Output* out);

}  // namespace writers
