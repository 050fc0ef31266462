// "grid": a board a person reads on a terminal or in a text file, nine rows with the blocks
// set apart, '.' an empty cell, and a blank line between grids:
//
//     . . 3 | . 2 . | 6 . .
//     9 . . | 3 . 5 | . . 1
//     . . 1 | 8 . 6 | 4 . .
//     ------+-------+------
//     . . 8 | 1 . 2 | 9 . .
//     ...
//
// Generate mode writes the puzzle, then its solution; -p the solution. Ratings and paths
// hold no grid: they are written as in nonet's own format. Which grid comes first is known
// from the puzzle's index or the line's number, so the writer keeps no state.
//
// A position is drawn first with its candidates, each cell's digits run together and every
// column as wide as its widest cell, then a blank line and the answer:
//
//     5    24 1248 | 3 9  128 | 6  7 148
//     ...
//     -------------+----------+---------
#include <string>

#include "writers/formats.h"

namespace writers {

namespace {

void appendRow(const char* grid, int row, Output* out) {
    for (int column = 0; column < 9; ++column) {
        if (column > 0) out->append(column % 3 == 0 ? " | " : " ");
        out->push_back(grid[9 * row + column]);
    }
    out->push_back('\n');
}

void appendBoard(const char* grid, Output* out) {
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6) out->append("------+-------+------\n");
        appendRow(grid, row, out);
    }
}

// The character of `place` (0..8) of `cell`'s candidates in a position's 729.
char placeOf(const std::string& candidates, int cell, int place) {
    return candidates[static_cast<std::size_t>(9 * cell + place)];
}

// Each column's width in characters: its most candidates in a cell.
void columnWidths(const std::string& candidates, int* widths) {
    for (int column = 0; column < 9; ++column) {
        widths[column] = 1;
        for (int row = 0; row < 9; ++row) {
            int count = 0;
            for (int place = 0; place < 9; ++place) count += placeOf(candidates, 9 * row + column, place) != '.';
            if (count > widths[column]) widths[column] = count;
        }
    }
}

void appendPencilRow(const std::string& candidates, int row, const int* widths, Output* out) {
    std::string line;
    for (int column = 0; column < 9; ++column) {
        if (column > 0) line.append(column % 3 == 0 ? " | " : " ");
        std::size_t written = 0;
        for (int place = 0; place < 9; ++place) {
            const char c = placeOf(candidates, 9 * row + column, place);
            if (c != '.') line.push_back(c), ++written;
        }
        line.append(static_cast<std::size_t>(widths[column]) - written, ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out->append(line);
    out->push_back('\n');
}

void appendPencilRule(const int* widths, Output* out) {
    for (int block = 0; block < 3; ++block) {
        const int* w = widths + 3 * block;
        const int inner = w[0] + w[1] + w[2] + 2;
        if (block > 0) out->push_back('+');
        out->append(static_cast<std::size_t>(inner + (block == 1 ? 2 : 1)), '-');
    }
    out->push_back('\n');
}

// A position's candidates, as above.
void appendPencilBoard(const std::string& candidates, Output* out) {
    int widths[9];
    columnWidths(candidates, widths);
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6) appendPencilRule(widths, out);
        appendPencilRow(candidates, row, widths, out);
    }
}

}  // namespace

void writeGridMade(const nonet_puzzle& made, Output* out) {
    if (made.index > 0) out->push_back('\n');
    appendBoard(made.puzzle, out);
    out->push_back('\n');
    appendBoard(made.solution, out);
}

// A stream's answers are set apart by a blank line each, so that answer k follows the
// (k-1)th blank line; a line without a solution has an empty answer (two blank lines in a
// row, or one at the start or the end).
void writeGridAnswer(const Writer& writer, Action action, const Answer& answer, Output* out) {
    if (!answer.candidates.empty()) {
        if (writer.stream && answer.line > 1) out->push_back('\n');
        appendPencilBoard(answer.candidates, out);
        if (action == Action::solve && answer.status != NONET_OK) return;
        out->push_back('\n');
        if (action == Action::solve) {
            appendBoard(answer.solution, out);
            return;
        }
    }
    if (action != Action::solve) {
        writeFieldsAnswer(writer, action, answer, out);
        return;
    }
    if (writer.stream && answer.line > 1) out->push_back('\n');
    if (answer.status == NONET_OK) appendBoard(answer.solution, out);
}

}  // namespace writers
