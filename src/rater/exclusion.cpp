// Aligned pair and triplet exclusion. Take two (three) empty cells and the cells that see all
// of them and hold at most two (three) candidates, the excluding cells. A combination of
// values for the chosen cells is impossible when two chosen cells that see each other take
// the same digit, or when the values taken cover every candidate of an excluding cell. A
// candidate of a chosen cell that is in no possible combination is removed.
// Ratings in tenths: pairs 62, triplets 75. Of the sets that remove something, the one the
// reference meets first wins.
#include <algorithm>
#include <bit>
#include <utility>

#include "rater/techniques.h"
#include "rater/text.h"

namespace rater {
namespace {

constexpr int maxExcluders = 20;

// The excluding cells of a set as tables over digits. A two-candidate excluder {x, y} rules
// out every combination whose values hold x and y: pairPartners[x - 1] holds y and
// pairPartners[y - 1] holds x. A three-candidate excluder rules out the combination of
// exactly its three digits; its mask is kept in triples. The search looks at the chosen cells
// in `order`, the one with the most candidates last: its values are handled as a mask.
struct AlignedSet {
    int size;
    int cells[3];
    int order[3];            // search position -> index in cells
    unsigned candidates[3];  // by search position
    bool see[3][3];          // by search position: whether two chosen cells see each other
    unsigned pairPartners[9];
    unsigned pairDigits;      // the digits of the two-candidate excluders
    unsigned excluderDigits;  // the digits of every excluder
    int tripleCount;
    unsigned triples[maxExcluders];
};

// The digits of a third value that no three-candidate excluder rules out once the first two
// values are the distinct digits `bits`.
unsigned thirdValuesAllowedByTriples(const AlignedSet& set, unsigned bits) {
    unsigned ruledOut = 0;
    for (int t = 0; t < set.tripleCount; ++t)
        if ((set.triples[t] & bits) == bits) ruledOut |= set.triples[t] & ~bits;
    return ~ruledOut;
}

// The values of the last cell that a first value `bit0` leaves possible: not ruled out by an
// excluder with it, nor the same digit when the two cells see each other.
unsigned lastValuesAfter(const AlignedSet& set, int position, unsigned bit) {
    unsigned allowed = set.candidates[set.size - 1] & ~set.pairPartners[std::countr_zero(bit)];
    if (set.see[position][set.size - 1]) allowed &= ~bit;
    return allowed;
}

// possibleValues for two cells.
void possiblePairValues(const AlignedSet& set, unsigned* possible) {
    for (unsigned m0 = set.candidates[0]; m0 != 0; m0 &= m0 - 1) {
        const unsigned bit0 = m0 & -m0;
        const unsigned allowed = lastValuesAfter(set, 0, bit0);
        if (allowed == 0) continue;
        possible[0] |= bit0;
        possible[1] |= allowed;
    }
}

// possibleValues for three cells: each pair of first two values is looked at once, the walk
// stops as soon as every candidate is known to be possible.
void possibleTripletValues(const AlignedSet& set, unsigned* possible) {
    const unsigned* candidates = set.candidates;
    for (unsigned m0 = candidates[0]; m0 != 0; m0 &= m0 - 1) {
        const unsigned bit0 = m0 & -m0;
        const unsigned partners0 = set.pairPartners[std::countr_zero(bit0)];
        const unsigned after0 = lastValuesAfter(set, 0, bit0);
        for (unsigned m1 = candidates[1]; m1 != 0; m1 &= m1 - 1) {
            const unsigned bit1 = m1 & -m1;
            if ((bit0 == bit1 && set.see[0][1]) || (partners0 & bit1)) continue;
            unsigned allowed = after0 & lastValuesAfter(set, 1, bit1);
            if (bit0 != bit1) allowed &= thirdValuesAllowedByTriples(set, bit0 | bit1);
            if (allowed == 0) continue;
            possible[0] |= bit0;
            possible[1] |= bit1;
            possible[2] |= allowed;
            // The first value is possible; later second values can only repeat what is known.
            if (possible[1] == candidates[1] && possible[2] == candidates[2]) break;
        }
        if (possible[0] == candidates[0] && possible[1] == candidates[1] && possible[2] == candidates[2]) return;
    }
}

// The digits of each chosen cell (by search position) that some possible combination gives
// it. A combination is impossible when two chosen cells that see each other take the same
// digit, or when its values cover every candidate of an excluding cell.
void possibleValues(const AlignedSet& set, unsigned* possible) {
    possible[0] = possible[1] = possible[2] = 0;
    if (set.size == 2) possiblePairValues(set, possible);
    else possibleTripletValues(set, possible);
}

// Fills the excluder tables of `set` from `common`, the cells that see every chosen cell and
// hold 2..set->size candidates. Only a cell whose candidates the chosen cells together hold
// can ever be emptied: the others are left out. Returns the number kept.
int gatherExcluders(const Grid& grid, AlignedSet* set, CellSet common) {
    unsigned held = 0;
    for (int i = 0; i < set->size; ++i) held |= grid.candidates[set->cells[i]];
    for (unsigned& partners : set->pairPartners) partners = 0;
    set->pairDigits = set->excluderDigits = 0;
    set->tripleCount = 0;
    int gathered = 0, kept = 0;
    forEachCell(common, [&](int cell) {
        if (gathered++ >= maxExcluders) return;
        const unsigned digits = grid.candidates[cell];
        if (digits & ~held) return;
        ++kept;
        set->excluderDigits |= digits;
        if (digitCount(digits) == 3) {
            set->triples[set->tripleCount++] = digits;
            return;
        }
        set->pairDigits |= digits;
        const unsigned low = digits & -digits, high = digits & ~low;
        set->pairPartners[std::countr_zero(low)] |= high;
        set->pairPartners[std::countr_zero(high)] |= low;
    });
    return kept;
}

// Without excluding cells only the rule that cells which see each other differ can remove a
// value, and only in one shape: three cells that all see each other, two of them holding the
// same two digits, which the third then cannot take.
bool seeingRuleCanRemove(const Grid& grid, const AlignedSet& set) {
    if (set.size != 3) return false;
    const int a = set.cells[0], b = set.cells[1], c = set.cells[2];
    if (!arePeers(a, b) || !arePeers(a, c) || !arePeers(b, c)) return false;
    const unsigned ca = grid.candidates[a], cb = grid.candidates[b], cc = grid.candidates[c];
    return (digitCount(ca) == 2 && (ca == cb || ca == cc)) || (digitCount(cb) == 2 && cb == cc);
}

// A quick test that lets most triplets skip the search of their combinations. Say a chosen
// cell takes the value v, and y, z are values of the other two cells, neither v nor a
// partner of v in a two-candidate excluder. When y is in no excluder at all and z differs
// from y, the combination (v, y, z) is possible: its values differ, and no excluder holds two
// of them; likewise with z in no excluder. So v can only be excluded when, with v and its
// partners taken out of the other cells' candidates, one of them is left empty, or both are
// left with excluder digits only, or both with the same single digit.
bool valueMayBeExcluded(const AlignedSet& set, unsigned bit, unsigned other0, unsigned other1) {
    const unsigned left = ~(set.pairPartners[std::countr_zero(bit)] | bit);
    const unsigned y = other0 & left, z = other1 & left;
    if (y == 0 || z == 0 || ((y | z) & ~set.excluderDigits) == 0) return true;
    return y == z && hasOneDigit(y);
}

// The values without partners that valueMayBeExcluded lets through, for a cell whose other
// two cells hold `other0` and `other1`. Such a value takes out only itself: both other cells
// keep a candidate, and they keep the same single one only when both hold the same two
// candidates, v among them.
unsigned loneSuspects(const AlignedSet& set, unsigned other0, unsigned other1) {
    const unsigned notInExcluders = (other0 | other1) & ~set.excluderDigits;
    unsigned suspects = notInExcluders == 0 ? allDigitMask : hasOneDigit(notInExcluders) ? notInExcluders : 0;
    if (other0 == other1 && hasBitCount(other0, 2)) suspects |= other0;
    return suspects;
}

// valueMayBeExcluded for the values with partners of the cell with candidates `own`.
bool partneredValueMayBeExcluded(const AlignedSet& set, unsigned own, unsigned other0, unsigned other1) {
    for (unsigned m = own & set.pairDigits; m != 0; m &= m - 1)
        if (valueMayBeExcluded(set, m & -m, other0, other1)) return true;
    return false;
}

// valueMayBeExcluded for every value of the three cells; the values without partners first,
// all at once.
bool tripletMayExclude(const Grid& grid, const AlignedSet& set) {
    const unsigned a = grid.candidates[set.cells[0]], b = grid.candidates[set.cells[1]], c = grid.candidates[set.cells[2]];
    const unsigned lone = (a & loneSuspects(set, b, c)) | (b & loneSuspects(set, a, c)) | (c & loneSuspects(set, a, b));
    if (lone & ~set.pairDigits) return true;
    if (set.pairDigits == 0) return false;
    return partneredValueMayBeExcluded(set, a, b, c) || partneredValueMayBeExcluded(set, b, a, c) ||
           partneredValueMayBeExcluded(set, c, a, b);
}

// The same test for pairs: a value v of one cell stays possible while the other cell holds
// a candidate that is neither v nor a partner of v, always so for a value without partners
// (the other cell holds two candidates or more).
bool cellOfPairMayLoseValue(const AlignedSet& set, unsigned own, unsigned other) {
    for (unsigned m = own & set.pairDigits; m != 0; m &= m - 1) {
        const unsigned bit = m & -m;
        if ((other & ~(set.pairPartners[std::countr_zero(bit)] | bit)) == 0) return true;
    }
    return false;
}

bool pairMayExclude(const Grid& grid, const AlignedSet& set) {
    const unsigned a = grid.candidates[set.cells[0]], b = grid.candidates[set.cells[1]];
    return cellOfPairMayLoseValue(set, a, b) || cellOfPairMayLoseValue(set, b, a);
}

// Fills the search order (the cell with the most candidates last, the fewest first) and the
// candidates and peer relations by search position.
void orderCells(const Grid& grid, AlignedSet* set) {
    const int n = set->size;
    int counts[3];
    for (int i = 0; i < n; ++i) {
        set->order[i] = i;
        counts[i] = digitCount(grid.candidates[set->cells[i]]);
    }
    for (int p = 1; p < n; ++p)
        for (int q = p; q > 0 && counts[set->order[q]] < counts[set->order[q - 1]]; --q)
            std::swap(set->order[q], set->order[q - 1]);
    for (int p = 0; p < n; ++p) {
        const int cell = set->cells[set->order[p]];
        set->candidates[p] = grid.candidates[cell];
        for (int q = p + 1; q < n; ++q) set->see[p][q] = set->see[q][p] = arePeers(cell, set->cells[set->order[q]]);
    }
}

bool tryAlignedSet(const Grid& grid, AlignedSet* set, CellSet common, Step* step) {
    if (gatherExcluders(grid, set, common) == 0 && !seeingRuleCanRemove(grid, *set)) return false;
    if (set->size == 3 && !tripletMayExclude(grid, *set)) return false;
    if (set->size == 2 && !pairMayExclude(grid, *set)) return false;
    orderCells(grid, set);
    unsigned possible[3];
    possibleValues(*set, possible);
    bool removes = false;
    for (int p = 0; p < set->size; ++p) removes = removes || possible[p] != set->candidates[p];
    if (!removes) return false;
    const bool pair = set->size == 2;
    clearStep(step, pair ? Technique::alignedPairExclusion : Technique::alignedTripletExclusion, pair ? 62 : 75);
    for (int i = 0; i < set->size; ++i) addPatternCell(step, grid, set->cells[i]);
    for (int p = 0; p < set->size; ++p)
        step->removed[set->cells[set->order[p]]] = static_cast<std::uint16_t>(set->candidates[p] & ~possible[p]);
    return true;
}

// The last grid, per set size, on which no set removed anything. A set's outcome depends only
// on the candidates of its cells and of the cells that see them all, so on a later grid a set
// none of whose cells changed, and none of whose common peers changed while holding 2..size
// candidates (before or after), finds nothing again and is skipped. The rater asks at every
// step of a hard puzzle, and between two asks a step or two change a few cells.
constinit thread_local GridSnapshot nothingFound[2];  // pairs, triplets

// The cells a set must touch to be tried: `members` whose candidates changed since the last
// grid on which nothing was found, `excluders` those of them that may exclude on either grid.
// Every cell when there is no such grid.
struct Changes {
    CellSet members, excluders;
};

Changes changesSince(const Grid& grid, const GridSnapshot& last, int size) {
    Changes changes;
    for (int cell = 0; cell < cellCount; ++cell) {
        if (last.valid && grid.candidates[cell] == last.candidates[cell]) continue;
        changes.members.add(cell);
        const int now = digitCount(grid.candidates[cell]);
        const int before = last.valid ? digitCount(last.candidates[cell]) : now;
        if ((now >= 2 && now <= size) || (before >= 2 && before <= size)) changes.excluders.add(cell);
    }
    return changes;
}

void rememberOutcome(const Grid& grid, bool found, GridSnapshot* last) {
    if (found) last->valid = false;
    else takeSnapshot(grid, last);
}

// The cells of two or more candidates, those that may exclude, and those a set must touch
// to be tried on this grid.
struct Listing {
    CellSet open;              // two or more candidates: the cells sets are made of
    CellSet small;             // 2..size candidates: the cells that may exclude
    CellSet changed;           // every set through one of these is tried
    CellSet changedExcluders;  // a set with one of these among its common peers is tried
};

void listCells(const Grid& grid, int size, const Changes& changes, Listing* list) {
    for (int cell = 0; cell < cellCount; ++cell) {
        const int n = digitCount(grid.candidates[cell]);
        if (n >= 2) list->open.add(cell);
        if (n >= 2 && n <= size) list->small.add(cell);
    }
    list->changed = changes.members;
    list->changedExcluders = changes.excluders;
}

// The cells before `cell` in board order.
constexpr CellSet cellsBefore(int cell) {
    if (cell < 64) return {(std::uint64_t{1} << cell) - 1, 0};
    return {~std::uint64_t{0}, (std::uint64_t{1} << (cell - 64)) - 1};
}

CellSet peersOfAny(CellSet cells) {
    CellSet peers;
    forEachCell(cells, [&](int cell) { peers |= peersOf(cell); });
    return peers;
}

// The cells that complete a set, whose other cells hold the digits `held` and have
// `excluders` as common peers, into one with an excluding cell: a peer of one of them that
// holds the rest of its candidates. At most 13 cells see two given cells, so the limit of
// gatherExcluders never leaves one out: these are the sets for which it keeps one.
CellSet cellsCompletingAnExcluder(const Grid& grid, CellSet excluders, unsigned held) {
    CellSet cells;
    forEachCell(excluders, [&](int cell) {
        CellSet completing = peersOf(cell);
        forEachDigit(grid.candidates[cell] & ~held, [&](int digit) { completing &= cellsWith(grid, digit); });
        cells |= completing;
    });
    return cells;
}

// The cells of `cells` that make a set to be tried with cells whose common peers are
// `common` (the set's other cells unchanged): changed themselves, or seeing a common peer
// that changed as an excluder.
CellSet touchingChanges(const Listing& list, CellSet cells, CellSet common) {
    return cells & (list.changed | peersOfAny(common & list.changedExcluders));
}

// Calls try(cell) for each cell of `cells`, lowest first, until it returns true.
template <typename Try>
bool tryEachCell(CellSet cells, Try tryCell) {
    for (std::uint64_t w = cells.low; w != 0; w &= w - 1)
        if (tryCell(std::countr_zero(w))) return true;
    for (std::uint64_t w = cells.high; w != 0; w &= w - 1)
        if (tryCell(64 + std::countr_zero(w))) return true;
    return false;
}

// Sets are tried in colexicographic order of their cells (by the last cell, then the one
// before), the order in which the reference meets them. Only sets that keep an excluding
// cell are tried (and, for triplets, those the rule that seeing cells differ may reduce).
bool findAlignedPair(const Grid& grid, const Listing& list, Step* step) {
    AlignedSet set;
    set.size = 2;
    return tryEachCell(list.open, [&](int last) {
        const CellSet excluders = peersOf(last) & list.small;
        CellSet firsts = list.open & cellsBefore(last);
        if (!list.changed.has(last)) firsts = touchingChanges(list, firsts, peersOf(last));
        if (excluders.empty() || firsts.empty()) return false;
        firsts &= cellsCompletingAnExcluder(grid, excluders, grid.candidates[last]);
        set.cells[1] = last;
        return tryEachCell(firsts, [&](int first) {
            set.cells[0] = first;
            return tryAlignedSet(grid, &set, excluders & peersOf(first), step);
        });
    });
}

// The seeing rule (seeingRuleCanRemove) needs one of two seeing cells to hold two digits.
CellSet cellsForSeeingRule(const Grid& grid, int second, int last) {
    if (!arePeers(second, last)) return {};
    if (!hasBitCount(grid.candidates[second], 2) && !hasBitCount(grid.candidates[last], 2)) return {};
    return peersOf(second) & peersOf(last);
}

// Where the reference meets a triplet of cells x < y < z: it takes two cells a < b and a third
// cell c that sees one of them, ordered by b, then a, then c; a triplet is met first in the
// first such role of its cells. Returns that order's key, b * 81 * 81 + a * 81 + c.
int referenceOrderKey(int x, int y, int z) {
    const auto key = [](int a, int b, int c) { return (b * cellCount + a) * cellCount + c; };
    int best = key(y, z, x) + 1;  // above any key a role below gives
    if (arePeers(z, x) || arePeers(z, y)) best = std::min(best, key(x, y, z));
    if (arePeers(y, x) || arePeers(y, z)) best = std::min(best, key(x, z, y));
    if (arePeers(x, y) || arePeers(x, z)) best = std::min(best, key(y, z, x));
    return best;
}

// Tries every triplet that keeps an excluding cell (and, for the seeing rule, those that may be
// reduced by it) and takes, of those that remove something, the one the reference meets first.
bool findAlignedTriplet(const Grid& grid, const Listing& list, Step* step) {
    AlignedSet set;
    set.size = 3;
    Step candidate;
    int bestKey = -1;
    tryEachCell(list.open, [&](int last) {
        const CellSet lastExcluders = peersOf(last) & list.small;
        const CellSet seconds = list.open & cellsBefore(last) & peersOfAny(lastExcluders);
        set.cells[2] = last;
        return tryEachCell(seconds, [&](int second) {
            const CellSet pairCommon = lastExcluders & peersOf(second);
            CellSet firsts = list.open & cellsBefore(second);
            if (!list.changed.has(second) && !list.changed.has(last))
                firsts = touchingChanges(list, firsts, peersOf(second) & peersOf(last));
            if (firsts.empty()) return false;
            const unsigned held = grid.candidates[second] | grid.candidates[last];
            CellSet completing = cellsCompletingAnExcluder(grid, pairCommon, held);
            const CellSet seeing = cellsForSeeingRule(grid, second, last);
            if (!seeing.empty()) completing |= seeing & peersOfAny(pairCommon);
            firsts &= completing;
            set.cells[1] = second;
            return tryEachCell(firsts, [&](int first) {
                set.cells[0] = first;
                const int key = referenceOrderKey(first, second, last);
                if (bestKey >= 0 && key >= bestKey) return false;
                if (!tryAlignedSet(grid, &set, pairCommon & peersOf(first), &candidate)) return false;
                bestKey = key;
                *step = candidate;
                return false;
            });
        });
    });
    return bestKey >= 0;
}

bool findAlignedExclusion(const Grid& grid, int size, Step* step) {
    GridSnapshot* last = &nothingFound[size - 2];
    Listing list;
    listCells(grid, size, changesSince(grid, *last, size), &list);
    const bool found = size == 2 ? findAlignedPair(grid, list, step) : findAlignedTriplet(grid, list, step);
    rememberOutcome(grid, found, last);
    return found;
}

}  // namespace

bool findAlignedPairExclusion(const Grid& grid, Step* step) { return findAlignedExclusion(grid, 2, step); }
bool findAlignedTripletExclusion(const Grid& grid, Step* step) { return findAlignedExclusion(grid, 3, step); }

void appendExclusionDetails(TextBuffer* out, const Step& step) {
    appendCells(out, step.patternCells, step.patternCellCount, ",");
    appendRemovals(out, step, true);
}

}  // namespace rater
