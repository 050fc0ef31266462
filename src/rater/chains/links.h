// Links between candidates, the material of every static chain.
//
// Words used in src/rater/chains (as in grid.h, plus):
//   candidate index  cell * 9 + digit - 1, 0..728.
//   node             a candidate that is on (the cell takes the digit) or off (it does not):
//                    candidate index * 2 + 1 for on, * 2 for off.
//   implication      node -> node: an on node turns off the digit in its peers (and, with cell
//                    links, the cell's other digits); an off node turns on the digit's other
//                    place in a unit where it has two places (unit links) and the other digit
//                    of a cell with two candidates (cell links). A chain alternates on and off.
//   link kinds       unit links alone make X-chains (one digit); cell links alone make
//                    Y-chains (cells with two candidates); both make the mixed chains.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "rater/grid.h"

namespace rater {

constexpr int candidateCount = cellCount * 9;
constexpr int nodeCount = candidateCount * 2;

constexpr int candidateOf(int cell, int digit) { return cell * 9 + digit - 1; }
constexpr int cellOfCandidate(int candidate) { return candidate / 9; }
constexpr int digitOfCandidate(int candidate) { return candidate % 9 + 1; }
constexpr int nodeOf(int candidate, bool on) { return candidate * 2 + (on ? 1 : 0); }
constexpr int candidateOfNode(int node) { return node >> 1; }
constexpr bool isOnNode(int node) { return (node & 1) != 0; }
constexpr int oppositeNode(int node) { return node ^ 1; }

enum LinkKinds : unsigned { unitLinks = 1, cellLinks = 2, allLinks = 3 };

/// The strong links of a grid: for each candidate, the candidates that must be on when it is
/// off. -1 where there is none.
struct LinkTable {
    std::int16_t cellPartner[candidateCount];     // the other digit of a cell with two candidates
    std::int16_t unitPartner[candidateCount][3];  // the other place in the block, column, row
                                                  // (a place already named by an earlier unit is -1)
    std::uint8_t strongKinds[candidateCount];     // the kinds of its strong links: an off node
                                                  // without one of the searched kinds leads nowhere
    CellSet strongCells[4][9];  // per link kinds (1..3) and digit - 1, the cells whose off node
                                // of the digit leads on: strongKinds as cell sets
};

/// True when the off node of `candidate` implies anything over links of `kinds`.
inline bool leadsOn(const LinkTable& links, int candidate, unsigned kinds) {
    return (links.strongKinds[candidate] & kinds) != 0;
}

/// Fills `links` from `grid`. None.
void buildLinks(const Grid& grid, LinkTable* links);

// Most implications a candidate's two nodes have: the on node's 8 other digits and 20 peers,
// the off node's 4 partners.
constexpr int maxImplications = 32;

/// The implications over links of one kinds that a chain can go on from, as lists: an on
/// node's off nodes that lead on (leadsOn), an off node's partners turned on. The lists of an
/// on node hold the same nodes in two orders: byCell as forEachImplication visits them (the
/// cell's other digits, then the peers lowest first), byUnit with the peers of the block
/// first, then of the row, then of the column, the order in which the reference's cycle
/// search meets them (which of two chains of one length reaches a node first decides which
/// cycles the search finds). A chain search walks these lists instead of testing cell sets
/// at every node.
struct ImplicationGraph {
    std::uint16_t begin[nodeCount];  // node n's implications: [begin[n], end[n])
    std::uint16_t end[nodeCount];    // == begin for the nodes without a list
    std::int16_t byCell[candidateCount * maxImplications];
    std::int16_t byUnit[candidateCount * maxImplications];
};

/// Fills `graph` for `grid`, whose links are `links`, over links of `kinds`; when
/// `linkedOnly`, only the candidates with a strong link of `kinds` get lists (a cycle meets no
/// other). None.
void buildImplicationGraph(const Grid& grid, const LinkTable& links, unsigned kinds, bool linkedOnly,
                           ImplicationGraph* graph);

// Most implications a candidate's two nodes have over unit links alone: the on node's 20
// peers, the off node's 3 partners.
constexpr int maxUnitImplications = 23;
static_assert(9 * cellCount * maxUnitImplications <= candidateCount * maxImplications);

/// Brings `graph` up to date over unit links alone for the digits in the mask `digits`, from
/// `grid` and its `links`; each digit's lists have a place of their own, so the other
/// digits' lists stay as they are. None.
void updateUnitGraph(const Grid& grid, const LinkTable& links, unsigned digits, ImplicationGraph* graph);

/// Calls visit(off) for the off nodes of `cell`'s digits other than `digit`.
template <typename Visit>
void forEachOtherDigitOff(const Grid& grid, int cell, int digit, Visit visit) {
    forEachDigit(grid.candidates[cell] & ~digitBit(digit),
                 [&](int other) { visit(nodeOf(candidateOf(cell, other), false)); });
}

/// Calls visit(next) for each node that `node` implies over links of `kinds`, in a fixed
/// order: for an on node the cell's other digits (with both kinds), then the peers holding
/// the digit, lowest cell first; for an off node the cell partner, then the unit partners in
/// block, column, row order.
template <typename Visit>
void forEachImplication(const Grid& grid, const LinkTable& links, int node, unsigned kinds, Visit visit) {
    const int candidate = candidateOfNode(node);
    const int cell = cellOfCandidate(candidate), digit = digitOfCandidate(candidate);
    if (isOnNode(node)) {
        if (kinds == allLinks) forEachOtherDigitOff(grid, cell, digit, visit);
        forEachCell(cellsWith(grid, digit) & peersOf(cell),
                    [&](int peer) { visit(nodeOf(candidateOf(peer, digit), false)); });
        return;
    }
    if ((kinds & cellLinks) && links.cellPartner[candidate] >= 0)
        visit(nodeOf(links.cellPartner[candidate], true));
    if (kinds & unitLinks)
        for (int k = 0; k < 3; ++k)
            if (links.unitPartner[candidate][k] >= 0) visit(nodeOf(links.unitPartner[candidate][k], true));
}

/// The same implications in the order the reference follows them (the order of
/// ImplicationGraph::byUnit for an on node): from an on node the cell's other digits (with
/// both kinds), then the digit in the peers of its block, of its row outside the block, of
/// its column outside the block; from an off node the cell partner, then the unit partners
/// in block, row, column order.
template <typename Visit>
void forEachImplicationInUnitOrder(const Grid& grid, const LinkTable& links, int node, unsigned kinds,
                                   Visit visit) {
    const int candidate = candidateOfNode(node);
    const int cell = cellOfCandidate(candidate), digit = digitOfCandidate(candidate);
    if (isOnNode(node)) {
        if (kinds == allLinks) forEachOtherDigitOff(grid, cell, digit, visit);
        const CellSet holders = cellsWith(grid, digit), block = unitSet(blockUnitOf(cell));
        CellSet peers[3] = {holders & block, (holders & unitSet(rowUnitOf(cell))) - block,
                            (holders & unitSet(columnUnitOf(cell))) - block};
        peers[0].remove(cell);
        for (const CellSet& cells : peers)
            forEachCell(cells, [&](int peer) { visit(nodeOf(candidateOf(peer, digit), false)); });
        return;
    }
    if ((kinds & cellLinks) && links.cellPartner[candidate] >= 0)
        visit(nodeOf(links.cellPartner[candidate], true));
    if (kinds & unitLinks)
        for (const int k : {0, 2, 1})  // block, row, column (cellUnits holds block, column, row)
            if (links.unitPartner[candidate][k] >= 0) visit(nodeOf(links.unitPartner[candidate][k], true));
}

}  // namespace rater
