// The ladder: every finder in the order the rater tries them. The order is the reference
// rater's, which is nearly, but not exactly, the order of the ratings: a finder whose
// ratings span a range (unique loops, BUG, the chains) sits where its easiest form would,
// and the first finder that makes progress wins even when a later one would rate lower.
#include <iterator>

#include "rater/techniques.h"

namespace rater {
namespace {

constexpr Finder ladder[] = {
    findFullHouse,                // 1.0
    findHiddenSingle,             // 1.2 block, 1.5 row or column
    findDirectPointing,           // 1.7
    findDirectClaiming,           // 1.9
    findDirectHiddenPair,         // 2.0
    findNakedSingle,              // 2.3
    findDirectHiddenTriplet,      // 2.5
    findPointingOrClaiming,       // 2.6, 2.8
    findNakedPair,                // 3.0
    findXWing,                    // 3.2
    findHiddenPair,               // 3.4
    findNakedTriplet,             // 3.6
    findSwordfish,                // 3.8
    findHiddenTriplet,            // 4.0
    findXYWing,                   // 4.2
    findXYZWing,                  // 4.4
    findUniqueLoop,               // 4.5 - 5.0 and up
    findNakedQuad,                // 5.0
    findJellyfish,                // 5.2
    findHiddenQuad,               // 5.4
    findBug,                      // 5.6 - 6.1
    findAlignedPairExclusion,     // 6.2
    findCyclesAndForcingChains,   // 6.5 - 7.x
    findAlignedTripletExclusion,  // 7.5
    findNishioChain,              // 7.5 and up
    findMultipleChain,            // 8.0 and up
    findDynamicChain,             // 8.5 and up
    findDynamicPlusChain,         // 9.0 and up
    findNestedChain,              // 9.5 and up
};

constexpr int singlesRungs = 2;  // full house, hidden single

thread_local long workLeft = 0;

bool findFromRung(const Grid& grid, Step* step, int firstRung) {
    for (int rung = firstRung; rung < static_cast<int>(std::size(ladder)); ++rung) {
        if (ladder[rung](grid, step)) return true;
        if (workLeft <= 0) return false;
    }
    return false;
}

}  // namespace

bool findNextStep(const Grid& grid, Step* step) { return findFromRung(grid, step, 0); }

bool findNextStepAfterSingles(const Grid& grid, Step* step) { return findFromRung(grid, step, singlesRungs); }

void resetWorkBudget(long units) { workLeft = units; }

bool spendWork(long units) {
    workLeft -= units;
    return workLeft > 0;
}

bool workBudgetSpent() { return workLeft <= 0; }

}  // namespace rater
