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
    if (action != Action::solve) {
        writeFieldsAnswer(writer, action, answer, out);
        return;
    }
    if (writer.stream && answer.line > 1) out->push_back('\n');
    if (answer.status == NONET_OK) appendBoard(answer.solution, out);
}

}  // namespace writers
