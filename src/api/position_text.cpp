// Reading a player's position with candidates (729 characters, nine places per cell: the
// digit of the place where it is a candidate, '.' or '0' where it is not), and text laid out
// for people: a line of cells with spaces, or a board of nine rows with separators.
#include "api/puzzle_text.h"

namespace {

bool isCellCharacter(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// Characters a board drawn for people puts between cells.
bool isLayoutCharacter(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '|' || c == '-' || c == '+';
}

// The mask `c` gives at place `place` (0..8) of a cell: the place's digit bit, 0 for '.' or
// '0'; -1 when `c` is neither.
int candidateBit(char c, int place) {
    if (c == '.' || c == '0') return 0;
    return c == '1' + place ? 1 << place : -1;
}

}  // namespace

int cellRunLength(const char* text, int length, int limit) {
    const int end = length < limit ? length : limit;
    int run = 0;
    while (run < end && isCellCharacter(text[run])) ++run;
    return run;
}

int firstNonCandidateCharacter(const char* text, std::uint16_t* candidates) {
    for (int cell = 0; cell < 81; ++cell) {
        unsigned mask = 0;
        for (int place = 0; place < 9; ++place) {
            const int bit = candidateBit(text[9 * cell + place], place);
            if (bit < 0) return 9 * cell + place;
            mask |= static_cast<unsigned>(bit);
        }
        candidates[cell] = static_cast<std::uint16_t>(mask);
    }
    return -1;
}

LooseRead readLooseCells(const char* text, int length, int* grid, std::uint16_t* candidates) {
    char cells[positionLength];
    int count = 0;
    for (int at = 0; at < length; ++at) {
        const char c = text[at];
        if (isLayoutCharacter(c)) continue;
        if (!isCellCharacter(c) || count == positionLength) return LooseRead::none;
        cells[count++] = c;
    }
    if (count == 81) return firstNonCellCharacter(cells, grid) < 0 ? LooseRead::puzzle : LooseRead::none;
    if (count == positionLength && firstNonCandidateCharacter(cells, candidates) < 0)
        return LooseRead::position;
    return LooseRead::none;
}
