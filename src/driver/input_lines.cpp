// Reading standard input line by line (see input_lines.h).
#include "driver/input_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Refills the buffer when it is empty. Returns false at the end of input or on an error.
bool refill(InputBuffer* in) {
    if (in->start < in->end) return true;
    if (in->ended) return false;
    in->beforeRead(in->fd, in->context);  // the answers so far go out before we may wait for more input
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

}  // namespace

void startInput(InputBuffer* in, int fd, void (*beforeRead)(int fd, void* context), void* context) {
    in->fd = fd;
    in->start = in->end = 0;
    in->ended = false;
    in->readError = 0;
    in->beforeRead = beforeRead;
    in->context = context;
    skipByteOrderMark(in);
}

// Reads the next line into `line`. Returns false when the input holds no further line.
bool readLine(InputBuffer* in, LineHead* line) {
    line->length = 0;
    line->seen = false;
    while (refill(in)) {
        const char* from = in->bytes + in->start;
        const size_t available = in->end - in->start;
        const void* newline = std::memchr(from, '\n', available);
        const size_t taken =
            newline != nullptr ? static_cast<size_t>(static_cast<const char*>(newline) - from) : available;
        const size_t kept = std::min(taken, static_cast<size_t>(longestPuzzleText - line->length));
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

