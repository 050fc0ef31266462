// The rater's own candidate state and the geometry its techniques share.
//
// Words used in src/rater (as in board.h, plus):
//   digit mask   a set of digits as bits: bit d - 1 for digit d, so allDigitMask = 0x1FF.
//   cell set     a set of cells as 81 bits (CellSet): bit c for cell c.
//   unit number  0..26: blocks 0..8, columns 9..17, rows 18..26, each kind in board order
//                (blocks row by row); a unit's cells are listed row by row. This is the
//                order in which the reference rater visits units, whatever it looks for.
//   position     the index 0..8 of a cell within a unit's cell list.
//   candidate    a digit a cell may still take; a placed cell has none.
//
// A technique reads a Grid and describes a Step (step.h); only applyStep changes a Grid.
#pragma once

#include <bit>
#include <cstdint>

#include "board/board.h"

namespace rater {

constexpr unsigned allDigitMask = 0x1FF;
constexpr int unitCount = 27;
constexpr int blockUnit0 = 0, columnUnit0 = 9, rowUnit0 = 18;

constexpr unsigned digitBit(int digit) { return 1u << (digit - 1); }
constexpr int lowestDigit(unsigned mask) { return std::countr_zero(mask) + 1; }
constexpr int digitCount(unsigned mask) { return std::popcount(mask); }

// Single-bit tests written out: without -mpopcnt, std::has_single_bit and popcount() == 1
// compile to a library call, which the singles' scans made their largest cost. No branch
// either: in the scans the answer is hard to predict.
constexpr bool hasOneBit(std::uint64_t bits) { return (bits != 0) & ((bits & (bits - 1)) == 0); }
constexpr bool hasOneDigit(unsigned mask) { return hasOneBit(mask); }
/// True when `mask` holds at most `n` bits. With the popcnt instruction a count is one
/// instruction; without it, clearing n low bits is cheaper than the library's count.
constexpr bool hasAtMostBits(unsigned mask, int n) {
#ifdef __POPCNT__
    return std::popcount(mask) <= n;
#else
    for (int k = 0; k < n; ++k) mask &= mask - 1;
    return mask == 0;
#endif
}
/// True when `mask` holds exactly `n` bits (n >= 1).
constexpr bool hasBitCount(unsigned mask, int n) {
#ifdef __POPCNT__
    return std::popcount(mask) == n;
#else
    for (int k = 1; k < n; ++k) mask &= mask - 1;
    return hasOneBit(mask);
#endif
}

/// True when `mask` holds from 2 to `n` bits (n >= 2): the sizes a set of n may be made of.
constexpr bool hasTwoToBits(unsigned mask, int n) { return !hasOneBit(mask) && mask != 0 && hasAtMostBits(mask, n); }

/// 81 bits, one per cell: cells 0..63 in `low`, 64..80 in `high`.
struct CellSet {
    std::uint64_t low = 0, high = 0;

