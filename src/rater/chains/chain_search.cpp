// Breadth-first chain searches. A node is reached once, by its first (so shortest) chain.
// A search of whole layers as per-digit cell sets (peers as set unions) was tried for the
// forcing chains' lengths and measured slower (600 chain puzzles: 1.27 s against 1.18 s).
// The searches walk the graph's lists; a chain search whose end is out of reach is answered
// from the graph's components without a walk. In the cycle search, dropping the chains that
// can add nothing (a second chain to an off node, the on nodes before the last off node
// that imply no closing node) cut the chains followed by a fifth to a quarter and was
// measured no faster (200 chain puzzles): it is not done.
#include "rater/chains/chain_search.h"

#include <algorithm>
#include <array>
#include <bit>

#include "rater/scratch.h"
#include "rater/techniques.h"

namespace rater {
namespace {

void beginSearch(ChainScratch* scratch, int start) {
    if (++scratch->stamp == 0) {  // the stamp wrapped: old marks could match again
        for (NodeMark& m : scratch->mark) m.seenStamp = 0;
        scratch->stamp = 1;
    }
    scratch->mark[start].seenStamp = scratch->stamp;
    scratch->mark[start].parent = -1;
    scratch->mark[start].depth = 0;
    scratch->queue[0] = static_cast<std::int16_t>(start);
}

bool reach(ChainScratch* scratch, int node, int from, int* tail) {
    if (scratch->mark[node].seenStamp == scratch->stamp) return false;
    scratch->mark[node].seenStamp = scratch->stamp;
    scratch->mark[node].parent = static_cast<std::int16_t>(from);
    scratch->mark[node].depth = static_cast<std::uint16_t>(scratch->mark[from].depth + 1);
    scratch->queue[(*tail)++] = static_cast<std::int16_t>(node);
    return true;
}

// As forEachImplication, but only the nodes a chain can go on from: on nodes, off nodes that
// lead on over `kinds`, and the off node `end` (a chain's last node) even when it leads nowhere.
// The others are dropped as cell sets, before they are visited.
template <typename Visit>
void forEachUsefulImplicationOf(const Grid& grid, const LinkTable& links, int node, unsigned kinds, int end,
                                Visit visit) {
    if (!isOnNode(node)) {
        forEachImplication(grid, links, node, kinds, visit);
        return;
    }
    const int candidate = candidateOfNode(node);
    const int cell = cellOfCandidate(candidate), digit = digitOfCandidate(candidate);
    auto useful = [&](int off) { return off == end || leadsOn(links, candidateOfNode(off), kinds); };
    if (kinds == allLinks)
        forEachDigit(grid.candidates[cell] & ~digitBit(digit), [&](int other) {
            const int off = nodeOf(candidateOf(cell, other), false);
            if (useful(off)) visit(off);
        });
    CellSet targets = links.strongCells[kinds][digit - 1];
    const int endCandidate = candidateOfNode(end);
    if (!isOnNode(end) && digitOfCandidate(endCandidate) == digit) targets.add(cellOfCandidate(endCandidate));
    forEachCell(cellsWith(grid, digit) & peersOf(cell) & targets,
                [&](int peer) { visit(nodeOf(candidateOf(peer, digit), false)); });
}

// The end of a search when no list of the graph holds it (an off node that leads nowhere
// over `kinds`), else -1.
int looseEnd(const LinkTable& links, unsigned kinds, int end) {
    return !isOnNode(end) && !leadsOn(links, candidateOfNode(end), kinds) ? end : -1;
}

// True when the on node `on` implies the off node `off` over links of `kinds`.
bool impliesOff(int on, int off, unsigned kinds) {
    const int a = candidateOfNode(on), b = candidateOfNode(off);
    const int cellA = cellOfCandidate(a), cellB = cellOfCandidate(b);
    if (cellA == cellB) return kinds == allLinks && a != b;
    return digitOfCandidate(a) == digitOfCandidate(b) && arePeers(cellA, cellB);
}

// forEachUsefulImplicationOf read from the graph's lists (when it has them); `loose` is
// looseEnd(end). Only an on node that implies the loose end takes the long way, to visit it
// in its place.
template <typename Visit>
void forEachUsefulImplication(const ChainGraph& g, int node, int loose, Visit visit) {
    if (g.lists == nullptr || (loose >= 0 && isOnNode(node) && impliesOff(node, loose, g.kinds))) {
        forEachUsefulImplicationOf(*g.grid, *g.links, node, g.kinds, loose, visit);
        return;
    }
    for (int k = g.lists->begin[node], end = g.lists->end[node]; k < end; ++k) visit(g.lists->byCell[k]);
}

// True when a chain from `start` can reach `end` at all; `loose` is looseEnd(end): no list
// holds it, so some on node that implies it must be reached.
bool canReach(const ChainGraph& g, int start, int end, int loose) {
    if (loose < 0) return reaches(*g.reach, start, end);
    if (start == oppositeNode(end)) {
        // The on nodes that imply the end and can be reached at all have strong links, so
        // their off nodes are the start's own implications.
        for (int k = g.lists->begin[start], stop = g.lists->end[start]; k < stop; ++k)
            if (reaches(*g.reach, start, oppositeNode(g.lists->byCell[k]))) return true;
        return false;
    }
    const int candidate = candidateOfNode(end);
    const int cell = cellOfCandidate(candidate), digit = digitOfCandidate(candidate);
    if (g.kinds == allLinks)
        for (unsigned others = g.grid->candidates[cell] & ~digitBit(digit); others != 0; others &= others - 1)
            if (reaches(*g.reach, start, nodeOf(candidateOf(cell, lowestDigit(others)), true))) return true;
    const CellSet peers = cellsWith(*g.grid, digit) & peersOf(cell);
    for (std::uint64_t w = peers.low; w != 0; w &= w - 1)
        if (reaches(*g.reach, start, nodeOf(candidateOf(std::countr_zero(w), digit), true))) return true;
    for (std::uint64_t w = peers.high; w != 0; w &= w - 1)
        if (reaches(*g.reach, start, nodeOf(candidateOf(64 + std::countr_zero(w), digit), true))) return true;
    return false;
}

// The work of a search from `start` that cannot reach `end` (`loose` is looseEnd(end)): all
// the nodes it can reach, what a walk without a bound would spend (a bound makes the walk
// spend less, but it finds nothing all the same). -1 when `end` may be reached, or the reach
// is not known.
int workWithoutWalk(const ChainGraph& g, int start, int end, int loose) {
    if (g.reach == nullptr || canReach(g, start, end, loose)) return -1;
    return reachedNodeCount(*g.reach, start);
}

}  // namespace

bool reachesOpposite(const ChainGraph& graph, int start) {
    const int end = oppositeNode(start);
    return canReach(graph, start, end, looseEnd(*graph.links, graph.kinds, end));
}

int shortestChain(const ChainGraph& graph, int start, int target, int maxNodes, ChainScratch* scratch) {
    const int loose = looseEnd(*graph.links, graph.kinds, target);
    if (const int work = workWithoutWalk(graph, start, target, loose); work >= 0) {
        spendWork(work);
        scratch->spent = work;
        return 0;
    }
    beginSearch(scratch, start);
    int head = 0, tail = 1;
    bool found = false;
    while (head < tail && !found) {
        const int node = scratch->queue[head++];
        if (scratch->mark[node].depth + 2 > maxNodes) break;  // the next node would pass the bound
        forEachUsefulImplication(graph, node, loose, [&](int next) {
            if (found) return;
            if (!reach(scratch, next, node, &tail)) return;
            found = next == target;
        });
    }
    spendWork(tail);
    scratch->spent = tail;
    return found ? scratch->mark[target].depth + 1 : 0;
}

int shortestChainToOpposite(const ChainGraph& graph, int start, int maxNodes, ChainScratch* scratch) {
    // Links to the middle node and from there on; the node after the middle one is as good
    // when the middle one's opposite is an off node that leads nowhere (and so is not kept).
    const int depthBound = maxNodes / 2 + 1;
    const int loose = looseEnd(*graph.links, graph.kinds, oppositeNode(start));
    // Without a chain to the opposite no pair of opposites is reached either: a chain to x
    // and one to not x turn round into one from the start through x to its opposite.
    if (const int work = workWithoutWalk(graph, start, oppositeNode(start), loose); work >= 0) {
        spendWork(work);
        scratch->spent = work;
        return 0;
    }
    beginSearch(scratch, start);
    int head = 0, tail = 1;
    int best = maxNodes;  // links of the shortest chain found (start to opposite), < maxNodes
    while (head < tail) {
        const int node = scratch->queue[head++];
        const int depth = scratch->mark[node].depth;
        if (depth + 1 > depthBound || depth + 1 >= best) break;
        forEachUsefulImplication(graph, node, loose, [&](int next) {
            if (!reach(scratch, next, node, &tail)) return;
            const int opposite = oppositeNode(next);
            const NodeMark& oppositeMark = scratch->mark[opposite];
            if (oppositeMark.seenStamp == scratch->stamp)
                best = std::min(best, depth + 1 + oppositeMark.depth);
        });
    }
    spendWork(tail);
    scratch->spent = tail;
    return best < maxNodes ? best + 1 : 0;
}

namespace {

// A chain of the cycle search that ends on an on node: that node, the off node before it
// (-1 for the start), the entry of the on node before that (-1 for the start), and a bit per
// off node on the chain (bit candidate % 32), so most nodes that are not on the chain are
// known so without walking it. The chains that end on an off node are not kept: each is
// followed on the moment it is made (see searchCycles).
struct ChainEntry {
    std::uint32_t offBits;
    std::int16_t node, via, parent;
};

constexpr std::uint32_t offBit(int node) {
    return isOnNode(node) ? 0 : std::uint32_t{1} << (candidateOfNode(node) & 31);
}

struct CycleSearch {
    ChainEntry entries[candidateCount];  // an on node is reached once
    std::uint32_t onStamp[nodeCount] = {};
    std::uint32_t stamp = 0;
    std::int16_t cycle[nodeCount];
};

// True when the off node `off` is on the chain of `entry`.
bool onChain(const CycleSearch& search, int entry, int off) {
    if (!(search.entries[entry].offBits & offBit(off))) return false;
    for (; entry >= 0; entry = search.entries[entry].parent)
        if (search.entries[entry].via == off) return true;
    return false;
}

// Writes the chain of `entry` and then the off node `off` into search->cycle (the start
// first); `count` is the chain's node count with `off`.
void readCycle(CycleSearch* search, int entry, int off, int count) {
    search->cycle[--count] = static_cast<std::int16_t>(off);
    for (; entry >= 0; entry = search->entries[entry].parent) {
        search->cycle[--count] = search->entries[entry].node;
        if (search->entries[entry].via >= 0) search->cycle[--count] = search->entries[entry].via;
    }
}

// The off nodes that close a cycle through the on node `start` over links of `kinds` (they
// imply it): those of its candidate's strong partners, at most 4, then -1.
std::array<int, 4> closingNodes(const LinkTable& links, unsigned kinds, int start) {
    const int candidate = candidateOfNode(start);
    std::array<int, 4> closers = {-1, -1, -1, -1};
    std::size_t count = 0;
    if ((kinds & cellLinks) && links.cellPartner[candidate] >= 0)
        closers[count++] = nodeOf(links.cellPartner[candidate], false);
    if (kinds & unitLinks)
        for (int k = 0; k < 3; ++k)
            if (links.unitPartner[candidate][k] >= 0)
                closers[count++] = nodeOf(links.unitPartner[candidate][k], false);
    return closers;
}

}  // namespace

// The search goes by layers of chains, those of one layer ending on on nodes and those of
// the next on off nodes; a chain to an off node is followed on at once, so the chains are
// followed (and the cycles found) in the order of the layers all the same: the first layer's
// chains are made before the second is followed only in that the bound they were made under
// was the one when the layer began. No more chains than on nodes (each reached once) times
// their implications can be made.
long searchCycles(const ChainGraph& g, int start, int maxNodes, CycleSink sink, void* context) {
    const ImplicationGraph& graph = *g.lists;
    const std::array<int, 4> closers = closingNodes(*g.links, g.kinds, start);
    auto isCloser = [&](int node) {
        return node == closers[0] || node == closers[1] || node == closers[2] || node == closers[3];
    };
    CycleSearch& search = scratchTable<CycleSearch>();  // large: one per thread, stamps valid across calls
    if (++search.stamp == 0) {
        for (std::uint32_t& s : search.onStamp) s = 0;
        search.stamp = 1;
    }
    const std::uint32_t stamp = search.stamp;
    ChainEntry* const entries = search.entries;
    std::uint32_t* const onStamp = search.onStamp;
    entries[0] = {0, static_cast<std::int16_t>(start), -1, -1};
    onStamp[start] = stamp;
    int layerBegin = 0, layerEnd = 1, onCount = 1;
    long count = 1;  // chains made, to either kind of node
    for (int length = 1; length <= maxNodes && layerBegin < layerEnd; length += 2) {
        // An off node as the last node of the bound is of use only if it closes the cycle.
        const bool last = length + 1 >= maxNodes;
        if (last && length + 1 > maxNodes) break;
        const bool mayClose = length + 1 >= 4;
        if (length + 2 >= maxNodes) {
            // The last layer: an on node after it would be at the bound, and the bound only
            // shrinks. Of the off nodes' implications only the start is of use, and it is one
            // of the closing off nodes' implications.
            for (int e = layerBegin; e < layerEnd; ++e)
                for (int k = graph.begin[entries[e].node], end = graph.end[entries[e].node]; k < end; ++k) {
                    const int off = graph.byUnit[k];
                    const bool closes = isCloser(off);
                    if ((last && !closes) || ((entries[e].offBits & offBit(off)) && onChain(search, e, off)))
                        continue;
                    ++count;
                    if (!closes || !mayClose) continue;
                    readCycle(&search, e, off, length + 1);
                    maxNodes = sink(search.cycle, length + 1, context);
                }
            break;
        }
        for (int e = layerBegin; e < layerEnd; ++e) {
            const ChainEntry from = entries[e];
            // An off node that closes the cycle leads on: it has the strong link back.
            for (int k = graph.begin[from.node], end = graph.end[from.node]; k < end; ++k) {
                const int off = graph.byUnit[k];
                const std::uint32_t bit = offBit(off);
                if ((from.offBits & bit) && onChain(search, e, off)) continue;
                ++count;
                const std::int16_t* next = graph.byCell + graph.begin[off];
                const std::int16_t* const stop = graph.byCell + graph.end[off];
                for (; next != stop; ++next) {
                    if (*next == start && mayClose) {
                        readCycle(&search, e, off, length + 1);
                        maxNodes = sink(search.cycle, length + 1, context);
                    }
                    // An on node at the bound would be searched no further.
                    if (length + 2 >= maxNodes || onStamp[*next] == stamp) continue;
                    onStamp[*next] = stamp;
                    ++count;
                    entries[onCount++] = {from.offBits | bit, *next, static_cast<std::int16_t>(off),
                                          static_cast<std::int16_t>(e)};
                }
            }
        }
        layerBegin = layerEnd;
        layerEnd = onCount;
    }
    spendWork(count);
    return count;
}

int readChain(const ChainScratch& scratch, int end, std::int16_t* nodes, int capacity) {
    const int count = scratch.mark[end].depth + 1;
    int index = count - 1;
    for (int node = end; node >= 0; node = scratch.mark[node].parent, --index)
        if (index < capacity) nodes[index] = static_cast<std::int16_t>(node);
    return count;
}

}  // namespace rater
