// Reading puzzles, solving and counting solutions.
#include <bit>
#include <cstring>

#include "api/api.h"
#include "api/puzzle_text.h"
#include "solver/solver.h"

namespace {

// A cell character is a digit 0-9 or '.', and firstNonCellCharacter reads a run of them.
bool isCellCharacter(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// A cell of a position holds a digit when it has that one candidate.
void holdSingles(api::Position* position) {
    // Set first, so the position counts as one with candidates even when no cell is a single.
    position->hasCandidates = true;
    for (int cell = 0; cell < api::cellCount; ++cell) {
        const unsigned mask = position->candidates[cell];
        // A mask with exactly one bit set becomes that digit: 0b1000 has countr_zero 3, so the
        // digit is 4. A mask of zero or with several bits leaves the cell empty.
        position->values[cell] = (mask & (mask - 1)) == 0 && mask != 0 ? std::countr_zero(mask) + 1 : 0;
    }
}

nonet_status failCharacter(const char* text, int bad) {
    const char c = text[bad];
    // Printable ASCII is quoted as a character; any other byte is shown in hex. The position given
    // is 1-based.
    if (c >= 0x20 && c < 0x7f)
        return api::fail(NONET_NOT_A_PUZZLE, "character %d is '%c', not 0-9 or '.'", bad + 1, c);
    return api::fail(NONET_NOT_A_PUZZLE, "character %d is byte 0x%02x, not 0-9 or '.'", bad + 1,
                     static_cast<unsigned char>(c));
}

// A text whose first 81 characters are cells and whose run of cell characters goes on: up
// to 162 of them it is a puzzle with something after it (a solution, as before positions
// were read); a longer run must be a position.
nonet_status readLongRun(const char* text, std::size_t length, api::Position* position) {
    const int limit = positionLength + 1;
    // The run is measured over at most positionLength + 1 characters, so a run longer than a
    // position still shows as too long instead of matching.
    const int run = cellRunLength(
        text, length < static_cast<std::size_t>(limit) ? static_cast<int>(length) : limit, limit);
    // A run no longer than a field line keeps the 81 digits already read and ignores what follows.
    if (run <= longestFieldLine) return NONET_OK;
    if (run != positionLength) return api::fail(NONET_NOT_A_PUZZLE, "position must have 729 characters");
    // Here character k must be its own place digit, k % 9 + 1, or 0 or '.'; for example, character
    // 11 (index 10) may only be 2, 0 or '.'.
    const int bad = firstNonCandidateCharacter(text, position->candidates);
    if (bad >= 0)
        return api::fail(NONET_NOT_A_PUZZLE, "character %d is '%c', not %d, 0 or '.'", bad + 1, text[bad],
                         bad % 9 + 1);
    holdSingles(position);
    return NONET_OK;
}

// The forms other than 81 cell characters and a position: nonet's own line, its JSON line,
// and text laid out for people. Returns false when the text is none of them.
bool readOtherForms(const char* text, std::size_t length, api::Position* position) {
    // The head is capped at longestPuzzleText, and a field line is tried on no more than
    // longestFieldLine of it.
    const int head =
        length < static_cast<std::size_t>(longestPuzzleText) ? static_cast<int>(length) : longestPuzzleText;
    // The forms are tried in a fixed order: field line, then JSON, then loose layout. The first
    // one that reads wins.
    if (readFieldLine(text, head < longestFieldLine ? head : longestFieldLine, position->values)) return true;
    switch (readJsonLine(text, head, position->values, position->candidates)) {
        case JsonRead::puzzle:
            return true;
        case JsonRead::position:
            // A position read from JSON has its singles copied into values, so values and
            // candidates agree.
            holdSingles(position);
            return true;
        case JsonRead::none:
            break;
    }
    switch (readLooseCells(text, head, position->values, position->candidates)) {
        case LooseRead::puzzle:
            return true;
        case LooseRead::position:
            holdSingles(position);
            return true;
        case LooseRead::none:
            break;
    }
    return false;
}

// The cells of unit `unit` (0..8 rows, 9..17 columns, 18..26 blocks), in order.
int unitCell(int unit, int k) {
    // For example, unit 22 is block 4, and its k = 4 gives 27 + 3 + 9 + 1 = 40, the centre cell
    // r5c5.
    if (unit < 9) return 9 * unit + k;
    if (unit < 18) return 9 * k + unit - 9;
    const int block = unit - 18;
    return 27 * (block / 3) + 3 * (block % 3) + 9 * (k / 3) + k % 3;
}

}  // namespace

namespace api {

nonet_status readPositionBytes(const char* text, std::size_t length, Position* position) {
    // Cleared first, so a plain puzzle never keeps a flag from an earlier read into the same
    // Position.
    position->hasCandidates = false;
    if (length < static_cast<std::size_t>(cellCount))
        return fail(NONET_NOT_A_PUZZLE, "puzzle must have 81 characters");
    const int bad = firstNonCellCharacter(text, position->values);
    if (bad < 0) {
        // Exactly 81 cell characters, or 81 followed by something else, is a plain puzzle; the
        // trailing text is not read.
        if (length == static_cast<std::size_t>(cellCount) || !isCellCharacter(text[cellCount]))
            return NONET_OK;
        return readLongRun(text, length, position);
    }
    // The character error is reported only when no other form fits, and it names the first bad
    // character of the 81-cell reading.
    if (readOtherForms(text, length, position)) return NONET_OK;
    return failCharacter(text, bad);
}

nonet_status readPosition(const char* text, Position* position) {
    if (text == nullptr) return fail(NONET_INVALID_ARGUMENT, "puzzle is NULL");
    // Only the first longestPuzzleText bytes are ever looked at.
    return readPositionBytes(text, strnlen(text, longestPuzzleText), position);
}

nonet_status readPuzzleBytes(const char* text, std::size_t length, int* grid) {
    Position position;
    const nonet_status status = readPositionBytes(text, length, &position);
    // Only the digits are passed on; the status is returned as it came.
    std::memcpy(grid, position.values, sizeof position.values);
    return status;
}

void candidatesOf(const Position& position, std::uint16_t* candidates) {
    if (position.hasCandidates) {
        std::memcpy(candidates, position.candidates, sizeof position.candidates);
        return;
    }
    // One digit mask for each of the 27 units, in unitCell's numbering.
    unsigned held[27] = {};
    for (int unit = 0; unit < 27; ++unit)
        for (int k = 0; k < 9; ++k) {
            const int digit = position.values[unitCell(unit, k)];
            if (digit >= 1 && digit <= 9) held[unit] |= 1u << (digit - 1);
        }
    for (int cell = 0; cell < cellCount; ++cell) {
        const int digit = position.values[cell];
        const unsigned peers =
            held[cell / 9] | held[9 + cell % 9] | held[18 + 3 * (cell / 27) + cell % 9 / 3];
        candidates[cell] = static_cast<std::uint16_t>(digit != 0 ? 1u << (digit - 1) : 0x1FFu & ~peers);
    }
}

void writeCandidates(const std::uint16_t* candidates, char* out) {
    for (int cell = 0; cell < cellCount; ++cell)
        for (int place = 0; place < 9; ++place)
            out[9 * cell + place] = (candidates[cell] >> place) & 1u ? static_cast<char>('1' + place) : '.';
    out[positionLength] = '\0';
}

nonet_status failNoSolution(const Position& position) {
    // Without candidates there is no detail to give.
    if (!position.hasCandidates) return fail(NONET_NO_SOLUTION, "puzzle has no solution");
    // The first cell with no candidate left is reported ahead of any repeated digit.
    for (int cell = 0; cell < cellCount; ++cell)
        if (position.candidates[cell] == 0)
            return fail(NONET_NO_SOLUTION, "puzzle has no solution: r%dc%d has no candidate", cell / 9 + 1,
                        cell % 9 + 1);
    for (int unit = 0; unit < 27; ++unit)
        for (int a = 0; a < 9; ++a)
            for (int b = a + 1; b < 9; ++b) {
                const int first = unitCell(unit, a), second = unitCell(unit, b);
                // Two cells of one unit holding the same digit are reported by the first such
                // pair, in unit order.
                if (position.values[first] == 0 || position.values[first] != position.values[second])
                    continue;
                return fail(NONET_NO_SOLUTION, "puzzle has no solution: r%dc%d and r%dc%d both hold %d",
                            first / 9 + 1, first % 9 + 1, second / 9 + 1, second % 9 + 1,
                            position.values[first]);
            }
    return fail(NONET_NO_SOLUTION, "puzzle has no solution");
}

nonet_status statusOfSolutionCount(const Position& position, int solutions) {
    // Zero solutions gets the detailed message; other counts are handed to the overload that takes
    // only a count.
    return solutions == 0 ? failNoSolution(position) : statusOfSolutionCount(solutions);
}

long countPositionSolutions(const Position& position, long limit, int* solution) {
    if (position.hasCandidates) return countSolutionsWithin(position.candidates, limit, solution);
    return countSolutions(position.values, limit, solution);
}

nonet_status checkGridBuffer(char* buffer, std::size_t size, const char* what) {
    if (buffer == nullptr) return fail(NONET_INVALID_ARGUMENT, "%s is NULL", what);
    // Too small a buffer still gets an empty string when it has any room at all, and the error
    // gives the size needed.
    if (size >= NONET_GRID_SIZE) return NONET_OK;
    if (size > 0) buffer[0] = '\0';  // no grid fits, but an empty text does
    return fail(NONET_INVALID_ARGUMENT, "%s needs %d bytes, not %zu", what, NONET_GRID_SIZE, size);
}

void writeGrid(const int* grid, char* out) {
    for (int cell = 0; cell < cellCount; ++cell)
        out[cell] = grid[cell] == 0 ? '.' : static_cast<char>('0' + grid[cell]);
    out[cellCount] = '\0';
}

}  // namespace api

extern "C" {

NONET_API nonet_status nonet_read_puzzle(const char* text, size_t length, char* grid, size_t grid_size) {
    // A NULL text is checked before the buffer, so `grid` is not touched in that case.
    if (text == nullptr) return api::fail(NONET_INVALID_ARGUMENT, "puzzle is NULL");
    if (const nonet_status status = api::checkGridBuffer(grid, grid_size, "grid"); status != NONET_OK) return status;
    int values[api::cellCount];
    const nonet_status status = api::readPuzzleBytes(text, length, values);
    if (status != NONET_OK) {
        // On failure the grid is an empty string, never a partial reading.
        grid[0] = '\0';
        return status;
    }
    api::writeGrid(values, grid);
    return NONET_OK;
}

NONET_API nonet_status nonet_read_position(const char* text, size_t length, char* position,
                                           size_t position_size, int* has_candidates) {
    if (text == nullptr) return api::fail(NONET_INVALID_ARGUMENT, "puzzle is NULL");
    if (position == nullptr) return api::fail(NONET_INVALID_ARGUMENT, "position is NULL");
    if (position_size < NONET_POSITION_SIZE)
        return api::fail(NONET_INVALID_ARGUMENT, "position needs %d bytes, not %zu", NONET_POSITION_SIZE,
                         position_size);
    // Emptied before reading, so any failure after the size check leaves an empty string.
    position[0] = '\0';
    api::Position read;
    if (const nonet_status status = api::readPositionBytes(text, length, &read); status != NONET_OK)
        return status;
    std::uint16_t candidates[api::cellCount];
    // The output is always in candidate form; a plain puzzle gets the candidates its digits leave.
    api::candidatesOf(read, candidates);
    api::writeCandidates(candidates, position);
    // has_candidates is optional, and it says whether the text itself gave candidates.
    if (has_candidates != nullptr) *has_candidates = read.hasCandidates ? 1 : 0;
    return NONET_OK;
}

NONET_API nonet_status nonet_solve(const char* puzzle, char* solution, size_t solution_size) {
    // The buffer is checked before the puzzle, so a NULL puzzle still leaves an empty solution.
    if (const nonet_status status = api::checkGridBuffer(solution, solution_size, "solution"); status != NONET_OK)
        return status;
    solution[0] = '\0';
    api::Position position;
    int solved[api::cellCount];
    if (const nonet_status status = api::readPosition(puzzle, &position); status != NONET_OK) return status;
    // The count returned decides the status, and the grid is written only when that status is
    // NONET_OK.
    const int solutions = position.hasCandidates ? solveExactlyWithin(position.candidates, solved)
                                                 : solveExactly(position.values, solved);
    const nonet_status status = api::statusOfSolutionCount(position, solutions);
    if (status == NONET_OK) api::writeGrid(solved, solution);
    return status;
}

NONET_API nonet_status nonet_count(const char* puzzle, long limit, long* count) {
    if (count == nullptr) return api::fail(NONET_INVALID_ARGUMENT, "count is NULL");
    // A limit below 1 is refused before the puzzle is read, and `count` is written only on
    // success.
    if (limit < 1) return api::fail(NONET_INVALID_ARGUMENT, "limit must be at least 1, not %ld", limit);
    api::Position position;
    int first[api::cellCount];
    if (const nonet_status status = api::readPosition(puzzle, &position); status != NONET_OK) return status;
    *count = api::countPositionSolutions(position, limit, first);
    return NONET_OK;
}

}  // extern "C"
