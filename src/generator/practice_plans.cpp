// The techniques as hardest steps: the ratings each can have, whether a puzzle can have it
// as its hardest step at all, and the plan that makes such puzzles fastest.
//
// Plans were chosen by measurement (bench/practice.sh: drawn grids and seconds per puzzle
// for every method and bias on each technique); the README's practice table gives the
// times. In short: what a minimal thinning often reaches is found by the search along the
// thinning; what appears on paths but rarely as the hardest step by the locked thinning,
// which keeps the technique on the path and then eases what follows it; what no thinning of
// a random grid reaches within seconds (hidden quads, dynamic double forcing chains, the
// dynamic (+) and nested chains) starts from stored puzzles of the technique
// (practice_seeds.cpp). The search made a dynamic double chain in 10 s (median of 20, -j 2 on
// a busy machine) and once took 46 s; its stored puzzles take a twentieth of a second.
#include <bit>
#include <iterator>

#include "generator/practice.h"

namespace {

constexpr int open = openTenths;

struct Entry {
    PracticeTechnique technique;
    PracticePlan plan;
};

using M = PracticeMethod;
using B = PracticeBias;

// In the rater's order of techniques (nonet_technique). The bounds of the first puzzle are
// gridsPerHit times boundFactor; gridsPerHit is a round figure above the measured mean.
constexpr Entry entries[] = {
    {{0, {10, 10}, nullptr}, {M::search, B::none, 10, 1}},  // full house
    {{1, {12, 12}, nullptr}, {M::search, B::none, 12, 1}},  // hidden single in a block
    {{2, {15, 15}, nullptr}, {M::search, B::none, 15, 2}},  // hidden single in a line
    {{3, {17, 17}, nullptr}, {M::lock, B::none, 17, 20}},   // direct pointing
    {{4,
      {19, 19},
      "as in Sudoku Explainer, a direct form counts only when its removals leave a hidden single in "
      "a block, and claiming removes the digit only from the block that keeps it in two cells or more"},
     {M::search, B::none, 19, 1}},                                 // direct claiming
    {{5, {20, 20}, nullptr}, {M::lock, B::none, 20, 2}},           // direct hidden pair
    {{6, {23, 23}, nullptr}, {M::lock, B::none, 23, 20}},          // naked single
    {{7, {25, 25}, nullptr}, {M::search, B::none, 25, 150}},       // direct hidden triplet
    {{8, {26, 26}, nullptr}, {M::search, B::none, 26, 20}},        // pointing
    {{9, {28, 28}, nullptr}, {M::search, B::none, 28, 50}},        // claiming
    {{10, {30, 30}, nullptr}, {M::lock, B::none, 30, 50}},         // naked pair
    {{11, {32, 32}, nullptr}, {M::lock, B::twoDigits, 32, 250}},   // X-wing
    {{12, {34, 34}, nullptr}, {M::search, B::none, 34, 100}},      // hidden pair
    {{13, {36, 36}, nullptr}, {M::lock, B::none, 36, 400}},        // naked triplet
    {{14, {38, 38}, nullptr}, {M::lock, B::twoDigits, 38, 1500}},  // swordfish
    {{15, {40, 40}, nullptr}, {M::lock, B::line, 40, 1500}},       // hidden triplet
    {{16, {42, 42}, nullptr}, {M::lock, B::none, 42, 20}},         // XY-wing
    {{17, {44, 44}, nullptr}, {M::search, B::none, 44, 200}},      // XYZ-wing
    {{18, {45, 52}, nullptr}, {M::search, B::none, 49, 50}},       // unique rectangle
    {{19, {46, 57}, nullptr}, {M::search, B::none, 52, 400}},      // unique loop
    {{20, {50, 50}, nullptr}, {M::lock, B::line, 50, 2500}},       // naked quad
    {{21, {52, 52}, nullptr}, {M::lock, B::twoDigits, 52, 1000}},  // jellyfish
    {{22, {54, 54}, nullptr}, {M::seeded, B::line, 54, 3}},        // hidden quad
    {{23, {56, 61}, nullptr}, {M::search, B::none, 61, 100}},      // BUG
    {{24, {62, 62}, nullptr}, {M::search, B::none, 62, 1500}},     // aligned pair exclusion
    {{25, {66, 66}, nullptr}, {M::lock, B::none, 66, 10}},         // turbot fish
    {{26,
      {66, open},
      "as in Sudoku Explainer, an X-chain is named Turbot Fish when it has four links and Forcing "
      "X-Chain when it has more"},
     {M::search, B::none, 75, 1}},                                  // X-chain
    {{27, {67, open}, nullptr}, {M::lock, B::none, 75, 100}},       // forcing X-chain
    {{28, {65, open}, nullptr}, {M::lock, B::twoDigits, 75, 100}},  // X-cycle
    {{29, {65, open}, nullptr}, {M::lock, B::none, 75, 50}},        // Y-cycle
    {{30, {70, open}, nullptr}, {M::search, B::none, 79, 100}},     // bidirectional cycle
    {{31, {70, open}, nullptr}, {M::lock, B::none, 79, 20}},        // forcing chain
    {{32, {75, 75}, nullptr}, {M::lock, B::none, 75, 1500}},        // aligned triplet exclusion
    {{33, {75, open}, nullptr}, {M::search, B::none, 84, 150}},     // Nishio forcing chains
    {{34, {80, open}, nullptr}, {M::lock, B::none, 89, 100}},       // cell forcing chains
    {{35, {80, open}, nullptr}, {M::lock, B::none, 89, 50}},        // region forcing chains
    {{36, {85, open}, nullptr}, {M::search, B::none, 99, 1500}},    // dynamic contradiction
    {{37, {85, open}, nullptr}, {M::seeded, B::none, open, 3}},     // dynamic double
    {{38, {85, open}, nullptr}, {M::search, B::none, 99, 600}},     // dynamic cell
    {{39, {85, open}, nullptr}, {M::search, B::none, 99, 1200}},    // dynamic region
    {{40, {90, open}, nullptr}, {M::seeded, B::none, open, 3}},     // dynamic (+) contradiction
    {{41, {90, open}, nullptr}, {M::seeded, B::none, open, 3}},     // dynamic (+) double
    {{42, {90, open}, nullptr}, {M::seeded, B::none, open, 3}},     // dynamic (+) cell
    {{43, {90, open}, nullptr}, {M::seeded, B::none, open, 3}},     // dynamic (+) region
    {{44, {95, open}, nullptr}, {M::seeded, B::none, open, 3}},     // nested contradiction
    {{45, {95, open}, nullptr}, {M::seeded, B::none, open, 3}},     // nested double
    {{46, {95, open}, nullptr}, {M::seeded, B::none, open, 3}},     // nested cell
    {{47, {95, open}, nullptr}, {M::seeded, B::none, open, 3}},     // nested region
};
static_assert(std::size(entries) == practiceTechniqueCount);

constexpr bool inOrder() {
    for (int t = 0; t < practiceTechniqueCount; ++t)
        if (entries[t].technique.technique != t) return false;
    return true;
}
static_assert(inOrder(), "one entry per technique, in the rater's order");

// The first puzzle's bound in drawn grids: this many times the mean, so that a run whose
// options can be met gives up about once in e^boundFactor runs (gridsPerHit is about one and
// a half times the measured mean); and at least leastBound for
// the methods that thin drawn grids (a millisecond or so each), so that -y or -n, which make
// puzzles rarer, get room too. A stored puzzle takes a few ratings of hard puzzles (tenths of
// a second each): those bounds stay small.
constexpr int boundFactor = 20;
constexpr int leastBound = 2000;

}  // namespace

