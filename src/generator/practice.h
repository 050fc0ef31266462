// What the files of the practice path (-t) share: the plan each technique is made by, and
// the stored puzzles the rarest ones start from.
#pragma once

#include <cstdint>

#include "generator/shaped.h"

/// How a practice puzzle is looked for on one drawn grid (practice.cpp says how each works).
enum class PracticeMethod : std::uint8_t {
    search,  // thin to a minimal puzzle, then search the removals for the last one rated within the aim
    lock,    // thin while the asked technique stays on the path, then give back cells to ease the rest
    seeded,  // a stored puzzle of the technique, transformed and moved a few givens away
};

/// Which orbits a thinning tries first: emptying them early opens room for the pattern.
enum class PracticeBias : std::uint8_t {
    none,
    twoDigits,  // the cells of two digits (fish and single-digit cycles live on one digit)
    line,       // the cells of a row or a column (hidden subsets need a unit with many empty cells)
};

/// How puzzles of one technique are made: measured per technique (bench/practice.sh).
struct PracticePlan {
    PracticeMethod method;
    PracticeBias bias;
    int capTenths;    // the rating the steering aims at or below: the top of the ratings it usually takes
    int gridsPerHit;  // measured: drawn grids per puzzle, on average; sets the first puzzle's bound
};

/// The plan of `technique` (0 .. practiceTechniqueCount - 1).
const PracticePlan& practicePlan(int technique);

/// The plan for a set of techniques: the plan of its first, with the highest cap among them.
PracticePlan practicePlanOf(std::uint64_t techniques);

/// How many stored puzzles have a hardest step of one of `techniques`.
int seedCount(std::uint64_t techniques);

/// Stored puzzle number `index` (0 .. seedCount - 1) of `techniques`, as 81 characters.
const char* seedPuzzle(std::uint64_t techniques, int index);
