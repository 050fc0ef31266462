// Propagation of assumptions over the candidate grid (see implications.h).
#include "rater/chains/implications.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "rater/chains/inner_hints.h"
#include "rater/scratch.h"
#include "rater/techniques.h"

namespace rater {
namespace {

// The order in which the reference visits the units of a cell: block, row, column (a peer
// is visited in the first of these units that holds it).
constexpr int unitKindOrder[3] = {0, 2, 1};

// The work spent by propagations so far, nested ones included: a propagation's share is
// the difference across it.
thread_local long propagationWork = 0;

// Records `p` (of `cell` and `digit`) with its causes and queues it. None: the caller has
// checked that `p` is not known and that there is no contradiction yet.
inline void record(Implications* out, Potential p, int cell, int digit, const Potential* causes,
                   int causeCount) {
    (isOn(p) ? out->on : out->off)[digit - 1].add(cell);
    out->causeStart[p] = static_cast<std::uint16_t>(out->causeTop);
    out->causeCount[p] = static_cast<std::uint8_t>(causeCount);
    for (int k = 0; k < causeCount; ++k) out->causes[out->causeTop++] = causes[k];
    out->order[out->count++] = p;
    out->pending[isOn(p)][out->pendingCount[isOn(p)]++] = p;
}

// Records `p` with its causes and queues it, unless it is known already. A potential whose
// opposite is known is recorded too, as the contradiction.
void derive(Implications* out, Potential p, const Potential* causes, int causeCount) {
    if (out->has(p) || out->contradiction >= 0) return;
    if (out->has(opposite(p))) out->contradiction = p >> 1;
    record(out, p, cellOf(p), digitOf(p), causes, causeCount);
}

// derive for on(cell, digit).
inline void deriveOn(Implications* out, int cell, int digit, const Potential* causes, int causeCount) {
    if (out->on[digit - 1].has(cell) || out->contradiction >= 0) return;
    const Potential p = potentialOf(cell, digit, true);
    if (out->off[digit - 1].has(cell)) out->contradiction = p >> 1;
    record(out, p, cell, digit, causes, causeCount);
}

// derive for off(cell, digit) of every cell of `cells` in turn, each caused by `cause`.
// None: no cell of `cells` is off already.
void deriveOffs(Implications* out, CellSet cells, int digit, Potential cause) {
    const CellSet clash = cells & out->on[digit - 1];
    forEachCell(cells, [&](int cell) {
        if (out->contradiction >= 0) return;
        const Potential p = potentialOf(cell, digit, false);
        if (clash.has(cell)) out->contradiction = p >> 1;
        record(out, p, cell, digit, &cause, 1);
    });
}

// Records and queues the offs of `digit` in each of the `count` sets of cells in turn, each
// caused by `cause`: deriveOffs for the usual case, where none is known and none is on.
void recordOffs(Implications* out, const CellSet* sets, int count, int digit, Potential cause) {
    // Kept in locals: the cause counts are bytes, whose stores the compiler assumes may
    // change any field of *out.
    int derived = out->count, causeTop = out->causeTop, pending = out->pendingCount[0];
    const Potential first = potentialOf(0, digit, false);
    for (int k = 0; k < count; ++k) {
        out->off[digit - 1] |= sets[k];
        forEachCell(sets[k], [&](int cell) {
            const Potential p = static_cast<Potential>(first + 2 * cell);
            out->causeStart[p] = static_cast<std::uint16_t>(causeTop);
            out->causeCount[p] = 1;
            out->causes[causeTop++] = cause;
            out->order[derived++] = p;
            out->pending[0][pending++] = p;
        });
    }
    out->count = derived;
    out->causeTop = causeTop;
    out->pendingCount[0] = pending;
}

// on(cell, digit): the cell's other candidates are off, then the digit in its peers: those
// of its block, of its row outside the block, of its column outside the block.
void deriveFromOn(const Grid& grid, Potential p, LinkRule rule, Implications* out) {
    const int cell = cellOf(p), digit = digitOf(p);
    if (rule != LinkRule::sameDigit) {
        forEachDigit(grid.candidates[cell] & ~digitBit(digit), [&](int other) {
            if (out->off[other - 1].has(cell) || out->contradiction >= 0) return;
            const Potential q = potentialOf(cell, other, false);
            if (out->on[other - 1].has(cell)) out->contradiction = q >> 1;
            record(out, q, cell, other, &p, 1);
        });
    }
    const CellSet holders = cellsWith(grid, digit) - out->off[digit - 1];
    const CellSet block = unitSet(blockUnitOf(cell));
    CellSet peers[3] = {holders & block, (holders & unitSet(rowUnitOf(cell))) - block,
                        (holders & unitSet(columnUnitOf(cell))) - block};
    peers[0].remove(cell);
    if (out->contradiction < 0 && ((peers[0] | peers[1] | peers[2]) & out->on[digit - 1]).empty()) {
        recordOffs(out, peers, 3, digit, p);
        return;
    }
    for (const CellSet& cells : peers) deriveOffs(out, cells, digit, p);
}

// What the links read of a grid again and again, counted once: the places of each digit in
// each unit and the candidates of each cell. Kept for the last grid propagated on (the
// finders propagate from every candidate of one grid in turn).
struct GridCounts {
    bool valid = false;
    std::uint16_t candidates[cellCount] = {};
    std::uint8_t places[9][unitCount] = {};
    std::uint8_t digits[cellCount] = {};
};

constinit thread_local GridCounts lastCounts;

// The counts of `grid`. They hold until a propagation on another grid: dynamic links copy
// theirs at the start, so only the static links read them on, and those never nest.
const GridCounts& countsOf(const Grid& grid) {
    if (lastCounts.valid && std::memcmp(lastCounts.candidates, grid.candidates, sizeof grid.candidates) == 0)
        return lastCounts;
    std::memcpy(lastCounts.candidates, grid.candidates, sizeof grid.candidates);
    for (int d = 0; d < 9; ++d)
        for (int unit = 0; unit < unitCount; ++unit)
            lastCounts.places[d][unit] =
                static_cast<std::uint8_t>((grid.digitCells[d] & unitSet(unit)).count());
    for (int cell = 0; cell < cellCount; ++cell)
        lastCounts.digits[cell] = static_cast<std::uint8_t>(digitCount(grid.candidates[cell]));
    lastCounts.valid = true;
    return lastCounts;
}

// Every off propagation derives is a candidate of the grid (it comes from the grid's
// candidates, or the reduced grid's for nested chains), so a cell or unit with n candidates
// or places is left with one once n - 1 of them have been followed off: the links below
// count down instead of looking at the cells.

// off(cell, digit) under static links: the other candidate of a bivalue cell, the other
// place of a unit with two places for the digit.
void deriveStaticOn(const Grid& grid, const GridCounts& counts, Potential p, Implications* out) {
    const int cell = cellOf(p), digit = digitOf(p);
    if (counts.digits[cell] == 2)
        deriveOn(out, cell, lowestDigit(grid.candidates[cell] & ~digitBit(digit)), &p, 1);
    for (const int kind : unitKindOrder) {
        const int unit = geometry.cellUnits[cell][kind];
        if (counts.places[digit - 1][unit] != 2) continue;
        CellSet other = cellsWith(grid, digit) & unitSet(unit);
        other.remove(cell);
        deriveOn(out, other.first(), digit, &p, 1);
    }
}

// off(cell, digit) under dynamic links: a cell or unit left with one place by the offs
// followed so far (not those only derived); the causes are all those offs.
void deriveDynamicOn(const Grid& grid, Potential p, bool cellLinks, Implications* out) {
    const int cell = cellOf(p), digit = digitOf(p);
    Potential causes[8];
    if (cellLinks && --out->digitsLeft[cell] == 1) {
        unsigned left = 0;
        int causeCount = 0;
        forEachDigit(grid.candidates[cell], [&](int d) {
            if (out->applied[d - 1].has(cell))
                causes[causeCount++] = potentialOf(cell, d, false);
            else
                left |= digitBit(d);
        });
        deriveOn(out, cell, lowestDigit(left), causes, causeCount);
    }
    for (const int kind : unitKindOrder) {
        const int unit = geometry.cellUnits[cell][kind];
        if (--out->placesLeft[digit - 1][unit] != 1) continue;
        const CellSet places = cellsWith(grid, digit) & unitSet(unit);
        const CellSet left = places - out->applied[digit - 1];
        const int target = left.first();
        if (out->on[digit - 1].has(target)) continue;
        int causeCount = 0;
        forEachCell(places - left, [&](int q) { causes[causeCount++] = potentialOf(q, digit, false); });
        deriveOn(out, target, digit, causes, causeCount);
    }
}

// The next potential to follow: the reference follows every pending on before any off,
// each kind in the order derived.
struct FollowQueue {
    int onHead = 0, offHead = 0;

