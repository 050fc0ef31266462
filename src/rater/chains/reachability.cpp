// Strongly connected components by Tarjan's algorithm (with its own call stack), then the
// components each reaches. Tarjan completes a component only after every component it
// reaches, so component numbers run against the graph's order: a component reaches only lower
// numbers and itself, and one pass upwards closes the sets. Over unit links alone each
// digit's components get a range of numbers (and of sets) of their own, so that a digit
// whose candidates did not change keeps them.
#include "rater/chains/reachability.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <iterator>

#include "rater/scratch.h"

namespace rater {
namespace {

struct TarjanScratch {
    std::int16_t index[nodeCount];  // visit number, -1 before the visit
    std::int16_t low[nodeCount];    // lowest visit number reached from the node's subtree
    bool onStack[nodeCount];
    std::int16_t stack[nodeCount];  // visited nodes whose component is still open
    int stackSize;
    std::int16_t callNode[nodeCount];  // the depth-first walk: a node and its next implication
    std::uint16_t callNext[nodeCount];
    std::int16_t members[nodeCount];  // the nodes by component, in completion order
    std::uint16_t memberBegin[nodeCount + 1];
};

// Closes the open component whose first visited node is `root`; its members go to `members`.
void closeComponent(TarjanScratch* t, Reachability* reach, int root, int* memberCount) {
    const int id = reach->componentCount++;
    t->memberBegin[id] = static_cast<std::uint16_t>(*memberCount);
    int node;
    do {
        node = t->stack[--t->stackSize];
        t->onStack[node] = false;
        reach->component[node] = static_cast<std::int16_t>(id);
        t->members[(*memberCount)++] = static_cast<std::int16_t>(node);
    } while (node != root);
    reach->componentSize[id] = static_cast<std::int16_t>(*memberCount - t->memberBegin[id]);
    t->memberBegin[id + 1] = static_cast<std::uint16_t>(*memberCount);
}

// Walks depth first from `root`, closing each component when its walk ends.
void visitFrom(const ImplicationGraph& graph, int root, TarjanScratch* t, Reachability* reach, int* visits,
               int* memberCount) {
    int depth = 0;
    auto enter = [&](int node) {
        t->index[node] = t->low[node] = static_cast<std::int16_t>((*visits)++);
        t->stack[t->stackSize++] = static_cast<std::int16_t>(node);
        t->onStack[node] = true;
        t->callNode[depth] = static_cast<std::int16_t>(node);
        t->callNext[depth++] = graph.begin[node];
    };
    enter(root);
    while (depth > 0) {
        const int node = t->callNode[depth - 1];
        if (t->callNext[depth - 1] < graph.end[node]) {
            const int next = graph.byCell[t->callNext[depth - 1]++];
            if (t->index[next] < 0)
                enter(next);
            else if (t->onStack[next])
                t->low[node] = std::min(t->low[node], t->index[next]);
            continue;
        }
        if (t->low[node] == t->index[node]) closeComponent(t, reach, node, memberCount);
        if (--depth > 0) {
            const int caller = t->callNode[depth - 1];
            t->low[caller] = std::min(t->low[caller], t->low[node]);
        }
    }
}

// Gives the components from `first` on (one group) their group and the place of their sets.
void closeGroup(Reachability* reach, int first, int* setEnd) {
    const int words = (reach->componentCount - first + 63) / 64;
    for (int c = first; c < reach->componentCount; ++c) {
        reach->groupStart[c] = static_cast<std::int16_t>(first);
        reach->groupWords[c] = static_cast<std::int16_t>(words);
        reach->setStart[c] = *setEnd;
        *setEnd += words;
    }
}

// Fills the set of each component from `firstToClose` on: itself and what its members'
// implications reach.
void closeSets(const ImplicationGraph& graph, const TarjanScratch& t, int firstToClose, Reachability* reach) {
    for (int c = firstToClose; c < reach->componentCount; ++c) {
        const int words = reach->groupWords[c], first = reach->groupStart[c];
        std::uint64_t* set = reach->reaches + reach->setStart[c];
        std::fill(set, set + words, 0);
        set[(c - first) >> 6] |= std::uint64_t{1} << ((c - first) & 63);
        for (int m = t.memberBegin[c]; m < t.memberBegin[c + 1]; ++m) {
            const int node = t.members[m];
            for (int k = graph.begin[node]; k < graph.end[node]; ++k) {
                const int other = reach->component[graph.byCell[k]] - first;
                if (other == c - first || ((set[other >> 6] >> (other & 63)) & 1)) continue;
                const std::uint64_t* from = reach->reaches + reach->setStart[other + first];
                for (int w = 0; w < words; ++w) set[w] |= from[w];
            }
        }
    }
}

// Visits the nodes of the candidate of `digit` in `cell` that have implications (an off node
// without any leads nowhere, and no list holds it).
void visitCandidate(const ImplicationGraph& graph, int cell, int digit, TarjanScratch* t, Reachability* reach,
                    int* visits, int* memberCount) {
    for (const bool on : {false, true}) {
        const int node = nodeOf(candidateOf(cell, digit), on);
        if (!on && graph.begin[node] == graph.end[node]) continue;
        if (t->index[node] < 0) visitFrom(graph, node, t, reach, visits, memberCount);
    }
}

// The scratch of a whole build, and the one that digit updates keep between calls.
struct WholeGraphScratch {
    TarjanScratch tarjan;
};
struct DigitUpdateScratch {
    TarjanScratch tarjan;
};

}  // namespace

void buildReachability(const Grid& grid, const ImplicationGraph& graph, Reachability* reach) {
    TarjanScratch& t = scratchTable<WholeGraphScratch>().tarjan;
    reach->componentCount = 0;
    t.stackSize = 0;
    std::fill(std::begin(t.index), std::end(t.index), -1);
    std::fill(std::begin(t.onStack), std::end(t.onStack), false);
    std::fill(std::begin(reach->component), std::end(reach->component), -1);
    int visits = 0, memberCount = 0, setEnd = 0;
    for (int cell = 0; cell < cellCount; ++cell)
        forEachDigit(grid.candidates[cell], [&](int digit) {
            visitCandidate(graph, cell, digit, &t, reach, &visits, &memberCount);
        });
    closeGroup(reach, 0, &setEnd);
    closeSets(graph, t, 0, reach);
    std::fill(reach->reachedCount, reach->reachedCount + reach->componentCount, -1);
}

void updateDigitReachability(const Grid& grid, const ImplicationGraph& graph, unsigned digits,
                             Reachability* reach) {
    // Its own scratch, kept from call to call: only the nodes of `digits` are reset here.
    TarjanScratch& t = scratchTable<DigitUpdateScratch>().tarjan;
    forEachDigit(digits, [&](int digit) {
        for (int cell = 0; cell < cellCount; ++cell)
            for (const bool on : {false, true}) {
                const int node = nodeOf(candidateOf(cell, digit), on);
                t.index[node] = -1;
                t.onStack[node] = false;
                reach->component[node] = -1;
            }
        const int first = (digit - 1) * maxDigitComponents;
        reach->componentCount = first;
        t.stackSize = 0;
        int visits = 0, memberCount = first, setEnd = first * maxDigitWords;
        forEachCell(cellsWith(grid, digit),
                    [&](int cell) { visitCandidate(graph, cell, digit, &t, reach, &visits, &memberCount); });
        closeGroup(reach, first, &setEnd);
        closeSets(graph, t, first, reach);
        std::fill(reach->reachedCount + first, reach->reachedCount + reach->componentCount, -1);
    });
}

int reachedNodeCount(const Reachability& reach, int from) {
    const int c = reach.component[from];
    if (reach.reachedCount[c] >= 0) return reach.reachedCount[c];
    const std::uint64_t* set = reach.reaches + reach.setStart[c];
    int count = 0;
    for (int w = 0; w < reach.groupWords[c]; ++w)
        for (std::uint64_t bits = set[w]; bits != 0; bits &= bits - 1)
            count += reach.componentSize[reach.groupStart[c] + w * 64 + std::countr_zero(bits)];
    reach.reachedCount[c] = count;
    return count;
}

}  // namespace rater
