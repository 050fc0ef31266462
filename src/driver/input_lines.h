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
