// Which nodes a chain can reach at all over an implication graph, whatever its length: the
// graph's strongly connected components (a node reaches every node of its own component) and,
// per component, the components it reaches. A search that cannot reach its target this way
// finds nothing at any bound, and a search without a bound reaches exactly these nodes, so
// the chain searches answer both without walking the graph.
#pragma once

#include <cstdint>

#include "rater/chains/links.h"

namespace rater {

constexpr int componentWords = (nodeCount + 63) / 64;

/// Components come in groups that no chain leaves (a digit's, over unit links alone; else
/// one): a component's set holds the components of its group only, bit 0 for the first.
struct Reachability {
    int componentCount;                 // one past the last component (of the last group made)
    std::int16_t component[nodeCount];  // -1 for the nodes of absent candidates and for off
                                        // nodes that lead nowhere (they are in no list)
    std::int16_t componentSize[nodeCount];
    std::int16_t groupStart[nodeCount];  // per component, its group's first component
    std::int16_t groupWords[nodeCount];  // per component, the words of its set
    std::int32_t setStart[nodeCount];    // per component, where its set begins in reaches
    std::uint64_t reaches[nodeCount * componentWords];
    mutable std::int32_t reachedCount[nodeCount];  // per component, reachedNodeCount once
                                                   // asked (-1 before)
};

/// Fills `reach` for the nodes of `grid`'s candidates over `graph`, one group. None.
void buildReachability(const Grid& grid, const ImplicationGraph& graph, Reachability* reach);

// Over unit links alone: the most components of one digit (its 81 candidates' two nodes),
// and the words of a set of them.
constexpr int maxDigitComponents = 2 * cellCount;
constexpr int maxDigitWords = (maxDigitComponents + 63) / 64;
static_assert(9 * maxDigitComponents * maxDigitWords <= nodeCount * componentWords);

/// Brings `reach` up to date for `graph` over unit links alone (one group per digit), for the
/// digits in the mask `digits`; the other digits' components stay as they are. None.
void updateDigitReachability(const Grid& grid, const ImplicationGraph& graph, unsigned digits,
                             Reachability* reach);

/// True when a chain over the graph leads from `from` to `to` (both with a component).
inline bool reaches(const Reachability& reach, int from, int to) {
    const int a = reach.component[from], b = reach.component[to] - reach.groupStart[a];
    if (b < 0 || b >= reach.groupWords[a] * 64) return false;
    return (reach.reaches[reach.setStart[a] + (b >> 6)] >> (b & 63)) & 1;
}

/// The number of nodes a chain from `from` reaches, `from` included.
int reachedNodeCount(const Reachability& reach, int from);

}  // namespace rater
