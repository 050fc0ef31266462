// Reading a puzzle from text in either of the two forms nonet accepts: 81 cell characters
// ('0' or '.' an empty cell, '1'..'9' a given; anything after the 81st is ignored), or a
// line of nonet's own output: 81 fields separated by ':', each empty or one digit 1..9,
// optionally followed by '|' and the solution (as generate mode prints), or by a CR, a
// space or a tab and anything after.
#include "api/puzzle_text.h"

namespace {

bool isGivenDigit(char c) { return c >= '1' && c <= '9'; }

// Whether `c` may follow the 81st field of an own-format line.
bool endsFieldLine(char c) { return c == '|' || c == '\r' || c == ' ' || c == '\t'; }

}  // namespace

// The value of each cell is chosen without a branch: whether a cell is empty or a given
// is as random as the puzzle, and mispredicting it was a tenth of rating an easy puzzle.
int firstNonCellCharacter(const char* text, int* grid) {
    for (int cell = 0; cell < 81; ++cell) {
        const char c = text[cell];
        const unsigned digit = static_cast<unsigned>(c - '0');
        const bool isDigit = digit <= 9;
        grid[cell] = isDigit ? static_cast<int>(digit) : 0;
        if (!isDigit && c != '.') return cell;
    }
    return -1;
}

bool readFieldLine(const char* text, int length, int* grid) {
    int at = 0;
    for (int cell = 0; cell < 81; ++cell) {
        grid[cell] = 0;
        if (at < length && isGivenDigit(text[at])) grid[cell] = text[at++] - '0';
        if (cell == 80) break;
        if (at >= length || text[at] != ':') return false;
        ++at;
    }
    return at == length || endsFieldLine(text[at]);
}
