// Puzzles from standard input (-p -, -r -, -e -): one puzzle per line, one answer per input
// line, in order, in constant memory. Input is read with read(2) into a fixed buffer; of
// each line only the first bytes are kept (enough for 81 cells or an own-format line), the
// rest is skipped however long it is.
// Standard output is flushed before every read that may wait, so a caller that writes one
// line and waits for its answer gets it, while a file is answered in large writes.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "driver/driver.h"

namespace {

// The start of one input line: its first bytes, up to longestFieldLine, and whether it had
// any byte at all (a last line without a line end counts only then).
struct LineHead {
    char text[longestFieldLine];
    int length;
    bool seen;
};

// The input and where the reader stands in it.
struct InputBuffer {
    int fd;
    char bytes[1 << 16];
    size_t start, end;  // unread bytes: bytes[start..end)
    bool ended;         // end of input (or a read error) reached
    int readError;      // errno of a failed read, 0 when none
};

// Refills the buffer when it is empty. Returns false at the end of input or on an error.
bool refill(InputBuffer* in) {
    if (in->start < in->end) return true;
    if (in->ended) return false;
    std::fflush(stdout);  // the answers so far go out before we may wait for more input
    for (;;) {
        const ssize_t n = read(in->fd, in->bytes, sizeof in->bytes);
        if (n > 0) {
            in->start = 0;
            in->end = static_cast<size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        in->readError = n < 0 ? errno : 0;
        in->ended = true;
        return false;
    }
}

// Skips a UTF-8 byte-order mark at the very start of the input (files saved by some editors
// begin with one), so that the first line is read as the puzzle it is. Reads until the
// buffer holds the mark's length or bytes that cannot begin it: a caller who writes a short
// first line and waits for its answer is never kept waiting for more.
void skipByteOrderMark(InputBuffer* in) {
    static constexpr char mark[] = "\xEF\xBB\xBF";
    constexpr size_t markLength = sizeof mark - 1;
    if (!refill(in)) return;
    while (in->end < markLength && std::memcmp(in->bytes, mark, in->end) == 0 && !in->ended) {
        const ssize_t n = read(in->fd, in->bytes + in->end, markLength - in->end);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            in->readError = n < 0 ? errno : 0;
            in->ended = true;
            break;
        }
        in->end += static_cast<size_t>(n);
    }
    if (in->end >= markLength && std::memcmp(in->bytes, mark, markLength) == 0) in->start = markLength;
}

// Reads the next line into `line`. Returns false when the input holds no further line.
bool readLine(InputBuffer* in, LineHead* line) {
    line->length = 0;
    line->seen = false;
    while (refill(in)) {
        const char* from = in->bytes + in->start;
        const size_t available = in->end - in->start;
        const void* newline = std::memchr(from, '\n', available);
        const size_t taken = newline != nullptr ? static_cast<size_t>(static_cast<const char*>(newline) - from)
                                                : available;
        const size_t kept = std::min(taken, static_cast<size_t>(longestFieldLine - line->length));
        std::memcpy(line->text + line->length, from, kept);
        line->length += static_cast<int>(kept);
        line->seen = true;
        in->start += taken;
        if (newline != nullptr) {
            ++in->start;  // past the line end
            return true;
        }
    }
    return line->seen;
}

void reportBadCharacter(long long lineNumber, int position, char c) {
    if (c >= 0x20 && c < 0x7f)
        std::fprintf(stderr, "Line %lld: character %d is '%c', not 0-9 or '.'\n", lineNumber, position + 1, c);
    else
        std::fprintf(stderr, "Line %lld: character %d is byte 0x%02x, not 0-9 or '.'\n", lineNumber, position + 1,
                     static_cast<unsigned char>(c));
}

// Answers one line: what `action` gives when it holds a puzzle, then the line end.
// Returns false, after a message on standard error, when the line is not a puzzle.
bool answerLine(const LineHead& line, long long lineNumber, PuzzleAction action) {
    bool isPuzzle = false;
    int grid[cellCount];
    if (line.length < cellCount) {
        std::fprintf(stderr, "Line %lld: puzzle must have 81 characters\n", lineNumber);
    } else if (const int bad = firstNonCellCharacter(line.text, grid);
               bad >= 0 && !readFieldLine(line.text, line.length, grid)) {
        reportBadCharacter(lineNumber, bad, line.text[bad]);
    } else {
        isPuzzle = true;
        writeAnswer(action, grid);
    }
    std::fputc('\n', stdout);
    return isPuzzle;
}

}  // namespace

int runPuzzleStream(int inputFd, PuzzleAction action) {
    InputBuffer input;  // 64 KiB on the stack, for the length of the run
    input.fd = inputFd;
    input.start = input.end = 0;
    input.ended = false;
    input.readError = 0;
    bool allPuzzles = true;
    long long lineNumber = 0;
    LineHead line;
    skipByteOrderMark(&input);
    while (readLine(&input, &line)) allPuzzles = answerLine(line, ++lineNumber, action) && allPuzzles;
    if (input.readError != 0) {
        std::fprintf(stderr, "Cannot read standard input: %s\n", std::strerror(input.readError));
        return exitBadInput;
    }
    return allPuzzles ? exitOk : exitBadInput;
}
