// Reading boards drawn over several lines (see BoardReader in input_lines.h), so that what
// -f grid writes reads back: each board is one puzzle, the blank line after it nothing.
#include <cstring>

#include "driver/input_lines.h"

namespace {

enum class LineKind { row, rule, blank, other };

bool isCell(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// What a line is to a board: a row holds nine cells and nothing but blanks and '|' beside
// them; a rule holds '-' and nothing but '+', '|' and blanks beside. A puzzle line is told
// apart by its tenth cell, so that the lines of -p - cost a few comparisons here.
LineKind kindOf(const LineHead& line) {
    int cells = 0, dashes = 0;
    for (int at = 0; at < line.length; ++at) {
        const char c = line.text[at];
        if (isCell(c)) {
            if (++cells > 9) return LineKind::other;
        } else if (c == '-') {
            ++dashes;
        } else if (c != ' ' && c != '\t' && c != '\r' && c != '|' && c != '+') {
            return LineKind::other;
        }
    }
    if (cells == 9 && dashes == 0) return LineKind::row;
    if (cells == 0 && dashes > 0) return LineKind::rule;
    if (cells == 0 && dashes == 0) return LineKind::blank;
    return LineKind::other;
}

// The board's 81 cells, from its pending rows, into `text`.
void joinRows(const BoardReader& reader, LineHead* text) {
    text->length = 0;
    text->seen = true;
    text->number = reader.pending[0].number;
    for (int k = 0; k < reader.pendingCount; ++k) {
        const LineHead& line = reader.pending[k];
        for (int at = 0; at < line.length; ++at)
            if (isCell(line.text[at])) text->text[text->length++] = line.text[at];
    }
}

// Takes the pending lines back to give them one by one: the board broke off.
void breakBoard(BoardReader* reader) {
    reader->rows = 0;
    reader->released = 0;
}

}  // namespace

void startBoards(BoardReader* reader) {
    reader->pendingCount = 0;
    reader->rows = 0;
    reader->released = 0;
    reader->afterBoard = false;
    reader->lineNumber = 0;
}

bool readPuzzleText(InputBuffer* in, BoardReader* reader, LineHead* text) {
    for (;;) {
        if (reader->rows == 0 && reader->released < reader->pendingCount) {
            *text = reader->pending[reader->released++];
            if (reader->released == reader->pendingCount) reader->pendingCount = reader->released = 0;
            return true;
        }
        // Outside a board a line is read where the caller wants it: most lines are no rows.
        LineHead& line = reader->rows == 0 ? *text : reader->pending[reader->pendingCount];
        if (!readLine(in, &line)) {
            if (reader->rows == 0) return false;
            breakBoard(reader);
            continue;
        }
        line.number = ++reader->lineNumber;
        const LineKind kind = kindOf(line);
        if (reader->rows > 0) {
            ++reader->pendingCount;
            if (kind == LineKind::row && ++reader->rows == 9) {
                joinRows(*reader, text);
                reader->rows = reader->pendingCount = 0;
                reader->afterBoard = true;
                return true;
            }
            const bool ruleDue = (reader->rows == 3 || reader->rows == 6) &&
                                 kindOf(reader->pending[reader->pendingCount - 2]) == LineKind::row;
            if (kind == LineKind::row || (kind == LineKind::rule && ruleDue)) continue;
            breakBoard(reader);
            continue;
        }
        if (kind == LineKind::blank && reader->afterBoard) continue;
        reader->afterBoard = false;
        if (kind == LineKind::row) {
            reader->pending[0] = line;
            reader->rows = 1;
            reader->pendingCount = 1;
            continue;
        }
        return true;
    }
}
