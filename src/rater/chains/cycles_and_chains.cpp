// Cycles and static chains (6.5 - 7.x): bidirectional X-, Y- and mixed cycles, forcing
// X-chains (the shortest named Turbot Fish) and forcing chains.
//
// A bidirectional cycle alternates on and off nodes and returns to its start; read either
// way round it holds, so one of its two configurations (its on nodes, or its off nodes
// turned on) is the truth: a candidate outside its cells that each configuration rules out
// goes. The cycles are those searchCycles finds (not every cycle the grid holds: the
// reference misses the same ones). A forcing chain starts from a candidate: on and implying
// itself off removes it, off and implying itself on places it; it is the shortest.
//
// Rating: a base per kind plus chainLengthTerm(nodes - 2), where a cycle counts each node
// once and a chain counts its start and its end. Of all the steps found, the lowest rating
// wins, then the one with fewer nodes, then the first found (see searchKinds), X links
// before Y links before both.
#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "rater/chains/chain_rating.h"
#include "rater/chains/chain_search.h"
#include "rater/chains/cycles.h"
#include "rater/scratch.h"
#include "rater/techniques.h"
#include "rater/text.h"

namespace rater {
namespace {

constexpr int xCycleBase = 65, yCycleBase = 65, mixedCycleBase = 70;
constexpr int forcingXChainBase = 66, forcingChainBase = 70;
constexpr int noRating = 1000;

constexpr int chainRating(int base, int nodes) { return base + chainLengthTerm(nodes - 2); }

// The base of a technique this file finds.
constexpr int baseOf(Technique technique) {
    switch (technique) {
        case Technique::turbotFish:
        case Technique::forcingXChain:
            return forcingXChainBase;
        case Technique::xCycle:
        case Technique::yCycle:
            return xCycleBase;
        default:
            return mixedCycleBase;  // bidirectional cycles and forcing chains
    }
}

// A step found: enough to read its chain again.
struct Found {
    Technique technique;
    int rating = noRating;
    int nodes = nodeCount;
    bool cycle;
    unsigned kinds;
    int start, end;  // a cycle's closing node, a chain's target
};

// What a search over unit links alone that found nothing spent, with the version of its
// digit's cells and its bound (version 0: none kept).
struct UnitMemo {
    std::uint64_t version = 0;
    int bound;
    long work;
};

struct Search {
    const Grid* grid;
    LinkTable links;
    ImplicationGraph lists;  // over both kinds
    Reachability reach;      // over lists
    // Over unit links alone the lists and the reach of a digit depend only on the digit's
    // cells: they are kept from call to call and only the digits whose cells changed (as
    // unitCells holds them) are made again.
    ImplicationGraph unitLists;
    Reachability unitReach;
    CellSet unitCells[9];
    bool unitListsMade = false;
    // Over unit links alone a search from a candidate depends only on its digit's cells and
    // its bound, so one that found nothing is not made again while both stay the same: it
    // spends what it spent. A digit's version changes with its cells.
    std::uint64_t unitVersion[9] = {};
    std::uint64_t lastVersion = 0;
    UnitMemo cycleMemo[candidateCount];
    UnitMemo chainMemo[nodeCount];
    // Over cell links alone the lists depend only on the bivalue cells: they are made again
    // only when those change.
    ImplicationGraph cellLists;
    std::uint16_t bivalues[cellCount];  // a bivalue cell's candidates, else 0
    bool cellListsMade = false;
    ChainGraph graph;  // all of them, with the kinds
    ChainScratch scratch;
    Found best;
    Found limit;                         // nothing later in the order can be the step
    std::int16_t chainNodes[nodeCount];  // per start node, its forcing chain's nodes (0: none)
    std::int16_t nodes[nodeCount];
    std::int16_t bestNodes[nodeCount];  // the best cycle's nodes
    int bestCount;
    // maxNodesToBeat's last answer per base (from xCycleBase on), kept with the ratings and
    // node counts of best and limit it was worked out from.
    mutable int bound[forcingChainBase - xCycleBase + 1][5] = {};
};

}  // namespace

bool sameDigit(const std::int16_t* nodes, int count) {
    for (int k = 1; k < count; ++k)
        if (digitOfCandidate(candidateOfNode(nodes[k])) != digitOfCandidate(candidateOfNode(nodes[0])))
            return false;
    return true;
}

bool onlyCellLinks(const std::int16_t* nodes, int count) {
    for (int k = 0; k < count; ++k) {
        const int from = nodes[k], to = nodes[(k + 1) % count];
        if (!isOnNode(from) && cellOfCandidate(candidateOfNode(from)) != cellOfCandidate(candidateOfNode(to)))
            return false;
    }
    return true;
}

bool cycleRemovals(const Grid& grid, const std::int16_t* nodes, int count, std::uint16_t* removed) {
    CellSet on[2][9] = {}, cells[2] = {};
    for (int k = 0; k < count; ++k) {
        const int candidate = candidateOfNode(nodes[k]), cell = cellOfCandidate(candidate);
        const int view = isOnNode(nodes[k]) ? 0 : 1, digit = digitOfCandidate(candidate);
        if (on[0][digit - 1].has(cell) || on[1][digit - 1].has(cell)) return false;
        on[view][digit - 1].add(cell);
        cells[view].add(cell);
    }
    bool any = false;
    for (int digit = 1; digit <= 9; ++digit) {
        // A configuration without the digit rules it out only in the cycle's own cells.
        if (on[0][digit - 1].empty() || on[1][digit - 1].empty()) continue;
        // Outside the cycle's cells a configuration rules the digit out in the peers of its
        // cells that take it.
        CellSet gone = cellsWith(grid, digit) - cells[0] - cells[1];
        for (int view = 0; view < 2 && !gone.empty(); ++view) {
            CellSet peers;
            forEachCell(on[view][digit - 1], [&](int cell) { peers |= peersOf(cell); });
            gone &= peers;
        }
        if (gone.empty()) continue;
        if (removed == nullptr) return true;
        any = true;
        forEachCell(gone, [&](int cell) {
            removed[cell] = static_cast<std::uint16_t>(removed[cell] | digitBit(digit));
        });
    }
    return any;
}

namespace {

// True when a find of `rating` and `nodes` comes before the best so far: the lower rating,
// then the fewer nodes (then the first found).
bool beatsBest(const Search& s, int rating, int nodes) {
    if (rating != s.best.rating) return rating < s.best.rating;
    return nodes < s.best.nodes;
}

// The most nodes a chain of `base` may have and come before `found` (or tie with it, when
// `tie`): a lower rating, or the same with fewer nodes.
int maxNodesBefore(const Found& found, int base, bool tie) {
    if (found.rating == noRating) return nodeCount;
    const int term = found.rating - base;
    if (term < 0) return 3;
    const int lowerRating = term > 0 ? longestLengthWithTerm(term - 1) + 2 : 3;
    const int sameRatingNodes = longestLengthWithTerm(term) + 2;
    const int fewerNodes = tie ? found.nodes : found.nodes - 1;
    const int nodes = std::max(lowerRating, std::min(sameRatingNodes, fewerNodes));
    return std::min(nodes, nodeCount);
}

// maxNodesToBeat worked out again, for when best or limit changed.
int newMaxNodesToBeat(const Search& s, int base) {
    int* bound = s.bound[base - xCycleBase];
    bound[0] = s.best.rating;
    bound[1] = s.best.nodes;
    bound[2] = s.limit.rating;
    bound[3] = s.limit.nodes;
    bound[4] = std::min(maxNodesBefore(s.best, base, false), maxNodesBefore(s.limit, base, true));
    return bound[4];
}

// The most nodes a chain of `base` may have and still come before the best so far.
inline int maxNodesToBeat(const Search& s, int base) {
    const int* bound = s.bound[base - xCycleBase];
    if (bound[0] == s.best.rating && bound[1] == s.best.nodes && bound[2] == s.limit.rating &&
        bound[3] == s.limit.nodes)
        return bound[4];
    return newMaxNodesToBeat(s, base);
}

// Builds the lists of the links of both kinds, with what the lists reach.
void prepareMixedGraph(Search* s) {
    buildImplicationGraph(*s->grid, s->links, allLinks, false, &s->lists);
    buildReachability(*s->grid, s->lists, &s->reach);
    s->graph = {s->grid, &s->links, &s->lists, &s->reach, allLinks};
}

// Brings the lists and the reach over unit links alone up to date for the grid.
void prepareUnitGraph(Search* s) {
    unsigned changed = 0;
    for (int digit = 1; digit <= 9; ++digit)
        if (!s->unitListsMade || !(cellsWith(*s->grid, digit) == s->unitCells[digit - 1])) {
            changed |= digitBit(digit);
            s->unitCells[digit - 1] = cellsWith(*s->grid, digit);
            s->unitVersion[digit - 1] = ++s->lastVersion;
        }
    s->unitListsMade = true;
    updateUnitGraph(*s->grid, s->links, changed, &s->unitLists);
    updateDigitReachability(*s->grid, s->unitLists, changed, &s->unitReach);
    s->graph = {s->grid, &s->links, &s->unitLists, &s->unitReach, unitLinks};
}

// Brings the lists over cell links alone up to date for the grid.
void prepareCellGraph(Search* s) {
    bool same = s->cellListsMade;
    for (int cell = 0; cell < cellCount; ++cell) {
        const unsigned digits = s->grid->candidates[cell];
        const std::uint16_t pair = digitCount(digits) == 2 ? static_cast<std::uint16_t>(digits) : 0;
        same &= s->bivalues[cell] == pair;
        s->bivalues[cell] = pair;
    }
    if (!same) buildImplicationGraph(*s->grid, s->links, cellLinks, true, &s->cellLists);
    s->cellListsMade = true;
    s->graph = {s->grid, &s->links, &s->cellLists, nullptr, cellLinks};
}

// The rating of a cycle and its technique, by what its links are.
int rateCycle(const std::int16_t* nodes, int count, Technique* technique) {
    if (sameDigit(nodes, count)) {
        *technique = Technique::xCycle;
        return chainRating(xCycleBase, count);
    }
    if (onlyCellLinks(nodes, count)) {
        *technique = Technique::yCycle;
        return chainRating(yCycleBase, count);
    }
    *technique = Technique::bidirectionalCycle;
    return chainRating(mixedCycleBase, count);
}

// The lowest base of a cycle searched over links of `kinds`. A search over both kinds meets
// the X- and Y-cycles again, which the searches over one kind have found already: it looks
// for mixed cycles only.
int cycleBase(unsigned kinds) {
    return kinds == unitLinks ? xCycleBase : kinds == cellLinks ? yCycleBase : mixedCycleBase;
}

struct CycleContext {
    Search* search;
    unsigned kinds;
};

int takeCycle(const std::int16_t* nodes, int count, void* context) {
    CycleContext* c = static_cast<CycleContext*>(context);
    Search* s = c->search;
    Technique technique;
    const int rating = rateCycle(nodes, count, &technique);
    if (beatsBest(*s, rating, count) && cycleRemovals(*s->grid, nodes, count, nullptr)) {
        s->best = {technique, rating, count, true, c->kinds, nodes[0], -1};
        s->bestCount = count;
        for (int k = 0; k < count; ++k) s->bestNodes[k] = nodes[k];
    }
    return maxNodesToBeat(*s, cycleBase(c->kinds));
}

// The cycles through on `candidate`; the cycle returns to it by a strong link, so it needs one.
void searchCyclesFrom(Search* s, unsigned kinds, int candidate) {
    if (!leadsOn(s->links, candidate, kinds)) return;
    const int maxNodes = maxNodesToBeat(*s, cycleBase(kinds));
    if (maxNodes < 4) return;
    CycleContext context{s, kinds};
    if (kinds != unitLinks) {
        searchCycles(s->graph, nodeOf(candidate, true), maxNodes, takeCycle, &context);
        return;
    }
    // An X-cycle's removals depend only on its digit's cells: a search that took no cycle
    // takes none again.
    UnitMemo& memo = s->cycleMemo[candidate];
    const std::uint64_t version = s->unitVersion[digitOfCandidate(candidate) - 1];
    if (memo.version == version && memo.bound == maxNodes) {
        spendWork(memo.work);
        return;
    }
    const Found before = s->best;
    const long work = searchCycles(s->graph, nodeOf(candidate, true), maxNodes, takeCycle, &context);
    const bool took = s->best.rating != before.rating || s->best.nodes != before.nodes;
    memo = {took ? 0 : version, maxNodes, work};
}

// The shortest forcing chain from `start` to its opposite within the bounds, or 0. From
// off, the chain starts by a strong link.
int chainFrom(Search* s, unsigned kinds, int start) {
    if (!isOnNode(start) && !leadsOn(s->links, candidateOfNode(start), kinds)) return 0;
    const int maxNodes = maxNodesToBeat(*s, kinds == unitLinks ? forcingXChainBase : forcingChainBase);
    if (maxNodes < 4) return 0;
    if (kinds != unitLinks) return shortestChain(s->graph, start, oppositeNode(start), maxNodes, &s->scratch);
    UnitMemo& memo = s->chainMemo[start];
    const std::uint64_t version = s->unitVersion[digitOfCandidate(candidateOfNode(start)) - 1];
    if (memo.version == version && memo.bound == maxNodes) {
        spendWork(memo.work);
        return 0;
    }
    const int count = shortestChain(s->graph, start, oppositeNode(start), maxNodes, &s->scratch);
    memo = {count != 0 ? 0 : version, maxNodes, s->scratch.spent};
    return count;
}

// The node count of the shortest forcing chain over both kinds from `start` within the
// bounds, or 0.
int chainLengthFrom(Search* s, int start) {
    if (!isOnNode(start) && !leadsOn(s->links, candidateOfNode(start), allLinks)) return 0;
    const int maxNodes = maxNodesToBeat(*s, forcingChainBase);
    if (maxNodes < 4) return 0;
    const int count = shortestChainToOpposite(s->graph, start, maxNodes, &s->scratch);
#ifdef CHECK_CHAIN_LENGTH
    const int plain = shortestChain(s->graph, start, oppositeNode(start), maxNodes, &s->scratch);
    if (plain != count)
        std::fprintf(stderr, "start %d: %d against %d (bound %d)\n", start, count, plain, maxNodes);
#endif
    return count;
}

void offerChain(Search* s, unsigned kinds, int start, int count) {
    if (count == 0) return;
    const int target = oppositeNode(start);
    readChain(s->scratch, target, s->nodes, nodeCount);
    const bool x = sameDigit(s->nodes, count);
    const int rating = chainRating(x ? forcingXChainBase : forcingChainBase, count);
    const Technique technique = !x                            ? Technique::forcingChain
                                : rating == forcingXChainBase ? Technique::turbotFish
                                                              : Technique::forcingXChain;
    if (beatsBest(*s, rating, count)) s->best = {technique, rating, count, false, kinds, start, target};
}

// False when no cycle over the graph (whose reach is known) can remove anything. A candidate
// x that a cycle removes sees a node of the cycle that is on in each of its two
// configurations, in its digit: on x turns the first off, and from there the cycle read
// backwards, each link turned round, reaches the second on, which turns x off. So without a
// chain from some on x to off x, every cycle found would be turned down: the searches are
// skipped (and spend no work). With cell links alone the pass has no reach, as the check
// was measured to cost more than it saves there.
bool cyclesMayRemove(const Search& s) {
    for (int cell = 0; cell < cellCount; ++cell)
        for (unsigned digits = s.grid->candidates[cell]; digits != 0; digits &= digits - 1)
            if (reachesOpposite(s.graph, nodeOf(candidateOf(cell, lowestDigit(digits)), true))) return true;
    return false;
}

// The forcing chains over both kinds from every candidate (in cell order, digits ascending),
// on and off: their node counts go to chainNodes, the best of them to best. Stops when the
// work budget is spent.
void findChainLengths(Search* s) {
    for (int cell = 0; cell < cellCount; ++cell)
        for (unsigned digits = s->grid->candidates[cell]; digits != 0; digits &= digits - 1) {
            if (workBudgetSpent()) return;
            const int candidate = candidateOf(cell, lowestDigit(digits));
            for (const bool on : {true, false}) {
                const int start = nodeOf(candidate, on);
                const int count = chainLengthFrom(s, start);
                s->chainNodes[start] = static_cast<std::int16_t>(count);
                // Rated as mixed: a chain of one digit was found, as short, with unit links alone.
                if (count != 0 && beatsBest(*s, chainRating(forcingChainBase, count), count))
                    s->best = {Technique::forcingChain,
                               chainRating(forcingChainBase, count),
                               count,
                               false,
                               allLinks,
                               start,
                               oppositeNode(start)};
            }
        }
}

// Every candidate, in cell order and digits ascending: its cycles, then its forcing chains
// from on and from off (with cell links alone, only the Y-cycles: Y-chains count as forcing
// chains, found with both kinds). With both kinds, the cycles are many: a first walk finds
// the chains alone, which bounds how long a cycle may be, and the second takes them in order.
void searchKinds(Search* s, unsigned kinds) {
    const bool withChains = kinds != cellLinks;
    if (kinds == unitLinks)
        prepareUnitGraph(s);
    else if (kinds == cellLinks)
        prepareCellGraph(s);
    else
        prepareMixedGraph(s);
    if (kinds == allLinks) {
        const Found before = s->best;
        findChainLengths(s);
        s->limit = s->best;
        s->best = before;
    }
    const bool withCycles = s->graph.reach == nullptr || cyclesMayRemove(*s);
    for (int cell = 0; cell < cellCount; ++cell) {
        forEachDigit(s->grid->candidates[cell], [&](int digit) {
            const int candidate = candidateOf(cell, digit);
            if (withCycles) searchCyclesFrom(s, kinds, candidate);
            if (!withChains) return;
            for (const bool on : {true, false}) {
                const int start = nodeOf(candidate, on);
                if (kinds != allLinks) {
                    offerChain(s, kinds, start, chainFrom(s, kinds, start));
                } else if (s->chainNodes[start] != 0 &&
                           beatsBest(*s, chainRating(forcingChainBase, s->chainNodes[start]),
                                     s->chainNodes[start])) {
                    // Read the chain again for its kind and rating.
                    offerChain(s, kinds, start,
                               shortestChain(s->graph, start, oppositeNode(start), s->chainNodes[start],
                                             &s->scratch));
                }
            }
        });
        if (workBudgetSpent()) return;
    }
    s->limit = Found{};
}

// Fills `step` with the best find, searching its chain again to read it.
void describeFound(Search* s, Step* step) {
    const Found& found = s->best;
    clearStep(step, found.technique, found.rating);
    const int base = baseOf(found.technique);
    step->ratedBelowShown = sumFallsBelowShown(base, found.rating - base);
    int count;
    if (found.cycle) {
        count = s->bestCount;
        for (int k = 0; k < count; ++k) s->nodes[k] = s->bestNodes[k];
        cycleRemovals(*s->grid, s->nodes, count, step->removed);
    } else {
        // One search: reading the links costs less than making their lists.
        s->graph = {s->grid, &s->links, nullptr, nullptr, found.kinds};
        shortestChain(s->graph, found.start, found.end, nodeCount, &s->scratch);
        count = readChain(s->scratch, found.end, s->nodes, nodeCount);
        const int candidate = candidateOfNode(found.start);
        if (isOnNode(found.start)) {
            step->removed[cellOfCandidate(candidate)] =
                static_cast<std::uint16_t>(digitBit(digitOfCandidate(candidate)));
        } else {
            step->placedCell = cellOfCandidate(candidate);
            step->placedDigit = digitOfCandidate(candidate);
        }
    }
    step->variant = found.cycle ? 1 : 0;
    step->linkCount = count < maxChainLinks ? count : maxChainLinks;
    for (int k = 0; k < step->linkCount; ++k) {
        const int candidate = candidateOfNode(s->nodes[k]);
        step->links[k] = {static_cast<std::uint8_t>(cellOfCandidate(candidate)),
                          static_cast<std::uint8_t>(digitOfCandidate(candidate))};
        step->linkIsOn[k] = isOnNode(s->nodes[k]) ? 1 : 0;
    }
}

}  // namespace

// Fills, besides what the step places or removes, its chain: links (cell and digit),
// linkIsOn and linkCount (from the start to the end, or round the cycle from its start), and
// variant: 1 for a cycle, 0 for a chain.
bool findCyclesAndForcingChains(const Grid& grid, Step* step) {
    // The search's tables are large: one per thread, its scratch stamps valid across calls.
    Search* s = &scratchTable<Search>();
    s->grid = &grid;
    s->best = Found{};
    s->limit = Found{};
    buildLinks(grid, &s->links);
    searchKinds(s, unitLinks);
    searchKinds(s, cellLinks);
    if (s->best.rating >= mixedCycleBase) searchKinds(s, allLinks);
    if (s->best.rating == noRating || workBudgetSpent()) return false;
    describeFound(s, step);
    return true;
}

void appendChainDetails(TextBuffer* out, const Step& step) {
    for (int k = 0; k < step.linkCount; ++k) {
        if (k > 0) appendText(out, " ");
        appendCell(out, step.links[k].cell);
        appendText(out, "%s%d", step.linkIsOn[k] ? "=" : "<>", step.links[k].digit);
    }
    if (step.variant == 1) appendText(out, " (cycle)");
    if (step.placedCell >= 0) {
        appendText(out, ", placed ");
        appendCell(out, step.placedCell);
        appendText(out, "=%d", step.placedDigit);
    } else {
        appendRemovals(out, step, true);
    }
}

}  // namespace rater