    constexpr bool has(int cell) const {
        return cell < 64 ? (low >> cell) & 1 : (high >> (cell - 64)) & 1;
    }
    constexpr void add(int cell) {
        if (cell < 64) low |= std::uint64_t{1} << cell; else high |= std::uint64_t{1} << (cell - 64);
    }
    constexpr void remove(int cell) {
        if (cell < 64) low &= ~(std::uint64_t{1} << cell); else high &= ~(std::uint64_t{1} << (cell - 64));
    }
    constexpr int count() const { return std::popcount(low) + std::popcount(high); }
    /// count() == 1, without counting or branching.
    constexpr bool hasOneCell() const { return ((low == 0) != (high == 0)) & hasOneBit(low | high); }
    constexpr bool empty() const { return (low | high) == 0; }
    /// The lowest cell, or -1 for an empty set.
    constexpr int first() const {
        return low != 0 ? std::countr_zero(low) : high != 0 ? 64 + std::countr_zero(high) : -1;
    }
    constexpr CellSet operator&(CellSet o) const { return {low & o.low, high & o.high}; }
    constexpr CellSet operator|(CellSet o) const { return {low | o.low, high | o.high}; }
    constexpr CellSet operator-(CellSet o) const { return {low & ~o.low, high & ~o.high}; }
    constexpr CellSet& operator&=(CellSet o) { low &= o.low; high &= o.high; return *this; }
    constexpr CellSet& operator|=(CellSet o) { low |= o.low; high |= o.high; return *this; }
    constexpr bool operator==(const CellSet&) const = default;
};

/// Calls visit(cell) for each cell of `set`, lowest first.
template <typename Visit>
constexpr void forEachCell(CellSet set, Visit visit) {
    for (std::uint64_t w = set.low; w != 0; w &= w - 1) visit(std::countr_zero(w));
    for (std::uint64_t w = set.high; w != 0; w &= w - 1) visit(64 + std::countr_zero(w));
}

/// Calls visit(digit) for each digit of `mask`, lowest first.
template <typename Visit>
constexpr void forEachDigit(unsigned mask, Visit visit) {
    for (; mask != 0; mask &= mask - 1) visit(lowestDigit(mask));
}

struct Geometry {
    int unitCells[unitCount][9];  // each unit's cells, row by row
    int cellUnits[cellCount][3];  // the block, column and row unit of each cell
    int cellPosition[cellCount][3];  // the cell's position in each of those units
    CellSet unitSet[unitCount];
    CellSet peerSet[cellCount];  // the 20 peers, not the cell itself
    std::uint8_t peerCells[cellCount][20];  // the same peers as a list
    unsigned cellUnitMask[cellCount];  // the cell's three units as bits of unit numbers
};

constexpr Geometry makeGeometry() {
    Geometry g{};
    for (int cell = 0; cell < cellCount; ++cell) {
        const int units[3] = {blockUnit0 + blockOf(cell), columnUnit0 + columnOf(cell), rowUnit0 + rowOf(cell)};
        for (int k = 0; k < 3; ++k) {
            const int unit = units[k];
            const int position = g.unitSet[unit].count();
            g.unitCells[unit][position] = cell;
            g.unitSet[unit].add(cell);
            g.cellUnits[cell][k] = unit;
            g.cellPosition[cell][k] = position;
        }
    }
    for (int cell = 0; cell < cellCount; ++cell) {
        for (int k = 0; k < 3; ++k) {
            g.peerSet[cell] |= g.unitSet[g.cellUnits[cell][k]];
            g.cellUnitMask[cell] |= 1u << g.cellUnits[cell][k];
        }
        g.peerSet[cell].remove(cell);
        int peers = 0;
        for (int other = 0; other < cellCount; ++other)
            if (g.peerSet[cell].has(other)) g.peerCells[cell][peers++] = static_cast<std::uint8_t>(other);
    }
    return g;
}

inline constexpr Geometry geometry = makeGeometry();

constexpr int unitKind(int unit) { return unit / 9; }  // 0 block, 1 column, 2 row
constexpr const int* cellsOf(int unit) { return geometry.unitCells[unit]; }
constexpr CellSet unitSet(int unit) { return geometry.unitSet[unit]; }
constexpr CellSet peersOf(int cell) { return geometry.peerSet[cell]; }
constexpr int blockUnitOf(int cell) { return geometry.cellUnits[cell][0]; }
constexpr int columnUnitOf(int cell) { return geometry.cellUnits[cell][1]; }
constexpr int rowUnitOf(int cell) { return geometry.cellUnits[cell][2]; }
constexpr bool arePeers(int a, int b) { return geometry.peerSet[a].has(b); }

/// The candidate state of a puzzle being rated. Invariant: a placed cell (value != 0) has
/// no candidates, digitCells[d - 1] holds exactly the cells whose candidates hold d, and
/// emptyCount and emptyInUnit count the cells with value 0.
struct Grid {
    std::uint8_t value[cellCount];       // 0 = empty, else the placed digit
    std::uint16_t candidates[cellCount]; // digit mask
    CellSet digitCells[9];               // per digit, the cells that may take it
    int emptyCount;
    std::uint8_t emptyInUnit[unitCount]; // per unit number
};

/// The cells of `grid` that may take `digit`.
inline CellSet cellsWith(const Grid& grid, int digit) { return grid.digitCells[digit - 1]; }

/// The positions (bits 0..8 of the unit's cell list) of `unit` that may take `digit`.
inline unsigned positionsIn(const Grid& grid, int unit, int digit) {
    unsigned positions = 0;
    const int* cells = cellsOf(unit);
    const unsigned bit = digitBit(digit);
    for (int p = 0; p < 9; ++p)
        if (grid.candidates[cells[p]] & bit) positions |= 1u << p;
    return positions;
}

/// A grid's candidates as they were, to tell later whether a grid is still that one (every
/// change to a grid changes its candidates). Finders that run on one grid one after
/// another use it to pass on what an earlier one learned about it.
struct GridSnapshot {
    bool valid = false;
    std::uint16_t candidates[cellCount] = {};
};

void takeSnapshot(const Grid& grid, GridSnapshot* snapshot);
bool isSnapshotOf(const GridSnapshot& snapshot, const Grid& grid);

/// The units (as bits of unit numbers) holding a cell whose candidates differ between
/// `snapshot` and `grid`; every unit when the snapshot holds no grid.
unsigned unitsChangedSince(const GridSnapshot& snapshot, const Grid& grid);

/// The cells whose candidates differ between `snapshot` and `grid`, when every difference is
/// a candidate `grid` lost (the grid is the snapshot's, further along its path). Returns false
/// when the snapshot holds no grid or `grid` holds a candidate it did not.
bool cellsLostCandidatesSince(const GridSnapshot& snapshot, const Grid& grid, CellSet* changed);

/// The digits (as a digit mask) whose candidates differ somewhere between `snapshot` and
/// `grid`; every digit when the snapshot holds no grid.
unsigned digitsChangedSince(const GridSnapshot& snapshot, const Grid& grid);

/// The grid of `puzzle` (81 values: 0 empty, 1..9 a given) with every candidate that no
/// given rules out. Returns false when a value is out of range or the givens break the rules.
bool loadGrid(const int* puzzle, Grid* grid);

/// The grid of a position given by each cell's candidates (81 digit masks), as the
/// reference rater reads one: a cell is placed when it has one candidate that none of its
/// peers has; every other cell keeps its candidates as they are, a cell with one candidate
/// too (a single still to be found), and nothing is removed for the placed cells' peers.
/// Returns false when a cell has no candidate.
bool loadGridFromCandidates(const std::uint16_t* candidates, Grid* grid);

/// Places `digit` in `cell` and removes it from the cell's peers. None: the caller checks
/// that `cell` may take `digit`.
void placeDigit(Grid* grid, int cell, int digit);

/// Removes the digits of `mask` from the candidates of `cell`.
void removeCandidates(Grid* grid, int cell, unsigned mask);

}  // namespace rater
