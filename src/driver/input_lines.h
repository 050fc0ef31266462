// Reading standard input line by line for -p -, -r - and -e -, in constant memory: input is
// read with read(2) into a fixed buffer; of each line only the first bytes are kept (enough
// for 81 cells or an own-format line), the rest is skipped however long it is.
#pragma once

#include <cstddef>

#include "api/puzzle_text.h"

/// The start of one input line: its first bytes, up to longestPuzzleText, and whether it had
/// any byte at all (a last line without a line end counts only then).
struct LineHead {
    char text[longestPuzzleText];
    int length;
    bool seen;
    long long number;  // readPuzzleText: its line number in the input, from 1
};

/// The input and where the reader stands in it.
struct InputBuffer {
    int fd;
    char bytes[1 << 16];
    std::size_t start, end;  // unread bytes: bytes[start..end)
    bool ended;              // end of input (or a read error) reached
    int readError;           // errno of a failed read, 0 when none
    // Called before every read(2) of more input, which may wait: the caller's answers so far
    // must go out first, so that a caller who writes one line and waits gets its answer.
    void (*beforeRead)(int fd, void* context);
    void* context;
};

/// Starts reading `fd`, skipping a UTF-8 byte-order mark at its very start. None.
void startInput(InputBuffer* in, int fd, void (*beforeRead)(int fd, void* context), void* context);

/// Reads the next line into `line`. Returns false when the input holds no further line.
bool readLine(InputBuffer* in, LineHead* line);

/// A board drawn over lines, as -f grid writes one: nine rows of nine cells ('.', '0' or a
/// digit, with blanks and '|' between them), with rules of '-', '+' and '|' between the
/// bands. The reader keeps the lines of a board under way, to answer each of them as a line
/// of its own when the board breaks off.
struct BoardReader {
    static constexpr int mostLines = 12;  // nine rows, two rules and the line that broke them
    LineHead pending[mostLines];          // a board's lines read so far, or lines to give back
    int pendingCount;
    int rows;             // rows of the board under way; 0: none
    int released;         // pending lines given back so far, when the board broke off
    bool afterBoard;      // the last text given was a board: blank lines after it are skipped
    long long lineNumber; // lines read
};

/// Starts reading puzzles with `reader`. None.
void startBoards(BoardReader* reader);

/// Reads the next puzzle's text into `text`: a line as readLine reads it, or a board's nine
/// rows as one text of 81 cells numbered by its first line. Blank lines right after a board
/// are skipped; the lines of a board that breaks off are given one by one. Returns false at
/// the end of the input.
bool readPuzzleText(InputBuffer* in, BoardReader* reader, LineHead* text);
