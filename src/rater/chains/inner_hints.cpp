// The static chains and cycles of a nested pass (see inner_hints.h), as the reference meets
// them: the steps of 6.5 - 7.x that the grid left by an outer chain holds, found as the cycle
// and forcing chain finders find them, but all of them instead of the best.
//
// Each candidate, on and then off, has the shortest chain to its opposite over unit links
// alone (an X-chain) and over both kinds (a forcing chain). A cycle removes a candidate only
// where a chain from it to its opposite runs round the cycle, so cycles are looked for only
// as long as they could come before the chains of the candidates they could remove.
//
// A hint's causes are the outer offs its links relied on: a cell that takes its last
// candidate relied on the offs of its other candidates, a unit that takes its last place for
// a digit on the offs of its other places, where the outer chain turned those off.
#include "rater/chains/inner_hints.h"

#include <algorithm>
#include <initializer_list>

#include "rater/chains/chain_rating.h"
#include "rater/chains/chain_search.h"
#include "rater/chains/cycles.h"
#include "rater/scratch.h"
#include "rater/techniques.h"

namespace rater {
namespace {

constexpr int xCycleBase = 65, yCycleBase = 65, xChainBase = 66, mixedBase = 70;

// The best chain that removes a candidate: its rating and node count (none: rating 0).
struct BestChain {
    std::uint8_t rating;
    std::uint16_t nodes;
};

struct InnerSearch {
    LinkTable links;
    ImplicationGraph lists;
    ChainScratch scratch;
    std::int16_t chain[nodeCount];
    std::uint32_t key[InnerHints::capacity];  // the order found: pass, candidate, kind
    BestChain best[candidateCount];
    std::uint16_t removedMask[cellCount];
};

// The order in which the reference visits the units of a cell: block, row, column.
constexpr int unitKindOrder[3] = {0, 2, 1};

void addCause(Potential cause, InnerHint* hint) {
    if (hint->causeCount >= maxInnerCauses) return;
    for (int c = 0; c < hint->causeCount; ++c)
        if (hint->causes[c] == cause) return;
    hint->causes[hint->causeCount++] = cause;
}

// Adds to `hint` the outer offs the link from `from` to the on node `to` relied on.
void addLinkCauses(const Grid& grid, const Grid& reduced, const CellSet* outerOff, int from, int to,
                   InnerHint* hint) {
    const int cell = cellOfCandidate(candidateOfNode(to)), digit = digitOfCandidate(candidateOfNode(to));
    const int fromCell = cellOfCandidate(candidateOfNode(from));
    if (fromCell == cell) {
        forEachDigit(grid.candidates[cell] & ~reduced.candidates[cell], [&](int d) {
            if (outerOff[d - 1].has(cell)) addCause(potentialOf(cell, d, false), hint);
        });
        return;
    }
    for (const int kind : unitKindOrder) {
        const int unit = geometry.cellUnits[cell][kind];
        if (!unitSet(unit).has(fromCell) || (cellsWith(reduced, digit) & unitSet(unit)).count() != 2)
            continue;
        forEachCell(
            (cellsWith(grid, digit) - cellsWith(reduced, digit)) & unitSet(unit) & outerOff[digit - 1],
            [&](int place) { addCause(potentialOf(place, digit, false), hint); });
        return;
    }
}

// A signature of `count` words (FNV-1a), after `kind`.
std::uint32_t signatureOf(int kind, const std::int16_t* words, int count) {
    std::uint32_t hash = 2166136261u ^ static_cast<std::uint32_t>(kind);
    for (int k = 0; k < count; ++k) {
        hash ^= static_cast<std::uint16_t>(words[k]);
        hash *= 16777619u;
    }
    return hash;
}

struct Context {
    const Grid* grid;
    const Grid* reduced;
    const CellSet* outerOff;
    InnerHints* hints;
    InnerSearch* search;
    long work = 0;
};

// A new hint, or nullptr when the table is full.
InnerHint* newHint(Context* c, int rating, int length, std::uint32_t key) {
    InnerHints& h = *c->hints;
    if (h.count >= InnerHints::capacity) return nullptr;
    c->search->key[h.count] = key;
    InnerHint& hint = h.hints[h.count++];
    hint.rating = static_cast<std::uint8_t>(rating);
    hint.length = static_cast<std::uint16_t>(length);
    hint.causeCount = 0;
    hint.removedStart = static_cast<std::uint16_t>(h.removedTop);
    hint.removedCount = 0;
    return &hint;
}

bool addRemoved(InnerHints* h, InnerHint* hint, Potential p) {
    if (h->removedTop >= InnerHints::removedCapacity) return false;
    h->removed[h->removedTop++] = p;
    ++hint->removedCount;
    return true;
}

void keepBest(InnerSearch* s, int cell, int digit, int rating, int nodes) {
    BestChain& best = s->best[candidateOf(cell, digit)];
    if (best.rating == 0 || rating < best.rating || (rating == best.rating && nodes < best.nodes))
        best = {static_cast<std::uint8_t>(rating), static_cast<std::uint16_t>(nodes)};
}

// The chain from `start` to its opposite over `graph`, as a hint (found `pass`-th).
void addChain(Context* c, const ChainGraph& graph, int pass, int start) {
    InnerSearch& s = *c->search;
    const int nodes = shortestChain(graph, start, oppositeNode(start), nodeCount, &s.scratch);
    c->work += s.scratch.spent;
    if (nodes == 0) return;
    readChain(s.scratch, oppositeNode(start), s.chain, nodeCount);
    const int base = graph.kinds == unitLinks ? xChainBase : mixedBase;
    const int rating = base + chainLengthTerm(nodes - 2);
    const int candidate = candidateOfNode(start);
    const int cell = cellOfCandidate(candidate), digit = digitOfCandidate(candidate);
    const std::uint32_t key =
        (static_cast<std::uint32_t>(pass * candidateCount + candidate) << 2) | (isOnNode(start) ? 1u : 2u);
    InnerHint* hint = newHint(c, rating, nodes, key);
    if (hint == nullptr) return;
    hint->signature = signatureOf(1, s.chain, nodes);
    for (int k = 1; k < nodes; ++k)
        if (isOnNode(s.chain[k]))
            addLinkCauses(*c->grid, *c->reduced, c->outerOff, s.chain[k - 1], s.chain[k], hint);
    if (isOnNode(start)) {
        addRemoved(c->hints, hint, potentialOf(cell, digit, false));
        keepBest(&s, cell, digit, rating, nodes);
        return;
    }
    forEachDigit(c->reduced->candidates[cell] & ~digitBit(digit), [&](int other) {
        if (addRemoved(c->hints, hint, potentialOf(cell, other, false)))
            keepBest(&s, cell, other, rating, nodes);
    });
}

// The most nodes a cycle of `base` may have and still come before the best chain of some
// candidate: a lower rating, or the same with fewer nodes. 0 when there is none.
int cycleBound(const InnerSearch& s, int base) {
    int bound = 0;
    for (const BestChain& best : s.best) {
        if (best.rating == 0) continue;
        const int term = best.rating - base;
        if (term < 0) continue;
        const int lowerRating = term > 0 ? longestLengthWithTerm(term - 1) + 2 : 0;
        const int sameRating = std::min(longestLengthWithTerm(term) + 2, best.nodes - 1);
        bound = std::max(bound, std::max(lowerRating, sameRating));
    }
    return std::min(bound, nodeCount);
}

struct CycleContext {
    Context* context;
    int pass;
    int start;
    int bound;
};

int takeCycle(const std::int16_t* nodes, int count, void* opaque) {
    CycleContext* cc = static_cast<CycleContext*>(opaque);
    Context* c = cc->context;
    InnerSearch& s = *c->search;
    int base;
    if (sameDigit(nodes, count))
        base = xCycleBase;
    else if (onlyCellLinks(nodes, count))
        base = yCycleBase;
    else
        base = mixedBase;
    // A search over both kinds meets the X- and Y-cycles again.
    if (cc->pass == 2 && base != mixedBase) return cc->bound;
    for (int cell = 0; cell < cellCount; ++cell) s.removedMask[cell] = 0;
    if (!cycleRemovals(*c->reduced, nodes, count, s.removedMask)) return cc->bound;
    // The same cycle is met from each of its on nodes: its node set tells it.
    std::int16_t sorted[nodeCount];
    std::copy(nodes, nodes + count, sorted);
    std::sort(sorted, sorted + count);
    const std::uint32_t signature = signatureOf(2, sorted, count);
    for (int k = 0; k < c->hints->count; ++k)
        if (c->hints->hints[k].signature == signature && (s.key[k] & 3u) == 0) return cc->bound;
    const int rating = base + chainLengthTerm(count - 2);
    const std::uint32_t key = static_cast<std::uint32_t>(cc->pass * candidateCount + cc->start) << 2;
    InnerHint* hint = newHint(c, rating, count, key);
    if (hint == nullptr) return cc->bound;
    hint->signature = signature;
    for (int k = 0; k < count; ++k)
        if (isOnNode(nodes[k]))
            addLinkCauses(*c->grid, *c->reduced, c->outerOff, nodes[k == 0 ? count - 1 : k - 1], nodes[k],
                          hint);
    for (int cell = 0; cell < cellCount; ++cell)
        forEachDigit(s.removedMask[cell],
                     [&](int digit) { addRemoved(c->hints, hint, potentialOf(cell, digit, false)); });
    return cc->bound;
}

// The cycles over links of `kinds` (the `pass`-th search) that could come before a chain.
void addCycles(Context* c, unsigned kinds, int pass) {
    InnerSearch& s = *c->search;
    const int bound = cycleBound(s, kinds == allLinks ? mixedBase : xCycleBase);
    if (bound < 4) return;
    buildImplicationGraph(*c->reduced, s.links, kinds, true, &s.lists);
    const ChainGraph graph = {c->reduced, &s.links, &s.lists, nullptr, kinds};
    for (int cell = 0; cell < cellCount; ++cell)
        forEachDigit(c->reduced->candidates[cell], [&](int digit) {
            const int candidate = candidateOf(cell, digit);
            if (!leadsOn(s.links, candidate, kinds)) return;
            CycleContext cc = {c, pass, candidate, bound};
            c->work += searchCycles(graph, nodeOf(candidate, true), bound, takeCycle, &cc);
        });
}

}  // namespace

long findStaticInnerHints(const Grid& grid, const Grid& reduced, const CellSet* outerOff, InnerHints* hints) {
    InnerSearch& s = scratchTable<InnerSearch>();
    Context c = {&grid, &reduced, outerOff, hints, &s};
    hints->count = hints->removedTop = 0;
    for (BestChain& best : s.best) best = {0, 0};
    findStaticClosures(reduced);
    buildLinks(reduced, &s.links);
    const ChainGraph unitGraph = {&reduced, &s.links, nullptr, nullptr, unitLinks};
    const ChainGraph mixedGraph = {&reduced, &s.links, nullptr, nullptr, allLinks};
    for (int cell = 0; cell < cellCount; ++cell) {
        if (reduced.value[cell] != 0) continue;
        forEachDigit(reduced.candidates[cell], [&](int digit) {
            for (const bool on : {true, false}) {
                int reached = 0;
                // No contradiction in what the candidate reaches: no chain to its opposite.
                if (closureHolds(potentialOf(cell, digit, on), &reached)) {
                    c.work += reached;
                    spendWork(reached);
                    continue;
                }
                addChain(&c, unitGraph, 0, nodeOf(candidateOf(cell, digit), on));
                addChain(&c, mixedGraph, 2, nodeOf(candidateOf(cell, digit), on));
            }
        });
    }
    addCycles(&c, unitLinks, 0);
    addCycles(&c, cellLinks, 1);
    addCycles(&c, allLinks, 2);
    for (int k = 0; k < hints->count; ++k) hints->order[k] = static_cast<std::int16_t>(k);
    std::sort(hints->order, hints->order + hints->count, [&](std::int16_t a, std::int16_t b) {
        const InnerHint &x = hints->hints[a], &y = hints->hints[b];
        if (x.rating != y.rating) return x.rating < y.rating;
        if (x.length != y.length) return x.length < y.length;
        return s.key[a] != s.key[b] ? s.key[a] < s.key[b] : a < b;
    });
    return c.work;
}

}  // namespace rater
