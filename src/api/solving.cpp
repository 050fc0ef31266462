// Reading puzzles, solving and counting solutions.
#include <cstring>

#include "api/api.h"
#include "api/puzzle_text.h"
#include "solver/solver.h"

namespace api {

nonet_status readPuzzleBytes(const char* text, std::size_t length, int* grid) {
    if (length < static_cast<std::size_t>(cellCount)) return fail(NONET_NOT_A_PUZZLE, "puzzle must have 81 characters");
    const int bad = firstNonCellCharacter(text, grid);
    if (bad < 0) return NONET_OK;
    const int fieldLength = length < longestFieldLine ? static_cast<int>(length) : longestFieldLine;
    if (readFieldLine(text, fieldLength, grid) || readJsonLine(text, fieldLength, grid)) return NONET_OK;
    const char c = text[bad];
    if (c >= 0x20 && c < 0x7f) return fail(NONET_NOT_A_PUZZLE, "character %d is '%c', not 0-9 or '.'", bad + 1, c);
    return fail(NONET_NOT_A_PUZZLE, "character %d is byte 0x%02x, not 0-9 or '.'", bad + 1,
                static_cast<unsigned char>(c));
}

nonet_status readPuzzle(const char* text, int* grid) {
    if (text == nullptr) return fail(NONET_INVALID_ARGUMENT, "puzzle is NULL");
    return readPuzzleBytes(text, strnlen(text, longestFieldLine), grid);
}

nonet_status checkGridBuffer(char* buffer, std::size_t size, const char* what) {
    if (buffer == nullptr) return fail(NONET_INVALID_ARGUMENT, "%s is NULL", what);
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
    if (text == nullptr) return api::fail(NONET_INVALID_ARGUMENT, "puzzle is NULL");
    if (const nonet_status status = api::checkGridBuffer(grid, grid_size, "grid"); status != NONET_OK) return status;
    int values[api::cellCount];
    const nonet_status status = api::readPuzzleBytes(text, length, values);
    if (status != NONET_OK) {
        grid[0] = '\0';
        return status;
    }
    api::writeGrid(values, grid);
    return NONET_OK;
}

NONET_API nonet_status nonet_solve(const char* puzzle, char* solution, size_t solution_size) {
    if (const nonet_status status = api::checkGridBuffer(solution, solution_size, "solution"); status != NONET_OK)
        return status;
    solution[0] = '\0';
    int grid[api::cellCount], solved[api::cellCount];
    if (const nonet_status status = api::readPuzzle(puzzle, grid); status != NONET_OK) return status;
    const nonet_status status = api::statusOfSolutionCount(solveExactly(grid, solved));
    if (status == NONET_OK) api::writeGrid(solved, solution);
    return status;
}

NONET_API nonet_status nonet_count(const char* puzzle, long limit, long* count) {
    if (count == nullptr) return api::fail(NONET_INVALID_ARGUMENT, "count is NULL");
    if (limit < 1) return api::fail(NONET_INVALID_ARGUMENT, "limit must be at least 1, not %ld", limit);
    int grid[api::cellCount], first[api::cellCount];
    if (const nonet_status status = api::readPuzzle(puzzle, grid); status != NONET_OK) return status;
    *count = countSolutions(grid, limit, first);
    return NONET_OK;
}

}  // extern "C"