    bool next(const Implications& from, Potential* p) {
        if (onHead < from.pendingCount[1]) {
            *p = from.pending[1][onHead++];
            return true;
        }
        if (offHead >= from.pendingCount[0]) return false;
        *p = from.pending[0][offHead++];
        return true;
    }
};

// A record of a propagation: contradiction + 1, count, cause total, then the potentials in
// the order derived, their causes (propagation appends each potential's causes in that
// order too), and the cause count of each potential, as bytes. The words one takes:
int recordSize(const Implications& from) {
    return 4 + from.count + from.causeTop + (from.count + 1) / 2 + 4 * from.weightedCount;
}

// Writes the record of `from` at `word`. Returns the end of the record.
std::uint16_t* writeRecord(const Implications& from, std::uint16_t* word) {
    *word++ = static_cast<std::uint16_t>(from.contradiction + 1);
    *word++ = static_cast<std::uint16_t>(from.count);
    *word++ = static_cast<std::uint16_t>(from.causeTop);
    const auto count = static_cast<std::size_t>(from.count), causes = static_cast<std::size_t>(from.causeTop);
    std::memcpy(word, from.order, sizeof(Potential) * count);
    word += count;
    std::memcpy(word, from.causes, sizeof(Potential) * causes);
    word += causes;
    std::uint8_t causeCounts[potentialCount + 1];
    for (int k = 0; k < from.count; ++k) causeCounts[k] = from.causeCount[from.order[k]];
    std::memcpy(word, causeCounts, count);
    word += (from.count + 1) / 2;
    *word++ = static_cast<std::uint16_t>(from.weightedCount);
    for (int k = 0; k < from.weightedCount; ++k) {
        *word++ = from.weighted[k];
        *word++ = from.weight[k];
        *word++ = static_cast<std::uint16_t>(from.weightSignature[k]);
        *word++ = static_cast<std::uint16_t>(from.weightSignature[k] >> 16);
    }
    return word;
}

// Restores from the record at `word` all of `out` but its on and off sets.
void readRecord(const std::uint16_t* word, Implications* out) {
    out->contradiction = static_cast<int>(*word++) - 1;
    const int count = out->count = *word++;
    out->causeTop = *word++;
    const auto countSize = static_cast<std::size_t>(count), causes = static_cast<std::size_t>(out->causeTop);
    std::memcpy(out->order, word, sizeof(Potential) * countSize);
    word += countSize;
    std::memcpy(out->causes, word, sizeof(Potential) * causes);
    word += causes;
    std::uint8_t causeCounts[potentialCount + 1];
    std::memcpy(causeCounts, word, countSize);
    int causeStart = 0;
    for (int k = 0; k < count; ++k) {
        const Potential p = out->order[k];
        out->causeStart[p] = static_cast<std::uint16_t>(causeStart);
        out->causeCount[p] = causeCounts[k];
        causeStart += causeCounts[k];
    }
    word += (count + 1) / 2;
    out->weightedCount = *word++;
    for (int k = 0; k < out->weightedCount; ++k) {
        out->weighted[k] = *word++;
        out->weight[k] = *word++;
        out->weightSignature[k] = word[0] | static_cast<std::uint32_t>(word[1]) << 16;
        word += 2;
    }
}

// The offs derived when a pass of the (+) rules began. Each rule looks at the grid those offs
// leave, not at what it derives itself on the way: a pattern that only its own removals
// complete waits for the next pass, where an earlier rule may find it first (so a hidden
// pair completed by a claiming is found as the reference finds it, with its causes).
struct OffSnapshot {
    CellSet off[9];
};

OffSnapshot snapshotOffs(const Implications& from) {
    OffSnapshot snapshot;
    for (int d = 0; d < 9; ++d) snapshot.off[d] = from.off[d];
    return snapshot;
}

// Pointing and claiming on the grid the offs so far leave: where the places of a digit left
// in one unit all lie in another, the digit is off in the rest of that other unit, caused by
// the offs that emptied the first unit outside the shared cells. Returns whether any was derived.
bool deriveLocked(const Grid& grid, const OffSnapshot& start, Implications* out) {
    const int before = out->count;
    for (int digit = 1; digit <= 9 && out->contradiction < 0; ++digit) {
        const CellSet holders = cellsWith(grid, digit), off = start.off[digit - 1];
        for (int unit = 0; unit < unitCount; ++unit) {
            const CellSet left = (holders & unitSet(unit)) - off;
            if (left.empty()) continue;
            const int first = left.first();
            for (int kind = 0; kind < 3; ++kind) {
                const int other = geometry.cellUnits[first][kind];
                if (other == unit || !((left & unitSet(other)) == left)) continue;
                const CellSet removed = ((holders & unitSet(other)) - unitSet(unit)) - off;
                if (removed.empty()) continue;
                Potential causes[8];
                int causeCount = 0;
                forEachCell((holders & unitSet(unit) & off) - unitSet(other), [&](int cell) {
                    if (causeCount < 8) causes[causeCount++] = potentialOf(cell, digit, false);
                });
                forEachCell(removed, [&](int cell) {
                    derive(out, potentialOf(cell, digit, false), causes, causeCount);
                });
            }
        }
    }
    return out->count > before;
}

constexpr int maxCauses = 16;

// Adds the offs of `digit` in `cells` to `causes`.
void addOffCauses(const OffSnapshot& from, CellSet cells, int digit, Potential* causes, int* causeCount) {
    forEachCell(cells & from.off[digit - 1], [&](int cell) {
        if (*causeCount < maxCauses) causes[(*causeCount)++] = potentialOf(cell, digit, false);
    });
}

// Hidden pairs on the grid the offs so far leave: two digits left in the same two places of
// a unit are off in the other candidates of those places, caused by the offs that emptied
// the rest of the unit of them.
bool deriveHiddenPairs(const Grid& grid, const OffSnapshot& start, Implications* out) {
    const int before = out->count;
    Potential causes[maxCauses];
    for (int unit = 0; unit < unitCount && out->contradiction < 0; ++unit) {
        for (int d1 = 1; d1 <= 9; ++d1) {
            const CellSet places = (cellsWith(grid, d1) & unitSet(unit)) - start.off[d1 - 1];
            if (places.count() != 2) continue;
            for (int d2 = d1 + 1; d2 <= 9; ++d2) {
                if (!(((cellsWith(grid, d2) & unitSet(unit)) - start.off[d2 - 1]) == places)) continue;
                int causeCount = 0;
                addOffCauses(start, unitSet(unit), d1, causes, &causeCount);
                addOffCauses(start, unitSet(unit), d2, causes, &causeCount);
                const unsigned pair = digitBit(d1) | digitBit(d2);
                forEachCell(places, [&](int cell) {
                    forEachDigit(grid.candidates[cell] & ~pair, [&](int d) {
                        derive(out, potentialOf(cell, d, false), causes, causeCount);
                    });
                });
            }
        }
    }
    return out->count > before;
}

// The candidates of `cell` the offs so far leave.
unsigned digitsLeftIn(const Grid& grid, const OffSnapshot& from, int cell) {
    unsigned left = 0;
    forEachDigit(grid.candidates[cell], [&](int d) {
        if (!from.off[d - 1].has(cell)) left |= digitBit(d);
    });
    return left;
}

// Naked pairs on the grid the offs so far leave: two cells of a unit left with the same two
// candidates take them both, so those digits are off in the rest of the unit, caused by the
// offs that left the two cells with the pair.
bool deriveNakedPairs(const Grid& grid, const OffSnapshot& start, Implications* out) {
    const int before = out->count;
    Potential causes[maxCauses];
    for (int unit = 0; unit < unitCount && out->contradiction < 0; ++unit) {
        const CellSet cells = unitSet(unit);
        forEachCell(cells, [&](int first) {
            if (grid.value[first] != 0 || out->contradiction >= 0) return;
            const unsigned pair = digitsLeftIn(grid, start, first);
            if (digitCount(pair) != 2) return;
            forEachCell(cells, [&](int second) {
                if (second <= first || grid.value[second] != 0 || digitsLeftIn(grid, start, second) != pair)
                    return;
                int causeCount = 0;
                for (const int cell : {first, second})
                    forEachDigit(grid.candidates[cell] & ~pair, [&](int d) {
                        if (causeCount < maxCauses) causes[causeCount++] = potentialOf(cell, d, false);
                    });
                forEachCell(cells, [&](int cell) {
                    if (cell == first || cell == second || grid.value[cell] != 0) return;
                    forEachDigit(grid.candidates[cell] & pair, [&](int d) {
                        if (!out->off[d - 1].has(cell))
                            derive(out, potentialOf(cell, d, false), causes, causeCount);
                    });
                });
            });
        });
    }
    return out->count > before;
}

// X-wings on the grid the offs so far leave: a digit left in the same two columns of two
// rows (or the same two rows of two columns) is off in the rest of those columns (rows),
// caused by the offs that emptied the two base units of it.
bool deriveXWings(const Grid& grid, const OffSnapshot& start, Implications* out) {
    const int before = out->count;
    Potential causes[maxCauses];
    for (int digit = 1; digit <= 9 && out->contradiction < 0; ++digit) {
        const CellSet holders = cellsWith(grid, digit) - start.off[digit - 1];
        for (const int baseKind : {1, 2}) {  // columns as base first, then rows
            const int baseFirst = baseKind == 1 ? 9 : 18, coverFirst = baseKind == 1 ? 18 : 9;
            for (int a = 0; a < 9; ++a) {
                const CellSet placesA = holders & unitSet(baseFirst + a);
                if (placesA.count() != 2) continue;
                unsigned coversA = 0;
                forEachCell(placesA, [&](int cell) {
                    coversA |= 1u << (geometry.cellUnits[cell][3 - baseKind] - coverFirst);
                });
                for (int b = a + 1; b < 9; ++b) {
                    const CellSet placesB = holders & unitSet(baseFirst + b);
                    if (placesB.count() != 2) continue;
                    unsigned coversB = 0;
                    forEachCell(placesB, [&](int cell) {
                        coversB |= 1u << (geometry.cellUnits[cell][3 - baseKind] - coverFirst);
                    });
                    if (coversA != coversB) continue;
                    CellSet cover{}, base = unitSet(baseFirst + a) | unitSet(baseFirst + b);
                    for (int k = 0; k < 9; ++k)
                        if (coversA & (1u << k)) cover |= unitSet(coverFirst + k);
                    const CellSet removed = (holders & cover) - base;
                    if (removed.empty()) continue;
                    int causeCount = 0;
                    addOffCauses(start, base & cellsWith(grid, digit), digit, causes, &causeCount);
                    forEachCell(removed, [&](int cell) {
                        derive(out, potentialOf(cell, digit, false), causes, causeCount);
                    });
                }
            }
        }
    }
    return out->count > before;
}

// The inner steps of a nested pass, and whether a nested search is under way on this thread.
struct NestedTables {
    InnerHints hints;
};
thread_local bool nestedBusy = false;

// Derives `p` with its causes (as many as leave every potential still to come room for
// maxCauses), carrying the length `inner` of the inner chain that derived it and the chain's
// `signature`.
void deriveWeighted(Implications* out, Potential p, const Potential* causes, int causeCount, int inner,
                    std::uint32_t signature) {
    const int before = out->count;
    constexpr int capacity = static_cast<int>(sizeof Implications::causes / sizeof Implications::causes[0]);
    const int room = capacity - out->causeTop - maxCauses * (potentialCount - out->count);
    derive(out, p, causes, causeCount < room ? causeCount : (room > 0 ? room : 0));
    if (out->count == before || inner <= 0 || out->weightedCount >= Implications::maxWeighted) return;
    out->weighted[out->weightedCount] = p;
    out->weightSignature[out->weightedCount] = signature;
    out->weight[out->weightedCount++] = static_cast<std::uint16_t>(inner);
}

// The grid the implications so far leave: their offs removed, their ons placed.
Grid reducedGrid(const Grid& grid, const Implications& from) {
    Grid reduced = grid;
    for (int d = 0; d < 9; ++d)
        forEachCell(from.off[d], [&](int cell) { removeCandidates(&reduced, cell, digitBit(d + 1)); });
    for (int d = 0; d < 9; ++d)
        forEachCell(from.on[d], [&](int cell) {
            if (reduced.value[cell] == 0 && (reduced.candidates[cell] & digitBit(d + 1)))
                placeDigit(&reduced, cell, d + 1);
        });
    return reduced;
}

// Derives what the inner hints `find` finds on `reduced` (the grid `out` leaves) remove,
// easiest first, each carrying its length; a candidate already off is not derived again.
template <typename Find>
void deriveInnerHints(const Grid& grid, const Grid& reduced, Find find, Implications* out) {
    InnerHints& hints = scratchTable<NestedTables>().hints;
    propagationWork += find(grid, reduced, out->off, &hints);
    for (int k = 0; k < hints.count && out->contradiction < 0; ++k) {
        InnerHint& hint = hints.hints[hints.order[k]];
        for (int r = 0; r < hint.removedCount; ++r) {
            const Potential p = hints.removed[hint.removedStart + r];
            if (out->has(p)) continue;
            if (hint.branchCount != 0) completeInnerHint(grid, reduced, out->off, &hint);
            deriveWeighted(out, p, hint.causes, hint.causeCount, hint.length, hint.signature);
        }
    }
}

// Nested chains, once the links and the (+) rules have nothing left to follow: on the grid
// the implications so far leave, what the inner chains prove: static chains (nested over
// forcing chains), then, when they find nothing, static cell and region chains (over
// multiple forcing chains), or dynamic chains (over dynamic forcing chains).
bool deriveNested(const Grid& grid, LinkRule rule, Implications* out) {
    if (nestedBusy) return false;
    const int before = out->count;
    const Grid reduced = reducedGrid(grid, *out);
    nestedBusy = true;
    if (rule == LinkRule::nestedDynamic)
        deriveInnerHints(grid, reduced, findDynamicInnerHints, out);
    else
        deriveInnerHints(grid, reduced, findStaticInnerHints, out);
    if (rule == LinkRule::nestedMultiple && out->count == before && !workBudgetSpent())
        deriveInnerHints(grid, reduced, findMultipleInnerHints, out);
    nestedBusy = false;
    return out->count > before;
}

// The (+) rules, tried once the links have nothing left to follow. Returns whether they
// derived anything.
bool deriveBeyondLinks(const Grid& grid, LinkRule rule, Implications* out) {
    if (rule < LinkRule::dynamicPlus) return false;
    const OffSnapshot start = snapshotOffs(*out);
    if (deriveLocked(grid, start, out) || deriveHiddenPairs(grid, start, out) ||
        deriveNakedPairs(grid, start, out) || deriveXWings(grid, start, out))
        return true;
    return rule != LinkRule::dynamicPlus && deriveNested(grid, rule, out);
}

// propagate, without the same-digit memo.
bool propagateAll(const Grid& grid, const Potential* assumptions, int count, LinkRule rule,
                  Implications* out) {
    for (int d = 0; d < 9; ++d) out->on[d] = out->off[d] = out->applied[d] = CellSet{};
    const GridCounts& counts = countsOf(grid);
    if (rule != LinkRule::statics) {
        std::memcpy(out->placesLeft, counts.places, sizeof counts.places);
        std::memcpy(out->digitsLeft, counts.digits, sizeof counts.digits);
    }
    out->contradiction = -1;
    out->count = 0;
    out->causeTop = 0;
    out->weightedCount = 0;
    out->pendingCount[0] = out->pendingCount[1] = 0;
    for (int k = 0; k < count; ++k) derive(out, assumptions[k], nullptr, 0);
    FollowQueue queue;
    Potential p;
    while (out->contradiction < 0) {
        if (!queue.next(*out, &p)) {
            if (deriveBeyondLinks(grid, rule, out)) continue;
            break;
        }
        if (isOn(p)) {
            deriveFromOn(grid, p, rule, out);
            continue;
        }
        out->applied[digitOf(p) - 1].add(cellOf(p));
        if (rule == LinkRule::statics)
            deriveStaticOn(grid, counts, p, out);
        else
            deriveDynamicOn(grid, p, rule != LinkRule::sameDigit, out);
    }
    propagationWork += out->count;
    spendWork(out->count);
    return out->contradiction < 0;
}

// Same-digit propagations of the last grids: one follows a single digit, so its outcome
// depends only on the assumption and that digit's cells, and the digits a step leaves alone
// (most of them) give the same records on the next grid.
struct DigitMemo {
    static constexpr int space = 1 << 15;
    CellSet cells = {};                     // the digit's cells the records hold for
    std::int32_t start[cellCount][2] = {};  // [cell][on] into words, -1 for none
    int top = 0;
    std::uint16_t words[space] = {};
};

struct DigitMemos {
    DigitMemo memo[9];
};

// The memo of `digit`, emptied first when the digit's cells are not those of its records.
DigitMemo& digitMemoFor(const Grid& grid, int digit) {
    DigitMemo& memo = scratchTable<DigitMemos>().memo[digit - 1];
    if (memo.top != 0 && memo.cells == cellsWith(grid, digit)) return memo;
    memo.cells = cellsWith(grid, digit);
    for (auto& starts : memo.start) starts[0] = starts[1] = -1;
    memo.top = 1;  // not 0: 0 marks a memo never filled
    return memo;
}

}  // namespace

bool propagate(const Grid& grid, const Potential* assumptions, int count, LinkRule rule, Implications* out) {
    if (rule != LinkRule::sameDigit || count != 1) return propagateAll(grid, assumptions, count, rule, out);
    const Potential assumption = assumptions[0];
    DigitMemo& memo = digitMemoFor(grid, digitOf(assumption));
    std::int32_t& start = memo.start[cellOf(assumption)][isOn(assumption)];
    if (start < 0) {
        const bool holds = propagateAll(grid, assumptions, count, rule, out);
        if (memo.top + recordSize(*out) <= DigitMemo::space) {
            start = memo.top;
            memo.top = static_cast<int>(writeRecord(*out, &memo.words[memo.top]) - memo.words);
        }
        return holds;
    }
    for (int d = 0; d < 9; ++d) out->on[d] = out->off[d] = CellSet{};
    readRecord(&memo.words[start], out);
    for (int k = 0; k < out->count; ++k) {
        const Potential p = out->order[k];
        (isOn(p) ? out->on : out->off)[digitOf(p) - 1].add(cellOf(p));
    }
    propagationWork += out->count;
    spendWork(out->count);
    return out->contradiction < 0;
}

namespace {

void keepReach(const Implications& from, Reach* reach) {
    for (int d = 0; d < 9; ++d) {
        reach->on[d] = from.on[d];
        reach->off[d] = from.off[d];
    }
    reach->holds = from.contradiction < 0;
}

// Appends `from` to the table's records as the propagation of `assumption`, when it fits.
void keepRecord(const Implications& from, Potential assumption, long work, const ReachTable* table) {
    std::int32_t* start = &table->recordStart[cellOf(assumption)][digitOf(assumption) - 1][isOn(assumption)];
    *start = -1;
    if (table->recordTop + recordSize(from) > ReachTable::recordSpace) return;
    *start = table->recordTop;
    table->recordWork[cellOf(assumption)][digitOf(assumption) - 1][isOn(assumption)] =
        static_cast<std::int32_t>(work);
    table->recordTop =
        static_cast<int>(writeRecord(from, &table->records[table->recordTop]) - table->records);
}

// Propagates `assumption` into `scratch` and keeps its reach and its record.
void fillReach(const Grid& grid, Potential assumption, LinkRule rule, Implications* scratch, Reach* reach,
               ReachTable* table) {
    const long workBefore = propagationWork;
    propagate(grid, &assumption, 1, rule, scratch);
    keepReach(*scratch, reach);
    keepRecord(*scratch, assumption, propagationWork - workBefore, table);
}

// Static reach by closure. Static links do not depend on what has been derived, so they
// form one graph per grid, and what an assumption reaches is everything the graph reaches
// from it: propagate derives exactly that set (count included) unless it meets a
// contradiction on the way. The closures of every potential come from one pass over the
// strongly connected components (Tarjan's order finishes a component after every component
// it reaches); a closure holding a candidate both on and off is propagated instead, for its
// truncated set. Nodes are potentials; a closure is kept as a Reach (per digit, the cells on
// and off).
struct StaticClosures {
    std::int16_t index[potentialCount] = {}, lowLink[potentialCount] = {}, component[potentialCount] = {};
    bool onStack[potentialCount] = {};
    Potential stack[potentialCount] = {};
    int stackTop = 0, nextIndex = 0, componentCount = 0;
    Reach closure[potentialCount] = {};      // per component
    bool leaf[potentialCount] = {};          // an off potential that leads nowhere: its closure is itself
    bool clash[potentialCount] = {};         // per component: its closure holds a candidate both on and off
    std::int16_t size[potentialCount] = {};  // per component: the potentials of its closure
    GridSnapshot grid;                       // the grid the closures are of
};

StaticClosures& closures() { return scratchTable<StaticClosures>(); }

// Calls visit(q) for each potential that `p` leads to by a static link on `grid`.
template <typename Visit>
void forEachStaticLink(const Grid& grid, const GridCounts& counts, Potential p, Visit visit) {
    const int cell = cellOf(p), digit = digitOf(p);
    if (isOn(p)) {
        forEachDigit(grid.candidates[cell] & ~digitBit(digit),
                     [&](int other) { visit(potentialOf(cell, other, false)); });
        forEachCell(cellsWith(grid, digit) & peersOf(cell),
                    [&](int peer) { visit(potentialOf(peer, digit, false)); });
        return;
    }
    if (counts.digits[cell] == 2)
        visit(potentialOf(cell, lowestDigit(grid.candidates[cell] & ~digitBit(digit)), true));
    for (const int kind : unitKindOrder) {
        const int unit = geometry.cellUnits[cell][kind];
        if (counts.places[digit - 1][unit] != 2) continue;
        CellSet other = cellsWith(grid, digit) & unitSet(unit);
        other.remove(cell);
        visit(potentialOf(other.first(), digit, true));
    }
}

void addToReach(Reach* reach, const Reach& more) {
    for (int d = 0; d < 9; ++d) {
        reach->on[d] |= more.on[d];
        reach->off[d] |= more.off[d];
    }
}

// Tarjan's search from `p`; closes each component as it finishes.
void connectStatic(const Grid& grid, const GridCounts& counts, Potential p) {
    StaticClosures& c = closures();
    c.index[p] = c.lowLink[p] = static_cast<std::int16_t>(c.nextIndex++);
    c.stack[c.stackTop++] = p;
    c.onStack[p] = true;
    forEachStaticLink(grid, counts, p, [&](Potential q) {
        if (c.index[q] < 0) {
            connectStatic(grid, counts, q);
            if (c.lowLink[q] < c.lowLink[p]) c.lowLink[p] = c.lowLink[q];
        } else if (c.onStack[q] && c.index[q] < c.lowLink[p]) {
            c.lowLink[p] = c.index[q];
        }
    });
    if (c.lowLink[p] != c.index[p]) return;
    const int id = c.componentCount++;
    Reach& reach = c.closure[id];
    reach = Reach{};
    const int top = c.stackTop;
    int bottom = top;
    do {
        const Potential member = c.stack[--bottom];
        c.onStack[member] = false;
        c.component[member] = static_cast<std::int16_t>(id);
        (isOn(member) ? reach.on : reach.off)[digitOf(member) - 1].add(cellOf(member));
    } while (c.stack[bottom] != p);
    for (int k = bottom; k < top; ++k)
        forEachStaticLink(grid, counts, c.stack[k], [&](Potential q) {
            // A potential already reached brings nothing new: its closure lies inside.
            CellSet* side = isOn(q) ? reach.on : reach.off;
            if (side[digitOf(q) - 1].has(cellOf(q))) return;
            if (c.leaf[q])
                side[digitOf(q) - 1].add(cellOf(q));
            else
                addToReach(&reach, c.closure[c.component[q]]);
        });
    c.stackTop = bottom;
    bool clash = false;
    int size = 0;
    for (int d = 0; d < 9; ++d) {
        clash = clash || !(reach.on[d] & reach.off[d]).empty();
        size += reach.on[d].count() + reach.off[d].count();
    }
    c.clash[id] = clash;
    c.size[id] = static_cast<std::int16_t>(size);
}

}  // namespace

void findStaticClosures(const Grid& grid) {
    StaticClosures& c = closures();
    if (isSnapshotOf(c.grid, grid)) return;
    takeSnapshot(grid, &c.grid);
    const GridCounts& counts = countsOf(grid);
    for (std::int16_t& index : c.index) index = -1;
    c.stackTop = c.nextIndex = c.componentCount = 0;
    // The off potentials that lead nowhere (neither a cell of two candidates nor a unit with
    // two places): components of their own, made here without a walk.
    for (int cell = 0; cell < cellCount; ++cell)
        forEachDigit(grid.candidates[cell], [&](int digit) {
            const Potential off = potentialOf(cell, digit, false);
            bool leadsOn = counts.digits[cell] == 2;
            for (int kind = 0; kind < 3 && !leadsOn; ++kind)
                leadsOn = counts.places[digit - 1][geometry.cellUnits[cell][kind]] == 2;
            c.leaf[off] = !leadsOn;
            c.leaf[opposite(off)] = false;
            if (leadsOn) return;
            const int id = c.componentCount++;
            c.index[off] = c.lowLink[off] = static_cast<std::int16_t>(c.nextIndex++);
            c.component[off] = static_cast<std::int16_t>(id);
            c.closure[id] = Reach{};
            c.closure[id].off[digit - 1].add(cell);
            c.clash[id] = false;
            c.size[id] = 1;
        });
    for (int cell = 0; cell < cellCount; ++cell)
        forEachDigit(grid.candidates[cell], [&](int digit) {
            for (const bool on : {true, false}) {
                const Potential p = potentialOf(cell, digit, on);
                if (c.index[p] < 0) connectStatic(grid, counts, p);
            }
        });
}

// True when the closure of `assumption` (from the last findStaticClosures) holds no
// candidate both on and off; its size in `*count` (what propagate would derive).
bool closureHolds(Potential assumption, int* count) {
    const StaticClosures& c = closures();
    const int component = c.component[assumption];
    *count = c.size[component];
    return !c.clash[component];
}

const Reach& staticClosure(Potential p) {
    const StaticClosures& c = closures();
    return c.closure[c.component[p]];
}

namespace {

// The reach of `assumption` under static links, from its closure when that holds no
// contradiction (else propagated into `scratch`), with the work propagate spends.
void fillStaticReach(const Grid& grid, Potential assumption, Implications* scratch, Reach* reach) {
    int count = 0;
    if (!closureHolds(assumption, &count)) {
        propagate(grid, &assumption, 1, LinkRule::statics, scratch);
        keepReach(*scratch, reach);
        return;
    }
    const StaticClosures& c = closures();
    *reach = c.closure[c.component[assumption]];
    reach->holds = true;
    propagationWork += count;
    spendWork(count);
}

// fillReachTable for static links: the same reaches and work, no records.
bool fillStaticReachTable(const Grid& grid, bool withOff, Implications* scratch, ReachTable* table) {
    findStaticClosures(grid);
    table->recordTop = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        forEachDigit(grid.candidates[cell], [&](int digit) {
            table->recordStart[cell][digit - 1][0] = table->recordStart[cell][digit - 1][1] = -1;
            fillStaticReach(grid, potentialOf(cell, digit, true), scratch, &table->on[cell][digit - 1]);
            if (withOff)
                fillStaticReach(grid, potentialOf(cell, digit, false), scratch, &table->off[cell][digit - 1]);
        });
        if (workBudgetSpent()) return false;
    }
    return true;
}

}  // namespace

