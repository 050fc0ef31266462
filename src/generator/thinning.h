// Orbit thinning, shared by the files of the -l and -y path: a complete grid loses whole
// orbits in a random order, each removal standing only while the puzzle keeps exactly one
// solution. The order of the removals that stood is kept, so the puzzle after any number
// of them can be rebuilt: the rater then chooses where to stop.
#pragma once

#include "generator/generator.h"

/// How far a thinning goes.
enum ThinningStop {
    thinToMinimal,  // try every orbit once: no given of the result can go (orbit by orbit)
    thinToCount,    // stop when exactly `target` cells are empty; skip orbits that would pass it
    thinToRatio,    // stop when the candidate ratio is within 9 of `target`; fail past 10 above
};

struct ThinningGoal {
    ThinningStop stop;
    int target;
};

/// A thinning's record. The puzzle after i removals is `grid` with the cells of orbits
/// removed[0..i-1] emptied; it has emptiedAfter[i] empty cells and exactly one solution.
struct Thinning {
    int grid[cellCount];
    int removed[cellCount];
    int removedCount;
    int emptiedAfter[cellCount + 1];
};

/// Thins the complete grid `grid` by the orbits of `orbits`, tried in a random order.
/// Returns 1 when the goal was met (always for thinToMinimal), 0 when it was not.
int thinOrbits(const int* grid, const Orbits& orbits, ThinningGoal goal, Thinning* thinning);

/// The orbit numbers 0..count-1 in a uniformly random order (Fisher-Yates, last place
/// first), drawn from randomSource: the only random values a thinning takes. None.
void shuffleOrbits(int count, int* order);

/// thinOrbits with the order of the orbits given (shuffleOrbits'): draws nothing, so any
/// thread may thin a grid whose order another drew.
int thinOrbitsInOrder(const int* grid, const Orbits& orbits, const int* order, ThinningGoal goal, Thinning* thinning);

/// Writes the puzzle after the first `removals` removals of `thinning` into `puzzle`.
void puzzleAfter(const Thinning& thinning, const Orbits& orbits, int removals, int* puzzle);

/// The candidate ratio of `puzzle` (candidateRatio of its empty cells' candidates, a
/// candidate being a digit no peer holds, over its `emptied` empty cells); `emptied` >= 1.
int candidateRatioOf(const int* puzzle, int emptied);
