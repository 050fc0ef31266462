// The inner steps of a chain nested over forcing chains: on the grid an outer chain leaves,
// what the static chains and cycles remove, each with its length and the outer offs it relied
// on, in the order the outer chain takes them (see implications.h, deriveNested).
#pragma once

#include <cstdint>

#include "rater/chains/implications.h"

namespace rater {

constexpr int maxInnerCauses = 64;

/// One static chain or cycle that removes candidates: a chain from a candidate on to its
/// opposite removes it, from off places it (which removes the cell's other candidates); a
/// cycle removes what both its configurations rule out.
struct InnerHint {
    std::uint8_t rating;  // tenths, as the step would be rated on its own
    std::uint8_t causeCount;
    std::uint16_t length;                      // what it adds to an outer chain through it: its node count
    std::uint32_t signature;                   // tells one chain or cycle from another
    std::uint16_t removedStart, removedCount;  // into InnerHints::removed
    // A dynamic chain's causes are worked out when it is first taken (most hints remove
    // what an easier one removed already): its branches' assumptions, and the potentials
    // they lead to (a contradiction's both sides).
    std::uint8_t branchCount;  // 0: the causes are known
    std::uint8_t targetCount;
    Potential branches[9];
    Potential targets[2];
    Potential causes[maxInnerCauses];  // the outer offs its links relied on
};

struct InnerHints {
    static constexpr int capacity = 4096, removedCapacity = 16384;
    int count = 0, removedTop = 0;
    InnerHint hints[capacity];
    std::int16_t order[capacity];  // easiest first, then shorter, then in the order found
    Potential removed[removedCapacity];
};

/// Fills `hints` with the static chains and cycles of `reduced` that remove anything, and
/// their order. `reduced` is `grid` less the outer offs `outerOff` (per digit, cells), with
/// the outer ons placed. Spends the work of its searches, and returns it.
long findStaticInnerHints(const Grid& grid, const Grid& reduced, const CellSet* outerOff, InnerHints* hints);

/// As findStaticInnerHints for the cell and region forcing chains of `reduced` (static chains
/// from every candidate of a cell, or every place of a digit in a unit, that all derive a
/// potential).
long findMultipleInnerHints(const Grid& grid, const Grid& reduced, const CellSet* outerOff,
                            InnerHints* hints);

/// As findStaticInnerHints for the dynamic chains of `reduced` (double, cell, region and
/// contradiction chains), whose causes are left to completeInnerHint.
long findDynamicInnerHints(const Grid& grid, const Grid& reduced, const CellSet* outerOff, InnerHints* hints);

/// Works out the causes of a hint of the last findDynamicInnerHints on this thread (the same
/// grids), when they are not known yet. Spends the work of the propagations it restores.
void completeInnerHint(const Grid& grid, const Grid& reduced, const CellSet* outerOff, InnerHint* hint);

}  // namespace rater
