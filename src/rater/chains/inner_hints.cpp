// The static chains and cycles of a nested pass (see inner_hints.h), as the reference meets
// them: the steps of 6.5 - 7.x that the grid left by an outer chain holds, found as the cycle
// and forcing chain finders find them, but all of them instead of the best.
//
// Each candidate, on and then off, has the shortest chain to its opposite over unit links
// alone (an X-chain) and over both kinds (a forcing chain), breadth first in the order the
// reference follows links (which of two chains of one length is met decides what it relied
// on). A cycle removes a candidate only where a chain from it to its opposite runs round the
// cycle, so cycles are looked for only as long as they could come before the chains of the
// candidates they could remove.
//
// A hint's causes are the outer offs its links relied on: a cell that takes its last
// candidate relied on the offs of its other candidates, a unit that takes its last place for
// a digit on the offs of its other places, where the outer chain turned those off. A chain
// relies so on its strong links (off to on); a cycle, which holds read either way round, on
// every link, those that are weak in its cells and units too.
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

constexpr int xCycleBase = 65, yCycleBase = 65, xChainBase = 66, mixedBase = 70, multipleBase = 80,
              dynamicBase = 85;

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

// Calls visit(unit, places) for each unit of `cell`, in the reference's order, whose places
// for `digit` on `reduced` are two or more and start at `cell`: the region chains met from
// that cell.
template <typename Visit>
void forEachRegionFrom(const Grid& reduced, int cell, int digit, Visit visit) {
    for (const int kind : unitKindOrder) {
        const int unit = geometry.cellUnits[cell][kind];
        const CellSet places = cellsWith(reduced, digit) & unitSet(unit);
        if (places.first() == cell && places.count() >= 2) visit(unit, places);
    }
}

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
    // The unit that holds both cells with two places for the digit (else the first that holds
    // both, for a link that is weak there).
    int linkUnit = -1;
    for (const int kind : unitKindOrder) {
        const int unit = geometry.cellUnits[cell][kind];
        if (!unitSet(unit).has(fromCell)) continue;
        if (linkUnit < 0) linkUnit = unit;
        if ((cellsWith(reduced, digit) & unitSet(unit)).count() != 2) continue;
        linkUnit = unit;
        break;
    }
    forEachCell(
        (cellsWith(grid, digit) - cellsWith(reduced, digit)) & unitSet(linkUnit) & outerOff[digit - 1],
        [&](int place) { addCause(potentialOf(place, digit, false), hint); });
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
    hint.branchCount = 0;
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

// The node count of the shortest chain from `start` to its opposite over links of `kinds`,
// breadth first in the reference's order (0 when there is none); the chain is then read with
// readChain. Spends the nodes reached.
int shortestInnerChain(const Grid& grid, const LinkTable& links, unsigned kinds, int start,
                       ChainScratch* scratch) {
    if (++scratch->stamp == 0) {
        for (NodeMark& m : scratch->mark) m.seenStamp = 0;
        scratch->stamp = 1;
    }
    const int target = oppositeNode(start);
    scratch->mark[start] = {scratch->stamp, -1, 0};
    scratch->queue[0] = static_cast<std::int16_t>(start);
    int head = 0, tail = 1;
    bool found = false;
    while (head < tail && !found) {
        const int node = scratch->queue[head++];
        forEachImplicationInUnitOrder(grid, links, node, kinds, [&](int next) {
            if (found || scratch->mark[next].seenStamp == scratch->stamp) return;
            scratch->mark[next] = {scratch->stamp, static_cast<std::int16_t>(node),
                                   static_cast<std::uint16_t>(scratch->mark[node].depth + 1)};
            scratch->queue[tail++] = static_cast<std::int16_t>(next);
            found = next == target;
        });
    }
    spendWork(tail);
    scratch->spent = tail;
    return found ? scratch->mark[target].depth + 1 : 0;
}

