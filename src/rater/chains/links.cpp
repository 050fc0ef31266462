// The strong links of a grid.
#include "rater/chains/links.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace rater {

// Every slot is reset first because the passes below write only where a link exists. Cell links
// are filled before unit links, so the unit pass can OR its bit into strongKinds without losing
// the cell bit.
void buildLinks(const Grid& grid, LinkTable* links) {
    for (int candidate = 0; candidate < candidateCount; ++candidate) {
        links->cellPartner[candidate] = -1;
        for (int k = 0; k < 3; ++k) links->unitPartner[candidate][k] = -1;
        links->strongKinds[candidate] = 0;
    }
    CellSet bivalueCells;
    for (int cell = 0; cell < cellCount; ++cell) {
        const unsigned digits = grid.candidates[cell];
        if (digitCount(digits) != 2) continue;
        bivalueCells.add(cell);
        // Clearing the lowest set bit leaves the other digit. For a cell holding {3, 7}, low is 3
        // and high is 7.
        const int low = lowestDigit(digits), high = lowestDigit(digits & (digits - 1));
        const int lowCandidate = candidateOf(cell, low), highCandidate = candidateOf(cell, high);
        links->cellPartner[lowCandidate] = static_cast<std::int16_t>(highCandidate);
        links->cellPartner[highCandidate] = static_cast<std::int16_t>(lowCandidate);
        // Plain assignment is enough here because the reset left strongKinds at 0 and no unit link
        // has been set yet.
        links->strongKinds[lowCandidate] = links->strongKinds[highCandidate] = cellLinks;
    }
    for (int digit = 1; digit <= 9; ++digit) {
        const CellSet holders = cellsWith(grid, digit);
        CellSet linked;  // the cells of the digit with a unit link
        for (int unit = 0; unit < unitCount; ++unit) {
            const CellSet places = holders & unitSet(unit);
            // A unit gives a strong link for the digit only when the digit has exactly two places
            // in it.
            if (places.count() != 2) continue;
            linked |= places;
            const int a = places.first();
            CellSet rest = places;
            rest.remove(a);
            const int b = rest.first();
            const int kind = unitKind(unit);
            const int ca = candidateOf(a, digit), cb = candidateOf(b, digit);
            // Two places shared by a block and a line: the line names the link only once.
            bool namedA = false, namedB = false;
            // Only the slots of lower kinds are checked. A pair named there by a block is left -1
            // at a line's slot.
            for (int k = 0; k < kind; ++k) {
                namedA |= links->unitPartner[ca][k] == cb;
                namedB |= links->unitPartner[cb][k] == ca;
            }
            if (!namedA) links->unitPartner[ca][kind] = static_cast<std::int16_t>(cb);
            if (!namedB) links->unitPartner[cb][kind] = static_cast<std::int16_t>(ca);
        }
        // OR keeps the cellLinks bit that the bivalue pass set earlier.
        forEachCell(linked, [&](int cell) { links->strongKinds[candidateOf(cell, digit)] |= unitLinks; });
        const CellSet paired = holders & bivalueCells;
        // These are the same facts as strongKinds, stored per kind as cell sets. Index 3
        // (allLinks) is the union of the other two.
        links->strongCells[unitLinks][digit - 1] = linked;
        links->strongCells[cellLinks][digit - 1] = paired;
        links->strongCells[allLinks][digit - 1] = linked | paired;
    }
}

