// How nonet writes what it makes: generated puzzles, solutions, ratings and solving paths, in
// each output format. The driver works out every result through nonet.h and hands it here in
// order, on one thread; a writer appends the result's bytes to an Output, which the driver
// sends to standard output. The text formats keep no state between results, so that their
// memory stays constant however many results a run has; the document formats (pdf) keep
// theirs behind the Writer.
#pragma once

#include <string>
#include <vector>

#include "nonet.h"

namespace writers {

/// The output formats (-f). `fields` is nonet's own and the default: a grid as 81 fields
/// separated by ':'. `line81` is "81": a grid as 81 characters, '.' an empty cell. `pdf`
/// lays out A4 pages, `pdfLetter` US Letter ones.
enum class Format { fields, line81, grid, json, pdf, pdfLetter, svg };

/// The format named `name` (in any case): "fields", "81", "grid", "json", "pdf" (A4),
/// "pdf-letter" or "svg". Returns false when it names none.
bool formatNamed(const char* name, Format* format);

/// The names formatNamed takes, for messages: "fields, 81, grid, json, pdf, pdf-letter or svg".
extern const char* const formatList;

/// True for the formats whose bytes are no text (pdf): a terminal cannot show them.
bool isBinary(Format format);

/// True when standard output must hold nothing but the format's data: a run of one puzzle
/// that finds none then writes its message on standard error (nonet's own format has always
/// written it on standard output).
bool dataOnly(Format format);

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
    char puzzle[NONET_GRID_SIZE];    // the puzzle read, when needsPuzzle ("" when it is none); a
                                     // position's held digits
    std::string candidates;          // a position's 729 characters, when showsCandidates and the
                                     // text was a position; else empty
    char solution[NONET_GRID_SIZE];  // with NONET_OK, for -p, and for -r and -e when needsSolution
    nonet_rating rating;      // with NONET_OK, for -r and -e
    std::vector<PathStep> steps;     // with NONET_OK, for -e
};

struct PdfDocument;  // pdf.cpp

/// Where a run's results go and what the format keeps meanwhile.
struct Writer {
    Format format;
    bool batch;    // generate mode with -c: one line per puzzle (a lone puzzle has no line end)
    bool stream;   // answers to the lines of standard input: one answer per line
    PdfDocument* pdf;  // the pdf document under way; null until its first puzzle
};

/// A writer for a run. None.
void startWriting(Writer* writer, Format format, bool batch, bool stream);

/// True when the format shows a generated puzzle's rating (json, svg, pdf), so that the
/// driver must rate it.
bool showsRating(Format format);

/// True when the format shows the solution of a puzzle it rates or explains, so that the
/// driver must solve it too.
bool needsSolution(Format format, Action action);

/// True when the format shows the puzzle of an answer (Answer::puzzle), so that the driver
/// must read it out.
bool needsPuzzle(Format format);

/// True when the format shows a position's candidates (Answer::candidates), so that the
/// driver must read them out of a position.
bool showsCandidates(Format format);

/// A puzzle that generate mode made, with its rating when showsRating (else null).
void writeMade(Writer* writer, const nonet_puzzle& made, const nonet_rating* rating, Output* out);

/// The answer to a puzzle argument or stream line for `action`.
void writeAnswer(Writer* writer, Action action, const Answer& answer, Output* out);

/// Whatever the format writes after the last result (the pdf's solution pages and its end),
/// and the end of the writer's state. None.
void finishWriting(Writer* writer, Output* out);

}  // namespace writers
