// The public puzzle lists in the project's data/ folder (one 81-character puzzle per line,
// '.' for an empty cell), read for tests.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

/// Every how many puzzles of a big list a test checks: every 50th in the default run, every
/// one in the programs built with NONET_WHOLE_LISTS (labelled slow).
#ifdef NONET_WHOLE_LISTS
constexpr size_t bigListStride = 1;
#else
constexpr size_t bigListStride = 50;
#endif

/// The puzzles of list `name` (for instance "top95.txt") with '.' turned into '0', the form
/// nonet's -p takes. Every `stride`-th puzzle only, starting with the first, when stride > 1.
std::vector<std::string> loadPuzzleList(const std::string& name, size_t stride = 1);
