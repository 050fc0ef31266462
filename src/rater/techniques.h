// The finders, one family per file, and the ladder that tries them in order. Every finder
// has the same shape: given the grid, it fills `step` with the step the reference rater
// would take for its technique and returns true, or returns false (leaving `step` in any
// state) when the technique makes no progress here.
#pragma once

#include "rater/grid.h"
#include "rater/step.h"

namespace rater {

using Finder = bool (*)(const Grid& grid, Step* step);

// singles.cpp
bool findFullHouse(const Grid& grid, Step* step);
bool findHiddenSingle(const Grid& grid, Step* step);
bool findNakedSingle(const Grid& grid, Step* step);

/// The first hidden single of `grid` among the digits of `digitMask`, units in unit order,
/// digits ascending; also used by the direct techniques on a grid with removals made.
/// Returns false when there is none.
bool firstHiddenSingle(const Grid& grid, unsigned digitMask, int* cell, int* digit, int* unit);

/// Which singles placeSingles may place: full houses only, those and hidden singles in
/// blocks, or every full house and hidden single.
enum class SingleKinds { fullHouses, blockSingles, allSingles };

/// Places singles of `kinds` until none is left, sweeping over the units rather than
/// walking one step at a time: a single stays one until it is placed, so the grid this
/// leaves is the one the step-by-step path reaches before its next other step. Returns
/// true when it placed anything. A broken grid may offer two singles that exclude each
/// other: the second is not placed.
bool placeSingles(Grid* grid, SingleKinds kinds);

// intersections.cpp
bool findDirectPointing(const Grid& grid, Step* step);
bool findDirectClaiming(const Grid& grid, Step* step);
bool findPointingOrClaiming(const Grid& grid, Step* step);

// subsets.cpp
bool findDirectHiddenPair(const Grid& grid, Step* step);
bool findDirectHiddenTriplet(const Grid& grid, Step* step);
bool findNakedPair(const Grid& grid, Step* step);
bool findHiddenPair(const Grid& grid, Step* step);
bool findNakedTriplet(const Grid& grid, Step* step);
bool findHiddenTriplet(const Grid& grid, Step* step);
bool findNakedQuad(const Grid& grid, Step* step);
bool findHiddenQuad(const Grid& grid, Step* step);

// fish.cpp
bool findXWing(const Grid& grid, Step* step);
bool findSwordfish(const Grid& grid, Step* step);
bool findJellyfish(const Grid& grid, Step* step);

// wings.cpp
bool findXYWing(const Grid& grid, Step* step);
bool findXYZWing(const Grid& grid, Step* step);

// uniqueness.cpp: unique rectangles and loops
bool findUniqueLoop(const Grid& grid, Step* step);

// bug.cpp: bivalue universal grave
bool findBug(const Grid& grid, Step* step);

// exclusion.cpp: aligned pair and triplet exclusion
bool findAlignedPairExclusion(const Grid& grid, Step* step);
bool findAlignedTripletExclusion(const Grid& grid, Step* step);

// chains: X- and Y-cycles, forcing chains, Nishio, multiple, dynamic and nested chains
bool findCyclesAndForcingChains(const Grid& grid, Step* step);
bool findNishioChain(const Grid& grid, Step* step);
bool findMultipleChain(const Grid& grid, Step* step);
bool findDynamicChain(const Grid& grid, Step* step);
bool findDynamicPlusChain(const Grid& grid, Step* step);
bool findNestedChain(const Grid& grid, Step* step);

/// The step the reference rater takes next on `grid`: the first rung of the ladder that
/// makes progress. Returns false when none does or the work budget ran out (see
/// workBudgetSpent).
bool findNextStep(const Grid& grid, Step* step);

/// findNextStep on a grid that has no full house and no hidden single left (as
/// placeSingles leaves it): the ladder from the rung after them.
bool findNextStepAfterSingles(const Grid& grid, Step* step);

/// The work budget of one puzzle, counted in chain propagations (the costly unit). The
/// chain finders spend it; once spent they find nothing and the path ends bounded.
void resetWorkBudget(long units);
/// Takes `units` from the budget. Returns false when the budget is spent.
bool spendWork(long units);
bool workBudgetSpent();

}  // namespace rater
