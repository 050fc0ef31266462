// Reading a puzzle from text in any of the forms nonet accepts: 81 cell characters ('0' or
// '.' an empty cell, '1'..'9' a given; anything after the 81st is ignored), a line of nonet's
// own output: 81 fields separated by ':', each empty or one digit 1..9, optionally followed
// by '|' and the solution (as generate mode prints), or by a CR, a space or a tab and
// anything after; or a line of its JSON output, whose first member is the puzzle (and may be
// followed by a position's candidates). Positions and boards laid out for people are read in
// position_text.cpp.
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

namespace {

bool isJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Skips JSON blanks from `at`, then takes `expected` there. Returns the position after it,
// or -1 when it is not there within `length`.
int expect(const char* text, int length, int at, const char* expected) {
    while (at < length && isJsonBlank(text[at])) ++at;
    for (; *expected != '\0'; ++expected, ++at)
        if (at >= length || text[at] != *expected) return -1;
    return at;
}

// Reads the member named `name` (with its quotes) at `at`, whose value is a string of
// `size` characters. Returns the position of the value's first character, or -1.
int expectStringMember(const char* text, int length, int at, const char* name, int size) {
    at = expect(text, length, at, name);
    if (at >= 0) at = expect(text, length, at, ":");
    if (at >= 0) at = expect(text, length, at, "\"");
    if (at < 0 || length - at < size + 1 || text[at + size] != '"') return -1;
    return at;
}

// Reads a "candidates" member at `at`, after a "{" or a ",".
JsonRead readCandidatesMember(const char* text, int length, int at, std::uint16_t* candidates) {
    at = expectStringMember(text, length, at, "\"candidates\"", positionLength);
    if (at < 0 || firstNonCandidateCharacter(text + at, candidates) >= 0) return JsonRead::none;
    return JsonRead::position;
}

}  // namespace

JsonRead readJsonLine(const char* text, int length, int* grid, std::uint16_t* candidates) {
    const int start = expect(text, length, 0, "{");
    if (start < 0) return JsonRead::none;
    const int at = expectStringMember(text, length, start, "\"puzzle\"", 81);
    if (at < 0) return readCandidatesMember(text, length, start, candidates);
    if (firstNonCellCharacter(text + at, grid) >= 0) return JsonRead::none;
    const int next = expect(text, length, at + 82, ",");
    if (next >= 0 && readCandidatesMember(text, length, next, candidates) == JsonRead::position)
        return JsonRead::position;
    return JsonRead::puzzle;
}