bool fillReachTable(const Grid& grid, LinkRule rule, bool withOff, Implications* scratch, ReachTable* table) {
    if (rule == LinkRule::statics) return fillStaticReachTable(grid, withOff, scratch, table);
    table->recordTop = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        forEachDigit(grid.candidates[cell], [&](int digit) {
            fillReach(grid, potentialOf(cell, digit, true), rule, scratch, &table->on[cell][digit - 1],
                      table);
            if (withOff)
                fillReach(grid, potentialOf(cell, digit, false), rule, scratch, &table->off[cell][digit - 1],
                          table);
            else
                table->recordStart[cell][digit - 1][0] = -1;
        });
        if (workBudgetSpent()) return false;
    }
    return true;
}

namespace {

// recall, spending the kept propagation's work when `charge`.
bool recallCharged(const Grid& grid, Potential assumption, LinkRule rule, const ReachTable& table,
                   Implications* out, bool charge) {
    const int cell = cellOf(assumption), digit = digitOf(assumption), on = isOn(assumption);
    const std::int32_t start = table.recordStart[cell][digit - 1][on];
    if (start < 0) {
        const long workBefore = propagationWork;
        const bool holds = propagate(grid, &assumption, 1, rule, out);
        keepRecord(*out, assumption, propagationWork - workBefore, &table);
        return holds;
    }
    const Reach& reach = (on ? table.on : table.off)[cell][digit - 1];
    for (int d = 0; d < 9; ++d) {
        out->on[d] = reach.on[d];
        out->off[d] = reach.off[d];
    }
    readRecord(&table.records[start], out);
    if (charge) {
        const long work = table.recordWork[cell][digit - 1][on];
        propagationWork += work;
        spendWork(work);
    }
    return out->contradiction < 0;
}

}  // namespace

