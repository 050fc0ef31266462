// What follows from an assumption: the propagation engine of the multiple-inference chains
// (Nishio, cell and region, dynamic and nested forcing chains).
//
// A potential is a candidate assumed on (the cell takes the digit) or off (it does not).
// From a set of assumptions, propagation derives potentials breadth first, each from the
// potentials that cause it, by these links:
//   on  -> off  a cell that takes d: its other candidates are off, and d in its peers is off.
//   off -> on   a cell with one candidate left takes it; a unit with one place left for d
//               takes d there. Static links count only what the grid itself shows (a cell of
//               two candidates, a unit with two places); dynamic links also count what the
//               assumptions so far have turned off.
// The (+) rules go further once nothing is left to follow: pointing and claiming, then hidden
// pairs, then naked pairs, then X-wings, on the grid the assumptions left as each pass began
// (each removal caused by the offs that made the pattern), then, for nested chains, what the
// chains of a lower rung remove on that grid (inner_hints.h): its static chains and cycles,
// then, when they remove nothing, its static cell and region chains (multiple nesting), or
// its dynamic chains (dynamic nesting). Such an off is caused by the outer offs the inner
// chain relied on and carries the inner chain's length.
// A contradiction is a candidate derived both on and off. Every derived potential keeps its
// causes, so the chain that led to it can be measured (its ancestors, plus the inner
// lengths they carry) and written out.
// Work is saved only where the outcome cannot differ: static reaches come from the closures
// of the grid's static link graph, same-digit propagations are kept per digit while its cells
// stay the same, and a reach table keeps its propagations for the finders that follow a
// branch again. Each spends the work the propagation it stands for would have spent.
// All state is fixed-size: no allocation however many assumptions are tried. The large
// tables are static and `constinit`; every member has an initializer so that they start
// zeroed without start-up code (a run that never reaches the chains never touches them).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "rater/grid.h"

namespace rater {

/// A potential as a number: candidate * 2 + (1 when on), where candidate = (digit - 1) * 81 + cell.
using Potential = std::uint16_t;
constexpr int potentialCount = 2 * 9 * cellCount;

constexpr Potential potentialOf(int cell, int digit, bool on) {
    return static_cast<Potential>(((digit - 1) * cellCount + cell) * 2 + (on ? 1 : 0));
}
constexpr int cellOf(Potential p) { return (p >> 1) % cellCount; }
constexpr int digitOf(Potential p) { return (p >> 1) / cellCount + 1; }
constexpr bool isOn(Potential p) { return (p & 1) != 0; }
constexpr Potential opposite(Potential p) { return static_cast<Potential>(p ^ 1); }

/// How far the links reach.
enum class LinkRule : std::uint8_t {
    sameDigit,       // Nishio: one digit only (its peers and the places left in its units), dynamic
    statics,         // what the grid shows: bivalue cells, units with two places for a digit
    dynamics,        // what the grid shows after the assumptions' removals
    dynamicPlus,     // dynamic, and when nothing is left to follow, pointing, claiming, hidden pairs
    nestedStatic,    // dynamic (+), and then what static chains and cycles remove
    nestedMultiple,  // nested static, and then what static cell and region chains remove
    nestedDynamic,   // dynamic (+), and then what dynamic chains remove
};

/// The potentials that follow from a set of assumptions, with the causes of each.
struct Implications {
    CellSet on[9], off[9];  // per digit, the cells derived on / off
    // propagate's own state: the offs followed, as cells per digit and as counts down from
    // the grid's, and the potentials derived per kind (offs [0], ons [1]): its queues.
    CellSet applied[9] = {};
    std::uint8_t digitsLeft[cellCount] = {};     // per cell, candidates not yet followed off
    std::uint8_t placesLeft[9][unitCount] = {};  // per digit and unit, places not yet followed off
    Potential pending[2][9 * cellCount] = {};
    int pendingCount[2] = {};
    int contradiction = {};  // the first candidate found both on and off (as potential >> 1), or -1
    int count = {};          // potentials derived (assumptions included)
    Potential order[potentialCount] = {};           // in the order derived
    std::uint16_t causeStart[potentialCount] = {};  // into causes, for each derived potential
    std::uint8_t causeCount[potentialCount] = {};
    Potential causes[potentialCount * 16] = {};  // 16 causes each at most, a nested conclusion
                                                 // up to 64 while the others keep room for 16
    int causeTop = {};
    // Potentials derived by an inner chain (nested rules), with the inner chain's length,
    // which counts in the length of every chain through them (past maxWeighted of them, the
    // rest count as plain potentials), and a signature of the inner chain: a step counts
    // each inner chain once, however many of its potentials, branches or sides go through it.
    static constexpr int maxWeighted = 512;
    int weightedCount = {};
    Potential weighted[maxWeighted] = {};
    std::uint16_t weight[maxWeighted] = {};
    std::uint32_t weightSignature[maxWeighted] = {};

