// Reading a puzzle from text in either of the forms nonet accepts (see puzzle_text.cpp).
#pragma once

/// Reads 81 cell characters of `text` ('0' or '.' an empty cell, '1'..'9' a given) into
/// `grid`. Returns -1, or the position of the first character that is no cell (then
/// `grid` is filled only up to it). `text` must hold at least 81 characters.
int firstNonCellCharacter(const char* text, int* grid);

/// Reads a line of nonet's own output format, the `length` characters of `text` without a
/// line end: 81 fields separated by ':', each empty (an empty cell) or one digit 1..9,
/// then the end, or '|' (the solution follows), a CR, a space or a tab and anything after.
/// Returns false, `grid` unusable, when `text` is not such a line.
bool readFieldLine(const char* text, int length, int* grid);

/// Reads a line of the JSON that nonet writes (-f json): an object whose first member is
/// "puzzle", 81 cell characters ('0' or '.' an empty cell, '1'..'9' a given), as
/// {"puzzle":"..3.2.6..9...","solution":...}, blanks allowed where JSON allows them. Only the
/// first `length` characters of `text` are read. Returns false, `grid` unusable, when `text`
/// does not begin so.
bool readJsonLine(const char* text, int length, int* grid);

/// The longest own-format line start readFieldLine needs to see: 81 one-digit fields, 80
/// separators and the character after them.
constexpr int longestFieldLine = 162;
