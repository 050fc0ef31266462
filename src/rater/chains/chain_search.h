// The shortest chain from a node to another over the implications of links.h, breadth-first,
// keeping per node reached the node it was reached from, so the chain can be read back. No allocation: the
// caller owns the scratch space, which a stamp lets every search reuse without clearing.
#pragma once

#include <cstdint>

#include "rater/chains/links.h"
#include "rater/chains/reachability.h"

namespace rater {

// What a search knows of a node, together: a node and its opposite share a cache line.
struct NodeMark {
    std::uint32_t seenStamp = 0;  // == the scratch's stamp: reached by the current search
    std::int16_t parent;          // the node it was reached from, -1 for the start
    std::uint16_t depth;          // links from the start
};

/// What a chain search walks: a grid's links of some kinds, as lists built for those kinds
/// (nullptr: the shortest chain searches read the links; the cycle search needs the lists),
/// and what they reach (nullptr when not known).
struct ChainGraph {
    const Grid* grid;
    const LinkTable* links;
    const ImplicationGraph* lists;
    const Reachability* reach;
    unsigned kinds;
};

struct ChainScratch {
    long spent = 0;  // the work the last search spent
    std::uint32_t stamp = 0;
    NodeMark mark[nodeCount];
    std::int16_t queue[nodeCount];
};

/// True when some chain over `graph` (whose reach is known) leads from `start` to its
/// opposite, however long.
bool reachesOpposite(const ChainGraph& graph, int start);

/// The node count (start and target included) of the shortest chain from `start` to `target`
/// over `graph` with at most `maxNodes` nodes, or 0 when there is none. The chain can then be
/// read with readChain(scratch, target, ...). Spends work in proportion to the nodes reached;
/// when the graph's reach shows `target` out of reach, answers 0 without a walk and spends
/// the nodes an unbounded walk would reach.
int shortestChain(const ChainGraph& graph, int start, int target, int maxNodes, ChainScratch* scratch);

/// The node count of the shortest chain from `start` to its opposite, as shortestChain finds
/// it (0 when over `maxNodes`), without the chain. Implications hold turned round (a -> b
/// gives not b -> not a), so a chain through a node x is a chain from `start` to x and one
/// from `start` to not x: a search to half the depth finds it. Spends work as shortestChain.
int shortestChainToOpposite(const ChainGraph& graph, int start, int maxNodes, ChainScratch* scratch);

/// Called with each cycle found (its nodes, the start first) and its node count; returns the
/// most nodes a later cycle may have to be of use, never more than the bound so far.
using CycleSink = int (*)(const std::int16_t* nodes, int count, void* context);

/// The cycles through the on node `start` that a breadth-first search finds when it reaches
/// each on node once (by its first chain) and each off node once per chain that leads to it
/// (unless the node is already on that chain): the cycles of 4 to `maxNodes` nodes whose on
/// nodes are each first reached along the cycle. Hands each to `sink`, shortest first.
/// Spends work in proportion to the chains followed, and returns the work spent.
long searchCycles(const ChainGraph& graph, int start, int maxNodes, CycleSink sink, void* context);

/// Writes the nodes from the last search's start to `end` into `nodes` (start first) and
/// returns their count; at most `capacity` are written (the count is still the full count).
int readChain(const ChainScratch& scratch, int end, std::int16_t* nodes, int capacity);

}  // namespace rater