const PracticeTechnique& practiceTechnique(int technique) { return entries[technique].technique; }

const PracticePlan& practicePlan(int technique) { return entries[technique].plan; }

TenthsRange practiceRatings(std::uint64_t techniques) {
    TenthsRange range = {openTenths, 0};
    for (int t = 0; t < practiceTechniqueCount; ++t) {
        if ((techniques >> t & 1) == 0) continue;
        const TenthsRange own = entries[t].technique.ratings;
        if (own.minTenths < range.minTenths) range.minTenths = own.minTenths;
        if (own.maxTenths > range.maxTenths) range.maxTenths = own.maxTenths;
    }
    return range;
}

PracticePlan practicePlanOf(std::uint64_t techniques) {
    PracticePlan plan = entries[std::countr_zero(techniques)].plan;
    for (int t = 0; t < practiceTechniqueCount; ++t) {
        if ((techniques >> t & 1) == 0) continue;
        const PracticePlan& own = entries[t].plan;
        if (own.capTenths > plan.capTenths) plan.capTenths = own.capTenths;
        if (own.gridsPerHit > plan.gridsPerHit) plan.gridsPerHit = own.gridsPerHit;
    }
    return plan;
}

int practiceGridBound(std::uint64_t techniques) {
    const PracticePlan plan = practicePlanOf(techniques);
    const int bound = boundFactor * plan.gridsPerHit;
    if (plan.method == PracticeMethod::seeded) return bound;
    return bound > leastBound ? bound : leastBound;
}