bool recall(const Grid& grid, Potential assumption, LinkRule rule, const ReachTable& table,
            Implications* out) {
    return recallCharged(grid, assumption, rule, table, out, true);
}

bool restore(const Grid& grid, Potential assumption, LinkRule rule, const ReachTable& table,
             Implications* out) {
    return recallCharged(grid, assumption, rule, table, out, false);
}

bool shareAny(const Reach* const* reaches, int count) {
    std::uint64_t any = 0;
    for (int d = 0; d < 9; ++d) {
        CellSet on = reaches[0]->on[d], off = reaches[0]->off[d];
        for (int k = 1; k < count; ++k) {
            on &= reaches[k]->on[d];
            off &= reaches[k]->off[d];
        }
        any |= on.low | on.high | off.low | off.high;
    }
    return any != 0;
}

namespace {

struct PotentialMarks {
    std::uint64_t bits[(potentialCount + 63) / 64] = {};
    bool mark(Potential p) {
        const std::uint64_t bit = std::uint64_t{1} << (p & 63);
        if (bits[p >> 6] & bit) return false;
        bits[p >> 6] |= bit;
        return true;
    }
};

// True when `signature` was not in `counted` yet (then it is).
bool countInnerChain(InnerChainsCounted* counted, std::uint32_t signature) {
    for (int k = 0; k < counted->count; ++k)
        if (counted->signature[k] == signature) return false;
    if (counted->count < Implications::maxWeighted) counted->signature[counted->count++] = signature;
    return true;
}

int countUnmarkedAncestors(const Implications& from, Potential target, PotentialMarks* marks,
                           InnerChainsCounted* innerChains) {
    Potential stack[potentialCount];
    int top = 0, counted = 0;
    if (marks->mark(target)) stack[top++] = target;
    while (top > 0) {
        const Potential p = stack[--top];
        ++counted;
        for (int k = 0; k < from.weightedCount; ++k)
            if (from.weighted[k] == p && countInnerChain(innerChains, from.weightSignature[k]))
                counted += from.weight[k];
        for (int k = 0; k < from.causeCount[p]; ++k) {
            const Potential cause = from.causes[from.causeStart[p] + k];
            if (marks->mark(cause)) stack[top++] = cause;
        }
    }
    return counted;
}

}  // namespace

