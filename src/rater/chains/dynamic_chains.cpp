// Dynamic forcing chains (8.5 and up), dynamic (+) and nested forcing chains.
//
// Dynamic chains follow every link, and a cell or unit counts as left with one place once
// the chain so far has turned the others off (see implications.h). The reference tries, in
// this order: double chains (a candidate on and off both derive the same; only in cells of
// three candidates or more, as in a cell of two the cell chain says the same), cell chains
// (every cell of two candidates or more), region chains (every unit), then contradiction
// chains (an assumption, on or off, derives a candidate both on and off: its opposite holds).
// The easiest wins, on equal rating the shortest, then the first met. A contradiction's length
// is counted as for Nishio, the others' as for cell chains. A side of a double chain that
// runs into a contradiction still counts with what it derived before it, as every branch of
// a cell or region chain does: the reference takes such double chains (then the other side
// holds, and what it derives is true all the same).
#include <initializer_list>

#include "rater/chains/chain_choice.h"
#include "rater/chains/multiple_chains.h"
#include "rater/scratch.h"
#include "rater/techniques.h"

namespace rater {
namespace {

constexpr int dynamicBase = 85;

// The implications of a candidate on, and off, and the reach table of the dynamic chains.
struct DynamicTables {
    Implications sides[2];
    ReachTable reach;
};

// A contradiction from `assumption` in `from`: offers choice the step that sets its opposite.
void offerContradiction(const Implications& from, Potential assumption, int base, Technique technique,
                        ChainChoice* choice, Step* step) {
    const Potential bad = static_cast<Potential>(from.contradiction * 2);
    InnerChainsCounted innerChains;
    const int length =
        ancestorCount(from, bad, &innerChains) + ancestorCount(from, opposite(bad), &innerChains) - 2;
    const int rating = base + chainLengthTerm(length);
    if (!choice->take(rating, length)) return;
    setChainConclusion(step, technique, rating, opposite(assumption));
    setChainSource(step, cellOf(assumption), digitOf(assumption), isOn(assumption));
    step->variant = assumedSource;
    setChainEnd(step, bad);
}

}  // namespace

bool findContradictionChains(const Grid& grid, LinkRule rule, const ReachTable& reach, int base,
                             Technique technique, ChainChoice* choice, Step* step) {
    Implications* sides = scratchTable<DynamicTables>().sides;
    for (int cell = 0; cell < cellCount; ++cell) {
        forEachDigit(grid.candidates[cell], [&](int digit) {
            for (const bool on : {true, false}) {
                if ((on ? reach.on : reach.off)[cell][digit - 1].holds) continue;
                const Potential assumption = potentialOf(cell, digit, on);
                recall(grid, assumption, rule, reach, &sides[0]);
                offerContradiction(sides[0], assumption, base, technique, choice, step);
            }
        });
        if (workBudgetSpent()) return false;
    }
    return choice->found;
}

bool findDoubleChains(const Grid& grid, LinkRule rule, const ReachTable& reach, int base, Technique technique,
                      ChainChoice* choice, Step* step) {
    Implications* sides = scratchTable<DynamicTables>().sides;
    for (int cell = 0; cell < cellCount; ++cell) {
        if (digitCount(grid.candidates[cell]) < 3) continue;
        forEachDigit(grid.candidates[cell], [&](int digit) {
            const Reach* both[2] = {&reach.on[cell][digit - 1], &reach.off[cell][digit - 1]};
            if (!shareAny(both, 2)) return;
            const Potential on = potentialOf(cell, digit, true), off = potentialOf(cell, digit, false);
            recall(grid, on, rule, reach, &sides[0]);
            recall(grid, off, rule, reach, &sides[1]);
            offerCommonConclusions(sides, 2, base, -2, choice, [&](Potential conclusion, int rating) {
                setChainConclusion(step, technique, rating, conclusion);
                setChainSource(step, cell, digit, true);
                step->variant = doubleSource;
                setChainEnd(step, conclusion);
            });
        });
        if (workBudgetSpent()) return false;
    }
    return choice->found;
}

namespace {

// The techniques of one family of dynamic chains: cell, double, region, contradiction.
struct DynamicFamily {
    LinkRule rule;
    int base;
    Technique cell, twoSided, region, contradiction;
    int nesting;  // 0 for dynamic and dynamic (+); the nesting level of nested chains
};

bool findFamilyChain(const Grid& grid, const DynamicFamily& family, Step* step) {
    ChainChoice choice;
    DynamicTables& tables = scratchTable<DynamicTables>();
    const ReachTable& dynamicReach = tables.reach;
    if (!fillReachTable(grid, family.rule, true, &tables.sides[0], &tables.reach)) return false;
    findDoubleChains(grid, family.rule, dynamicReach, family.base, family.twoSided, &choice, step);
    findCellChains(grid, family.rule, dynamicReach, 2, family.base, family.cell, &choice, step);
    findRegionChains(grid, family.rule, dynamicReach, 2, family.base, family.region, &choice, step);
    findContradictionChains(grid, family.rule, dynamicReach, family.base, family.contradiction, &choice,
                            step);
    if (!choice.found || workBudgetSpent()) return false;
    step->variant += 10 * family.nesting;
    return true;
}

constexpr DynamicFamily dynamicFamily = {LinkRule::dynamics,
                                         dynamicBase,
                                         Technique::dynamicCellChain,
                                         Technique::dynamicDoubleChain,
                                         Technique::dynamicRegionChain,
                                         Technique::dynamicContradictionChain,
                                         0};
constexpr DynamicFamily dynamicPlusFamily = {LinkRule::dynamicPlus,
                                             90,
                                             Technique::dynamicPlusCellChain,
                                             Technique::dynamicPlusDoubleChain,
                                             Technique::dynamicPlusRegionChain,
                                             Technique::dynamicPlusContradictionChain,
                                             0};
// Nested chains: the inner chains are static forcing chains (level 2), static cell chains
// too (level 3), then dynamic chains (level 4); each level adds half a point.
constexpr DynamicFamily nestedFamilies[] = {
    {LinkRule::nestedStatic, 95, Technique::nestedCellChain, Technique::nestedDoubleChain,
     Technique::nestedRegionChain, Technique::nestedContradictionChain, 2},
    {LinkRule::nestedMultiple, 100, Technique::nestedCellChain, Technique::nestedDoubleChain,
     Technique::nestedRegionChain, Technique::nestedContradictionChain, 3},
    {LinkRule::nestedDynamic, 105, Technique::nestedCellChain, Technique::nestedDoubleChain,
     Technique::nestedRegionChain, Technique::nestedContradictionChain, 4},
};

}  // namespace

bool findDynamicChain(const Grid& grid, Step* step) { return findFamilyChain(grid, dynamicFamily, step); }

bool findDynamicPlusChain(const Grid& grid, Step* step) {
    return findFamilyChain(grid, dynamicPlusFamily, step);
}

bool findNestedChain(const Grid& grid, Step* step) {
    for (const DynamicFamily& family : nestedFamilies) {
        if (findFamilyChain(grid, family, step)) return true;
        if (workBudgetSpent()) return false;
    }
    return false;
}

}  // namespace rater