// The chain from `start` to its opposite over links of `kinds`, as a hint (found in the
// `pass`-th search).
void addChain(Context* c, unsigned kinds, int pass, int start) {
    InnerSearch& s = *c->search;
    const int nodes = shortestInnerChain(*c->reduced, s.links, kinds, start, &s.scratch);
    c->work += s.scratch.spent;
    if (nodes == 0) return;
    readChain(s.scratch, oppositeNode(start), s.chain, nodeCount);
    const int base = kinds == unitLinks ? xChainBase : mixedBase;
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
    // A cycle met again from another of its on nodes is another step, as the reference has it
    // (read from its start, in the order found).
    const std::uint32_t signature = signatureOf(2, nodes, count);
    const int rating = base + chainLengthTerm(count - 2);
    const std::uint32_t key = static_cast<std::uint32_t>(cc->pass * candidateCount + cc->start) << 2;
    InnerHint* hint = newHint(c, rating, count, key);
    if (hint == nullptr) return cc->bound;
    hint->signature = signature;
    // Read either way round, each link of the cycle is the strong one of some reading.
    for (int k = 0; k < count; ++k)
        addLinkCauses(*c->grid, *c->reduced, c->outerOff, nodes[k == 0 ? count - 1 : k - 1], nodes[k], hint);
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

// The node of a potential.
int nodeOfPotential(Potential p) { return nodeOf(candidateOf(cellOf(p), digitOf(p)), isOn(p)); }

// Adds to `hint` the outer offs the on potential `p` of a propagation relied on, given its
// `count` causes: the offs that left its cell with one candidate, or a unit with one place.
void addOnCauses(Context* c, Potential p, const Potential* causes, int count, InnerHint* hint) {
    const int cell = cellOf(p), digit = digitOf(p);
    if (count == 1) {
        addLinkCauses(*c->grid, *c->reduced, c->outerOff, nodeOfPotential(causes[0]), nodeOfPotential(p),
                      hint);
        return;
    }
    CellSet cells;
    for (int k = 0; k < count; ++k) cells.add(cellOf(causes[k]));
    if (cells.count() == 1 && cells.has(cell)) {
        forEachDigit(c->grid->candidates[cell] & ~c->reduced->candidates[cell], [&](int d) {
            if (c->outerOff[d - 1].has(cell)) addCause(potentialOf(cell, d, false), hint);
        });
        return;
    }
    for (const int kind : unitKindOrder) {
        const int unit = geometry.cellUnits[cell][kind];
        if (!((cells & unitSet(unit)) == cells)) continue;
        forEachCell((cellsWith(*c->grid, digit) - cellsWith(*c->reduced, digit)) & unitSet(unit) &
                        c->outerOff[digit - 1],
                    [&](int place) { addCause(potentialOf(place, digit, false), hint); });
        return;
    }
}

// Adds to `hint` the outer offs the chain of `branch` to `target` relied on.
void addBranchCauses(Context* c, const Implications& branch, Potential target, InnerHint* hint) {
    std::uint64_t seen[(potentialCount + 63) / 64] = {};
    Potential stack[potentialCount];
    int top = 0;
    stack[top++] = target;
    seen[target >> 6] |= std::uint64_t{1} << (target & 63);
    while (top > 0) {
        const Potential p = stack[--top];
        const Potential* causes = branch.causes + branch.causeStart[p];
        if (isOn(p) && branch.causeCount[p] > 0) addOnCauses(c, p, causes, branch.causeCount[p], hint);
        for (int k = 0; k < branch.causeCount[p]; ++k) {
            const Potential cause = causes[k];
            const std::uint64_t bit = std::uint64_t{1} << (cause & 63);
            if (seen[cause >> 6] & bit) continue;
            seen[cause >> 6] |= bit;
            stack[top++] = cause;
        }
    }
}

struct MultipleSearch {
    Implications branches[9];
};

// The outer offs that left `cell` with the candidates it has on the reduced grid, into
// `source`'s causes (emptied first).
void cellSourceCauses(const Context& c, int cell, InnerHint* source) {
    source->causeCount = 0;
    forEachDigit(c.grid->candidates[cell] & ~c.reduced->candidates[cell], [&](int d) {
        if (c.outerOff[d - 1].has(cell)) addCause(potentialOf(cell, d, false), source);
    });
}

// The outer offs that left `unit` with its places for `digit` on the reduced grid, into
// `source`'s causes (emptied first).
void unitSourceCauses(const Context& c, int unit, int digit, InnerHint* source) {
    source->causeCount = 0;
    forEachCell(
        (cellsWith(*c.grid, digit) - cellsWith(*c.reduced, digit)) & unitSet(unit) & c.outerOff[digit - 1],
        [&](int place) { addCause(potentialOf(place, digit, false), source); });
}

// The removals of a hint that proves `conclusion`: itself when off, else the cell's other
// candidates.
void addConclusion(Context* c, InnerHint* hint, Potential conclusion) {
    if (!isOn(conclusion)) {
        addRemoved(c->hints, hint, conclusion);
        return;
    }
    const int cell = cellOf(conclusion);
    forEachDigit(c->reduced->candidates[cell] & ~digitBit(digitOf(conclusion)),
                 [&](int other) { addRemoved(c->hints, hint, potentialOf(cell, other, false)); });
}

// The cell or region chain from the `count` assumptions (static chains on the reduced grid):
// a hint for each potential that every branch derives, ons first, each kind in the order the
// first branch derived them. `key` tells the order found. Besides its chains, the hint relies
// on the outer offs that left the cell with those candidates, or the unit with those places
// (`sourceCauses`).
void addCommonConclusions(Context* c, const Potential* assumptions, int count, const InnerHint& sourceCauses,
                          std::uint32_t key) {
    Implications* branches = scratchTable<MultipleSearch>().branches;
    // Static propagation derives what the static closure holds (unless it meets a
    // contradiction): branches whose closures share nothing derive nothing in common, and
    // cost what their propagations would have.
    const Reach* reaches[9] = {};
    bool allHold = true;
    int reached = 0;
    for (int b = 0; b < count; ++b) {
        int size = 0;
        allHold = closureHolds(assumptions[b], &size) && allHold;
        reached += size;
        reaches[b] = &staticClosure(assumptions[b]);
    }
    if (allHold && !shareAny(reaches, count)) {
        c->work += reached;
        spendWork(reached);
        return;
    }
    // propagate counts its own work.
    for (int b = 0; b < count; ++b)
        propagate(*c->reduced, &assumptions[b], 1, LinkRule::statics, &branches[b]);
    forEachCommonPotential(branches, count, [&](Potential p) {
        int length = 0;
        std::uint32_t signature = 3;
        for (int b = 0; b < count; ++b) length += ancestorCount(branches[b], p, &signature);
        const int rating = multipleBase + chainLengthTerm(length - 2);
        InnerHint* hint = newHint(c, rating, length, key);
        if (hint == nullptr) return false;
        hint->signature = signature;
        for (int k = 0; k < sourceCauses.causeCount; ++k) addCause(sourceCauses.causes[k], hint);
        for (int b = 0; b < count; ++b) addBranchCauses(c, branches[b], p, hint);
        addConclusion(c, hint, p);
        return true;
    });
}

// The dynamic chains of a nested pass over dynamic forcing chains: the propagations of every
// candidate of the reduced grid, on and off.
struct InnerDynamicTables {
    Implications branches[9];
    ReachTable reach;
};

// The double, cell or region chain from the `count` assumptions (dynamic chains on the
// reduced grid, as `t` holds them): a hint for each potential that every branch derives, as
// addCommonConclusions.
void addDynamicConclusions(Context* c, InnerDynamicTables& t, const Potential* assumptions, int count,
                           const InnerHint& sourceCauses, std::uint32_t key) {
    for (int b = 0; b < count; ++b)
        restore(*c->reduced, assumptions[b], LinkRule::dynamics, t.reach, &t.branches[b]);
    for (const bool on : {true, false}) {
        const Implications& first = t.branches[0];
        for (int k = 0; k < first.count; ++k) {
            const Potential p = first.order[k];
            if (isOn(p) != on) continue;
            bool common = true;
            for (int b = 1; b < count && common; ++b) common = t.branches[b].has(p);
            if (!common) continue;
            int length = 0;
            std::uint32_t signature = 5;
            for (int b = 0; b < count; ++b) length += ancestorCount(t.branches[b], p, &signature);
            InnerHint* hint = newHint(c, dynamicBase + chainLengthTerm(length - 2), length, key);
            if (hint == nullptr) return;
            hint->signature = signature;
            for (int k2 = 0; k2 < sourceCauses.causeCount; ++k2) addCause(sourceCauses.causes[k2], hint);
            hint->branchCount = static_cast<std::uint8_t>(count);
            for (int b = 0; b < count; ++b) hint->branches[b] = assumptions[b];
            hint->targetCount = 1;
            hint->targets[0] = p;
            addConclusion(c, hint, p);
        }
    }
}

// Sorts the hints easiest first, then shorter, then in the order found.
void orderHints(InnerHints* hints, const InnerSearch& s) {
    for (int k = 0; k < hints->count; ++k) hints->order[k] = static_cast<std::int16_t>(k);
    std::sort(hints->order, hints->order + hints->count, [&](std::int16_t a, std::int16_t b) {
        const InnerHint &x = hints->hints[a], &y = hints->hints[b];
        if (x.rating != y.rating) return x.rating < y.rating;
        if (x.length != y.length) return x.length < y.length;
        return s.key[a] != s.key[b] ? s.key[a] < s.key[b] : a < b;
    });
}

}  // namespace