namespace {

// Appends the off nodes of `digit` in `cells` to `list` from `at`, lowest cell first; returns the new end.
int appendOffNodes(CellSet cells, int digit, std::int16_t* list, int at) {
    // Writes one entry per cell, so the caller must have room for every cell of `cells`.
    forEachCell(cells, [&](int cell) {
        list[at++] = static_cast<std::int16_t>(nodeOf(candidateOf(cell, digit), false));
    });
    return at;
}

// Appends the on node `node`'s implications to both lists from `at`; returns the new end.
int appendOnImplications(const Grid& grid, const LinkTable& links, unsigned kinds, int node,
                         ImplicationGraph* graph, int at) {
    const int candidate = candidateOfNode(node);
    const int cell = cellOfCandidate(candidate), digit = digitOfCandidate(candidate);
    // The other digits are listed only with both kinds, and only those whose off node leads on.
    // They go into both lists at the same positions.
    if (kinds == allLinks)
        forEachDigit(grid.candidates[cell] & ~digitBit(digit), [&](int other) {
            if (!leadsOn(links, candidateOf(cell, other), kinds)) return;
            graph->byCell[at] = graph->byUnit[at] =
                static_cast<std::int16_t>(nodeOf(candidateOf(cell, other), false));
            ++at;
        });
    const CellSet leading = cellsWith(grid, digit) & links.strongCells[kinds][digit - 1];
    // byCell takes the peers lowest cell first, and `end` is kept from this call.
    const int end = appendOffNodes(leading & peersOf(cell), digit, graph->byCell, at);
    CellSet done;
    done.add(cell);
    // `done` starts with the cell itself and grows with each unit. Each peer is therefore listed
    // once in byUnit, so byUnit holds the same set as byCell and ends at the same `end`.
    for (const int k : {0, 2, 1}) {  // block, row, column (cellUnits holds block, column, row)
        const CellSet peers = leading & unitSet(geometry.cellUnits[cell][k]);
        at = appendOffNodes(peers - done, digit, graph->byUnit, at);
        done |= peers;
    }
    return end;
}

// Appends the lists of `candidate`'s off node, then its on node, from `at`, and marks where
// each begins and ends; returns the new end.
int appendCandidateImplications(const Grid& grid, const LinkTable& links, unsigned kinds, int candidate,
                                ImplicationGraph* graph, int at) {
    // The off node is candidate * 2 and the on node is the next index. The off list comes first
    // and the on list follows it directly.
    const int off = nodeOf(candidate, false), on = off + 1;
    graph->begin[off] = static_cast<std::uint16_t>(at);
    forEachImplication(grid, links, off, kinds, [&](int next) {
        graph->byCell[at] = graph->byUnit[at] = static_cast<std::int16_t>(next);
        ++at;
    });
    graph->end[off] = graph->begin[on] = static_cast<std::uint16_t>(at);
    at = appendOnImplications(grid, links, kinds, on, graph, at);
    graph->end[on] = static_cast<std::uint16_t>(at);
    return at;
}

}  // namespace

void buildImplicationGraph(const Grid& grid, const LinkTable& links, unsigned kinds, bool linkedOnly,
                           ImplicationGraph* graph) {
    // Zeroing gives each node without a list the empty range [0, 0).
    std::fill(std::begin(graph->end), std::end(graph->end), 0);
    std::fill(std::begin(graph->begin), std::end(graph->begin), 0);
    int at = 0;
    for (int cell = 0; cell < cellCount; ++cell)
        forEachDigit(grid.candidates[cell], [&](int digit) {
            const int candidate = candidateOf(cell, digit);
            // With linkedOnly, a candidate whose off node has no strong link of `kinds` is skipped
            // and gets no list.
            if (linkedOnly && !leadsOn(links, candidate, kinds)) return;
            at = appendCandidateImplications(grid, links, kinds, candidate, graph, at);
        });
}

void updateUnitGraph(const Grid& grid, const LinkTable& links, unsigned digits, ImplicationGraph* graph) {
    forEachDigit(digits, [&](int digit) {
        // Each digit writes only into its own fixed slice. For digit 3 the slice starts at 2 * 81
        // * 23 = 3726 and spans 81 * 23 = 1863 entries. At most 23 entries per cell keeps a
        // digit's lists inside its slice.
        int at = (digit - 1) * cellCount * maxUnitImplications;
        for (int cell = 0; cell < cellCount; ++cell) {
            const int off = nodeOf(candidateOf(cell, digit), false), on = off + 1;
            // All four bounds are set first, so a cell without the digit keeps an empty list and
            // stale ranges from an earlier grid are cleared.
            graph->begin[off] = graph->end[off] = graph->begin[on] = graph->end[on] =
                static_cast<std::uint16_t>(at);
            if (!(grid.candidates[cell] & digitBit(digit))) continue;
            // With unitLinks alone, the on list leaves out the cell's other digits.
            at = appendCandidateImplications(grid, links, unitLinks, candidateOf(cell, digit), graph, at);
        }
    });
}

}  // namespace rater
