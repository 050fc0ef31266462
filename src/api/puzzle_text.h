// Reading a puzzle from text in any of the forms nonet accepts (see puzzle_text.cpp and
// position_text.cpp).
#pragma once

#include <cstdint>

/// Reads 81 cell characters of `text` ('0' or '.' an empty cell, '1'..'9' a given) into
/// `grid`. Returns -1, or the position of the first character that is no cell (then
/// `grid` is filled only up to it). `text` must hold at least 81 characters.
int firstNonCellCharacter(const char* text, int* grid);

/// Reads a line of nonet's own output format, the `length` characters of `text` without a
/// line end: 81 fields separated by ':', each empty (an empty cell) or one digit 1..9,
/// then the end, or '|' (the solution follows), a CR, a space or a tab and anything after.
/// Returns false, `grid` unusable, when `text` is not such a line.
bool readFieldLine(const char* text, int length, int* grid);

/// What a JSON line held: a puzzle, or a position (a `candidates` member).
enum class JsonRead { none, puzzle, position };

/// Reads a line of the JSON that nonet writes (-f json): an object whose first member is
/// "puzzle", 81 cell characters ('0' or '.' an empty cell, '1'..'9' a given), as
/// {"puzzle":"..3.2.6..9...","solution":...}, optionally followed by a "candidates" member
/// of 729 position characters (see readCandidateCells), which then stands for the puzzle; or
/// an object whose first member is "candidates". Blanks are allowed where JSON allows them.
/// Only the first `length` characters of `text` are read. Returns JsonRead::none, `grid` and
/// `candidates` unusable, when `text` does not begin so; JsonRead::position with
/// `candidates` filled (and `grid` not), JsonRead::puzzle with `grid` filled.
JsonRead readJsonLine(const char* text, int length, int* grid, std::uint16_t* candidates);

/// Characters of a position: nine per cell, cells in row order, the character at place p
/// (0..8) of a cell the digit p + 1 when it is a candidate of the cell, '.' or '0' when not.
constexpr int positionLength = 729;

/// The number of characters from the start of `text` (at most `limit`, within `length`)
/// that are digits or '.': how long a run of cells or candidates the text begins with.
int cellRunLength(const char* text, int length, int limit);

/// Reads positionLength position characters of `text` into `candidates`, a digit mask per
/// cell (bit d - 1 for digit d). Returns -1, or the place of the first character that is
/// neither '.', '0' nor the digit of its place (then `candidates` is unusable).
int firstNonCandidateCharacter(const char* text, std::uint16_t* candidates);

/// What readLooseCells found.
enum class LooseRead { none, puzzle, position };

/// Reads text laid out for people: cells read in order from digits, '.' and '0', with
/// blanks, line ends and the drawing characters '|', '-' and '+' between them ignored, as a
/// line of 81 cells with spaces or nonet's -f grid board. 81 cells make a puzzle (into
/// `grid`), 729 a position (into `candidates`, each cell's nine places as in
/// firstNonCandidateCharacter). Returns LooseRead::none, the outputs unusable, for any other
/// count or character.
LooseRead readLooseCells(const char* text, int length, int* grid, std::uint16_t* candidates);

/// The longest own-format line start readFieldLine needs to see: 81 one-digit fields, 80
/// separators and the character after them.
constexpr int longestFieldLine = 162;

/// The most characters of a text that the readers look at: room for a position with a
/// separator after every candidate, for a board drawn with spaces and lines, and for a JSON
/// line with a position. Stream lines are kept up to this length.
constexpr int longestPuzzleText = 2048;