long findDynamicInnerHints(const Grid& grid, const Grid& reduced, const CellSet* outerOff,
                           InnerHints* hints) {
    InnerSearch& s = scratchTable<InnerSearch>();
    Context c = {&grid, &reduced, outerOff, hints, &s};
    hints->count = hints->removedTop = 0;
    InnerDynamicTables& t = scratchTable<InnerDynamicTables>();
    if (!fillReachTable(reduced, LinkRule::dynamics, true, &t.branches[0], &t.reach)) return 0;
    Potential assumptions[9];
    const Reach* reaches[9];
    static InnerHint source;
    // Double chains: a candidate on and off (cells of three candidates or more).
    for (int cell = 0; cell < cellCount; ++cell) {
        if (digitCount(reduced.candidates[cell]) < 3) continue;
        forEachDigit(reduced.candidates[cell], [&](int digit) {
            reaches[0] = &t.reach.on[cell][digit - 1];
            reaches[1] = &t.reach.off[cell][digit - 1];
            if (!shareAny(reaches, 2)) return;
            assumptions[0] = potentialOf(cell, digit, true);
            assumptions[1] = potentialOf(cell, digit, false);
            source.causeCount = 0;
            addDynamicConclusions(&c, t, assumptions, 2, source, static_cast<std::uint32_t>(cell));
        });
    }
    // Cell chains: every candidate of a cell.
    for (int cell = 0; cell < cellCount; ++cell) {
        if (digitCount(reduced.candidates[cell]) < 2) continue;
        int count = 0;
        forEachDigit(reduced.candidates[cell], [&](int digit) {
            reaches[count] = &t.reach.on[cell][digit - 1];
            assumptions[count++] = potentialOf(cell, digit, true);
        });
        if (shareAny(reaches, count)) {
            cellSourceCauses(c, cell, &source);
            addDynamicConclusions(&c, t, assumptions, count, source,
                                  static_cast<std::uint32_t>(cellCount + cell));
        }
    }
    // Region chains: every place of a digit in a unit, met from its first place.
    for (int cell = 0; cell < cellCount; ++cell) {
        if (digitCount(reduced.candidates[cell]) < 2) continue;
        forEachDigit(reduced.candidates[cell], [&](int digit) {
            forEachRegionFrom(reduced, cell, digit, [&](int unit, CellSet places) {
                int count = 0;
                forEachCell(places, [&](int place) {
                    reaches[count] = &t.reach.on[place][digit - 1];
                    assumptions[count++] = potentialOf(place, digit, true);
                });
                if (!shareAny(reaches, count)) return;
                unitSourceCauses(c, unit, digit, &source);
                addDynamicConclusions(&c, t, assumptions, count, source,
                                      static_cast<std::uint32_t>(2 * cellCount + cell * 27 + unit));
            });
        });
    }
    // Contradictions: a candidate on, or off, that leads to a candidate both on and off.
    for (int cell = 0; cell < cellCount; ++cell)
        forEachDigit(reduced.candidates[cell], [&](int digit) {
            for (const bool on : {true, false}) {
                if ((on ? t.reach.on : t.reach.off)[cell][digit - 1].holds) continue;
                const Potential assumption = potentialOf(cell, digit, on);
                Implications& inner = t.branches[0];
                restore(reduced, assumption, LinkRule::dynamics, t.reach, &inner);
                const Potential bad = static_cast<Potential>(inner.contradiction * 2);
                std::uint32_t signature = 4;
                const int sides =
                    ancestorCount(inner, bad, &signature) + ancestorCount(inner, opposite(bad), &signature);
                const std::uint32_t key =
                    static_cast<std::uint32_t>((3 * cellCount + 2 * candidateOf(cell, digit) + (on ? 0 : 1)));
                InnerHint* hint = newHint(&c, dynamicBase + chainLengthTerm(sides - 2), sides, key);
                if (hint == nullptr) return;
                hint->signature = signature;
                hint->branchCount = 1;
                hint->branches[0] = assumption;
                hint->targetCount = 2;
                hint->targets[0] = bad;
                hint->targets[1] = opposite(bad);
                addConclusion(&c, hint, opposite(assumption));
            }
        });
    orderHints(hints, s);
    return c.work;
}

