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

struct Reachability {
    int componentCount;
    int words;                            // per component's set of components
    std::int16_t component[nodeCount];    // -1 for the nodes of absent candidates and for off
                                          // nodes that lead nowhere (they are in no list)
    std::int16_t componentSize[nodeCount];
    std::uint64_t reaches[nodeCount * componentWords];  // component c's set at c * words, itself included
    int presentNodes;                     // the nodes with a component
};

/// Fills `reach` for the nodes of `grid`'s candidates over `graph`. None.
void buildReachability(const Grid& grid, const ImplicationGraph& graph, Reachability* reach);

/// True when a chain over the graph leads from `from` to `to` (both with a component).
inline bool reaches(const Reachability& reach, int from, int to) {
    const int a = reach.component[from], b = reach.component[to];
    return (reach.reaches[a * reach.words + (b >> 6)] >> (b & 63)) & 1;
}

/// The number of nodes a chain from `from` reaches, `from` included.
int reachedNodeCount(const Reachability& reach, int from);

}  // namespace rater