int ancestorCount(const Implications& from, Potential target, InnerChainsCounted* counted) {
    PotentialMarks marks;
    return countUnmarkedAncestors(from, target, &marks, counted);
}

int ancestorCount(const Implications& from, Potential target) {
    InnerChainsCounted counted;
    return ancestorCount(from, target, &counted);
}

int ancestorCount(const Implications& from, Potential target, std::uint32_t* signature) {
    PotentialMarks marks;
    Potential stack[potentialCount];
    int top = 0, counted = 0;
    std::uint32_t sum = 0;
    marks.mark(target);
    stack[top++] = target;
    while (top > 0) {
        const Potential p = stack[--top];
        ++counted;
        // A sum of mixed words does not depend on the order the potentials are met in.
        std::uint32_t word = (static_cast<std::uint32_t>(p) + 1u) * 2654435761u;
        word ^= word >> 15;
        sum += word * 2246822519u;
        for (int k = 0; k < from.weightedCount; ++k)
            if (from.weighted[k] == p) counted += from.weight[k];
        for (int k = 0; k < from.causeCount[p]; ++k) {
            const Potential cause = from.causes[from.causeStart[p] + k];
            if (marks.mark(cause)) stack[top++] = cause;
        }
    }
    *signature = *signature * 16777619u + sum;
    return counted;
}

}  // namespace rater