void completeInnerHint(const Grid& grid, const Grid& reduced, const CellSet* outerOff, InnerHint* hint) {
    InnerSearch& s = scratchTable<InnerSearch>();
    InnerDynamicTables& t = scratchTable<InnerDynamicTables>();
    Context c = {&grid, &reduced, outerOff, nullptr, &s};
    for (int b = 0; b < hint->branchCount; ++b) {
        restore(reduced, hint->branches[b], LinkRule::dynamics, t.reach, &t.branches[0]);
        for (int k = 0; k < hint->targetCount; ++k)
            addBranchCauses(&c, t.branches[0], hint->targets[k], hint);
    }
    hint->branchCount = 0;
}

long findMultipleInnerHints(const Grid& grid, const Grid& reduced, const CellSet* outerOff,
                            InnerHints* hints) {
    InnerSearch& s = scratchTable<InnerSearch>();
    Context c = {&grid, &reduced, outerOff, hints, &s};
    hints->count = hints->removedTop = 0;
    // As the multiple chain finder: cells of three candidates or more, and units whose first
    // place for the digit is such a cell.
    constexpr int minCandidates = 3;
    Potential assumptions[9];
    static InnerHint source;
    findStaticClosures(reduced);
    for (int cell = 0; cell < cellCount; ++cell) {
        if (reduced.value[cell] != 0 || digitCount(reduced.candidates[cell]) < minCandidates) continue;
        int count = 0;
        forEachDigit(reduced.candidates[cell],
                     [&](int digit) { assumptions[count++] = potentialOf(cell, digit, true); });
        cellSourceCauses(c, cell, &source);
        addCommonConclusions(&c, assumptions, count, source, static_cast<std::uint32_t>(cell));
        if (workBudgetSpent()) break;
    }
    for (int cell = 0; cell < cellCount && !workBudgetSpent(); ++cell) {
        if (reduced.value[cell] != 0 || digitCount(reduced.candidates[cell]) < minCandidates) continue;
        forEachDigit(reduced.candidates[cell], [&](int digit) {
            forEachRegionFrom(reduced, cell, digit, [&](int unit, CellSet places) {
                int count = 0;
                forEachCell(places,
                            [&](int place) { assumptions[count++] = potentialOf(place, digit, true); });
                unitSourceCauses(c, unit, digit, &source);
                addCommonConclusions(&c, assumptions, count, source,
                                     static_cast<std::uint32_t>(cellCount + cell * 27 + unit));
            });
        });
    }
    orderHints(hints, s);
    return c.work;
}

long findStaticInnerHints(const Grid& grid, const Grid& reduced, const CellSet* outerOff, InnerHints* hints) {
    InnerSearch& s = scratchTable<InnerSearch>();
    Context c = {&grid, &reduced, outerOff, hints, &s};
    hints->count = hints->removedTop = 0;
    for (BestChain& best : s.best) best = {0, 0};
    findStaticClosures(reduced);
    buildLinks(reduced, &s.links);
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
                addChain(&c, unitLinks, 0, nodeOf(candidateOf(cell, digit), on));
                addChain(&c, allLinks, 2, nodeOf(candidateOf(cell, digit), on));
            }
        });
    }
    addCycles(&c, unitLinks, 0);
    addCycles(&c, cellLinks, 1);
    addCycles(&c, allLinks, 2);
    orderHints(hints, s);
    return c.work;
}

}  // namespace rater
