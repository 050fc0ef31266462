// The chain searches' graph and what it reaches, against plain versions: on every position
// of a few chain puzzles' paths, each node's lists must hold what the implications of
// links.h say a chain can go on from (in their two orders), and each node's reach must be
// what a plain breadth-first walk of the lists reaches; over unit links alone, with both
// brought up to date only for the digits whose cells changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rater/chains/links.h"
#include "rater/chains/reachability.h"
#include "rater/grid_fixture.h"
#include "rater/techniques.h"

namespace {

using namespace rater;

// Chain puzzles of the bank sample (their paths hold cycles, forcing chains and nested chains).
const char* const puzzles[] = {
    "000000069000092700704006020502960070000283000060071302040100906009630000670000000",
    "300407002007368500000000000470000056006000800800614009514020763000000000030000020",
    "000000000500607008010805060600000002020000090049030750200304001006070300000090000",
};

bool isPresent(const Grid& grid, int node) {
    const int candidate = candidateOfNode(node);
    return (grid.candidates[cellOfCandidate(candidate)] & digitBit(digitOfCandidate(candidate))) != 0;
}

std::vector<int> listOf(const ImplicationGraph& graph, const std::int16_t* order, int node) {
    return std::vector<int>(order + graph.begin[node], order + graph.end[node]);
}

// What `node` implies over links of `kinds` that a chain can go on from, in
// forEachImplication's order.
std::vector<int> plainList(const Grid& grid, const LinkTable& links, unsigned kinds, int node) {
    std::vector<int> list;
    forEachImplication(grid, links, node, kinds, [&](int next) {
        if (isOnNode(next) || leadsOn(links, candidateOfNode(next), kinds)) list.push_back(next);
    });
    return list;
}

// The place of an on node's implication in the unit order: the cell's other digits, then the
// peers in the block, the row, the column.
int unitRank(int from, int to) {
    const int a = cellOfCandidate(candidateOfNode(from)), b = cellOfCandidate(candidateOfNode(to));
    if (a == b) return 0;
    if (blockUnitOf(a) == blockUnitOf(b)) return 1;
    if (rowUnitOf(a) == rowUnitOf(b)) return 2;
    return columnUnitOf(a) == columnUnitOf(b) ? 3 : 4;
}

void expectPlainLists(const Grid& grid, const LinkTable& links, unsigned kinds, const ImplicationGraph& graph) {
    for (int node = 0; node < nodeCount; ++node) {
        if (!isPresent(grid, node)) continue;
        const std::vector<int> plain = plainList(grid, links, kinds, node);
        EXPECT_EQ(listOf(graph, graph.byCell, node), plain) << "node " << node << " kinds " << kinds;
        std::vector<int> byUnit = plain;
        if (isOnNode(node))
            std::stable_sort(byUnit.begin(), byUnit.end(),
                             [&](int x, int y) { return unitRank(node, x) < unitRank(node, y); });
        EXPECT_EQ(listOf(graph, graph.byUnit, node), byUnit) << "node " << node << " kinds " << kinds;
    }
}

// The nodes a walk of the lists reaches from `start`, itself included.
std::vector<bool> plainReach(const ImplicationGraph& graph, int start) {
    std::vector<bool> seen(nodeCount, false);
    std::vector<int> queue{start};
    seen[start] = true;
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (int k = graph.begin[queue[head]]; k < graph.end[queue[head]]; ++k)
            if (!seen[graph.byCell[k]]) {
                seen[graph.byCell[k]] = true;
                queue.push_back(graph.byCell[k]);
            }
    return seen;
}

void expectPlainReach(const ImplicationGraph& graph, const Reachability& reach) {
    for (int from = 0; from < nodeCount; ++from) {
        if (reach.component[from] < 0) continue;
        const std::vector<bool> seen = plainReach(graph, from);
        EXPECT_EQ(reachedNodeCount(reach, from), std::count(seen.begin(), seen.end(), true)) << "from " << from;
        for (int to = 0; to < nodeCount; ++to)
            if (reach.component[to] >= 0 && reaches(reach, from, to) != seen[to])
                ADD_FAILURE() << "from " << from << " to " << to << ": walk says " << seen[to];
    }
}

// Over unit links alone the lists and the reach are brought up to date digit by digit, as
// the chain finder keeps them from position to position (and from puzzle to puzzle).
struct UnitGraph {
    ImplicationGraph lists;
    Reachability reach;
    CellSet cells[9];
    bool made = false;

    void update(const Grid& grid, const LinkTable& links) {
        unsigned changed = 0;
        for (int digit = 1; digit <= 9; ++digit)
            if (!made || !(cellsWith(grid, digit) == cells[digit - 1])) {
                changed |= digitBit(digit);
                cells[digit - 1] = cellsWith(grid, digit);
            }
        made = true;
        updateUnitGraph(grid, links, changed, &lists);
        updateDigitReachability(grid, lists, changed, &reach);
    }
};

TEST(ChainGraph, ListsAndReachAgreeWithPlainWalksAlongPaths) {
    static LinkTable links;
    static ImplicationGraph graph;
    static Reachability reach;
    static UnitGraph unitGraph;
    for (const char* puzzle : puzzles) {
        SCOPED_TRACE(puzzle);
        Grid grid = raterfixture::gridOfPuzzle(puzzle);
        resetWorkBudget(200'000'000);
        Step step;
        int positions = 0;
        while (grid.emptyCount > 0 && findNextStep(grid, &step)) {
            if (step.rating >= 65) {  // a position the chain searches work on
                ++positions;
                buildLinks(grid, &links);
                for (const unsigned kinds : {unsigned{cellLinks}, unsigned{allLinks}}) {
                    buildImplicationGraph(grid, links, kinds, false, &graph);
                    expectPlainLists(grid, links, kinds, graph);
                    buildReachability(grid, graph, &reach);
                    expectPlainReach(graph, reach);
                }
                unitGraph.update(grid, links);
                expectPlainLists(grid, links, unitLinks, unitGraph.lists);
                expectPlainReach(unitGraph.lists, unitGraph.reach);
                if (::testing::Test::HasFailure()) return;
            }
            applyStep(&grid, step);
        }
        EXPECT_GT(positions, 0);
    }
}

}  // namespace
