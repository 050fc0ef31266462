// Cell and region forcing chains (8.0 and up): static chains from every candidate of a cell,
// or from every place of a digit in a unit. What all of them derive is true.
//
// The links are static: only what the grid shows (see implications.h). The reference rater
// tries the cells of three candidates or more, then the units, each from the first of its
// places for the digit when that cell has three candidates or more (so a unit whose first
// place is a bivalue cell is never tried), in the order of the cells, then digits, then
// blocks, rows and columns. A chain's length is the sum of its branches' ancestors less 2.
#include "rater/chains/multiple_chains.h"

#include "rater/chains/chain_choice.h"
#include "rater/scratch.h"
#include "rater/techniques.h"

namespace rater {
namespace {

constexpr int multipleBase = 80;

// The implications of each branch, and the reach table of the static chains.
struct MultipleTables {
    Implications branches[9];
    ReachTable reach;
};

// The unit kinds in the order the units of a cell are tried: block, row, column.
constexpr int unitKindOrder[3] = {0, 2, 1};

// The `count` assumptions in full, for their chains (kept from the reach pass when it could).
void followBranches(const Grid& grid, LinkRule rule, const ReachTable& reach, const Potential* assumptions,
                    int count) {
    Implications* branches = scratchTable<MultipleTables>().branches;
    for (int k = 0; k < count; ++k) recall(grid, assumptions[k], rule, reach, &branches[k]);
}

}  // namespace

bool findCellChains(const Grid& grid, LinkRule rule, const ReachTable& reach, int minCandidates, int base,
                    Technique technique, ChainChoice* choice, Step* step) {
    Potential assumptions[9];
    const Reach* reaches[9];
    for (int cell = 0; cell < cellCount; ++cell) {
        if (digitCount(grid.candidates[cell]) < minCandidates) continue;
        int count = 0;
        forEachDigit(grid.candidates[cell], [&](int digit) {
            reaches[count] = &reach.on[cell][digit - 1];
            assumptions[count++] = potentialOf(cell, digit, true);
        });
        if (!shareAny(reaches, count)) continue;
        followBranches(grid, rule, reach, assumptions, count);
        offerCommonConclusions(scratchTable<MultipleTables>().branches, count, base, -2, choice,
                               [&](Potential conclusion, int rating) {
                                   setChainConclusion(step, technique, rating, conclusion);
                                   setChainSource(step, cell, 0, true);
                                   step->variant = cellSource;
                                   setChainEnd(step, conclusion);
                               });
        if (workBudgetSpent()) return false;
    }
    return choice->found;
}

bool findRegionChains(const Grid& grid, LinkRule rule, const ReachTable& reach, int minCandidates, int base,
                      Technique technique, ChainChoice* choice, Step* step) {
    Potential assumptions[9];
    const Reach* reaches[9];
    for (int cell = 0; cell < cellCount; ++cell) {
        if (digitCount(grid.candidates[cell]) < minCandidates) continue;
        for (unsigned rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
            const int digit = lowestDigit(rest);
            for (const int kind : unitKindOrder) {
                const int unit = geometry.cellUnits[cell][kind];
                const CellSet places = cellsWith(grid, digit) & unitSet(unit);
                if (places.first() != cell || places.count() < 2) continue;
                int count = 0;
                forEachCell(places, [&](int place) {
                    reaches[count] = &reach.on[place][digit - 1];
                    assumptions[count++] = potentialOf(place, digit, true);
                });
                if (!shareAny(reaches, count)) continue;
                followBranches(grid, rule, reach, assumptions, count);
                offerCommonConclusions(scratchTable<MultipleTables>().branches, count, base, -2, choice,
                                       [&](Potential conclusion, int rating) {
                                           setChainConclusion(step, technique, rating, conclusion);
                                           setChainSource(step, cell, digit, true);
                                           step->variant = regionSource;
                                           step->unit = unit;
                                           setChainEnd(step, conclusion);
                                       });
            }
            if (workBudgetSpent()) return false;
        }
    }
    return choice->found;
}

bool findMultipleChain(const Grid& grid, Step* step) {
    ChainChoice choice;
    MultipleTables& tables = scratchTable<MultipleTables>();
    const ReachTable& staticReach = tables.reach;
    if (!fillReachTable(grid, LinkRule::statics, false, &tables.branches[0], &tables.reach)) return false;
    findCellChains(grid, LinkRule::statics, staticReach, 3, multipleBase, Technique::cellForcingChain,
                   &choice, step);
    if (workBudgetSpent()) return false;
    findRegionChains(grid, LinkRule::statics, staticReach, 3, multipleBase, Technique::regionForcingChain,
                     &choice, step);
    return choice.found && !workBudgetSpent();
}

}  // namespace rater