    bool has(Potential p) const {
        const CellSet* side = isOn(p) ? on : off;
        return side[digitOf(p) - 1].has(cellOf(p));
    }
};

/// Calls visit(potential) for every potential that all `count` branches derive, ons first,
/// each kind in the order the first branch derived them, until visit returns false.
template <typename Visit>
void forEachCommonPotential(const Implications* branches, int count, Visit visit) {
    for (const bool on : {true, false}) {
        const Implications& first = branches[0];
        for (int k = 0; k < first.count; ++k) {
            const Potential p = first.order[k];
            if (isOn(p) != on) continue;
            bool common = true;
            for (int b = 1; b < count && common; ++b) common = branches[b].has(p);
            if (common && !visit(p)) return;
        }
    }
}

/// What an assumption reaches, without the causes: enough to tell whether branches share a
/// conclusion before paying for their chains.
struct Reach {
    CellSet on[9], off[9];
    bool holds = false;  // no contradiction
};

/// The reach of every candidate of a grid, assumed on and assumed off, under one rule, and
/// as many of those propagations in full (order and causes) as the record space holds, so
/// that the finders which follow a branch again restore it instead (see recall). The
/// records are a cache: recall adds those it had to propagate.
struct ReachTable {
    Reach on[cellCount][9] = {};
    Reach off[cellCount][9] = {};
    // The records of the propagations kept (their layout is implications.cpp's);
    // recordStart is -1 for one not kept.
    static constexpr int recordSpace = 1 << 21;
    mutable std::int32_t recordStart[cellCount][9][2] = {};  // [cell][digit - 1][on]
    mutable std::int32_t recordWork[cellCount][9][2] = {};   // the work its propagation spent
    mutable int recordTop = {};
    mutable std::uint16_t records[recordSpace] = {};
};

/// Fills `table` for every candidate of `grid` under `rule` (the off side too when `withOff`),
/// using `scratch`. Spends work as propagate does. Returns false when the budget ran out.
bool fillReachTable(const Grid& grid, LinkRule rule, bool withOff, Implications* scratch, ReachTable* table);

/// propagate(grid, &assumption, 1, rule, out) where `table` was filled for `grid` and `rule`:
/// the same result and the same work spent, restored from the table when it kept the
/// propagation. Returns false when a contradiction was found.
/// recall for a finder that has paid for the propagations of the table already (a nested
/// pass, which fills its table once and reads it back): restoring spends no work; a
/// propagation the table did not keep is made and spends its own.
bool restore(const Grid& grid, Potential assumption, LinkRule rule, const ReachTable& table,
             Implications* out);

bool recall(const Grid& grid, Potential assumption, LinkRule rule, const ReachTable& table,
            Implications* out);

/// True when the `count` reaches share a potential.
bool shareAny(const Reach* const* reaches, int count);

/// Derives everything that follows on `grid` from the `count` potentials of `assumptions`
/// under `rule`, stopping at the first contradiction. Spends one work unit per potential
/// derived. Returns false when a contradiction was found (see `out->contradiction`).
bool propagate(const Grid& grid, const Potential* assumptions, int count, LinkRule rule, Implications* out);

/// Works out the static closures of `grid`: what each potential reaches by static links
/// (nothing to do when they are of the same candidates already). Afterwards, until the next
/// call on this thread, closureHolds and staticClosure tell of each potential.
void findStaticClosures(const Grid& grid);

/// True when what `assumption` reaches by static links on the grid of the last
/// findStaticClosures holds no candidate both on and off: then no static chain leads from it
/// to its opposite. `*count` gets the number of potentials it reaches.
bool closureHolds(Potential assumption, int* count);

/// What `p` reaches by static links on the grid of the last findStaticClosures (its `holds`
/// member is not kept: see closureHolds).
const Reach& staticClosure(Potential p);

/// The inner chains a step has counted so far (see Implications::weightSignature).
struct InnerChainsCounted {
    int count = 0;
    std::uint32_t signature[Implications::maxWeighted];
};

/// The number of distinct potentials `target` depends on, itself included (assumptions too),
/// plus the lengths of the inner chains those potentials carry that `counted` does not hold
/// yet (then added to it). None: `target` must be derived in `from`.
int ancestorCount(const Implications& from, Potential target, InnerChainsCounted* counted);

/// ancestorCount of one chain alone.
int ancestorCount(const Implications& from, Potential target);

/// ancestorCount of one chain alone, and a signature of its potentials (as a set), what tells
/// the chain from another, added to `*signature`.
int ancestorCount(const Implications& from, Potential target, std::uint32_t* signature);

}  // namespace rater
