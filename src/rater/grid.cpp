// Loading a puzzle into the rater's candidate state, and the two ways the state changes.
#include "rater/grid.h"

#include <cstring>

namespace rater {

// The givens go in by units and digits rather than one placement each: what each unit
// holds gives the empty cells' candidates, and each given shuts its digit out of its peers.
bool loadGrid(const int* puzzle, Grid* grid) {
    unsigned held[unitCount] = {};
    CellSet givens, shut[9] = {};  // shut: per digit, the peers of its givens
    grid->emptyCount = cellCount;
    for (std::uint8_t& empties : grid->emptyInUnit) empties = 9;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int digit = puzzle[cell];
        grid->value[cell] = static_cast<std::uint8_t>(digit);
        if (digit == 0) continue;
        if (digit < 0 || digit > 9) return false;
        for (const int unit : geometry.cellUnits[cell]) {
            if (held[unit] & digitBit(digit)) return false;
            held[unit] |= digitBit(digit);
            --grid->emptyInUnit[unit];
        }
        --grid->emptyCount;
        givens.add(cell);
        shut[digit - 1] |= peersOf(cell);
    }
    for (int cell = 0; cell < cellCount; ++cell) {
        const int* units = geometry.cellUnits[cell];
        const unsigned digits = allDigitMask & ~(held[units[0]] | held[units[1]] | held[units[2]]);
        grid->candidates[cell] = static_cast<std::uint16_t>(grid->value[cell] != 0 ? 0 : digits);
    }
    const CellSet empties = CellSet{~std::uint64_t{0}, (std::uint64_t{1} << 17) - 1} - givens;
    for (int d = 0; d < 9; ++d) grid->digitCells[d] = empties - shut[d];
    return true;
}

namespace {

// The grid with every cell empty and its candidates as given (none placed yet).
void loadEmptyCells(const std::uint16_t* candidates, Grid* grid) {
    grid->emptyCount = cellCount;
    for (std::uint8_t& empties : grid->emptyInUnit) empties = 9;
    for (CellSet& cells : grid->digitCells) cells = {};
    for (int cell = 0; cell < cellCount; ++cell) {
        grid->value[cell] = 0;
        grid->candidates[cell] = static_cast<std::uint16_t>(candidates[cell] & allDigitMask);
        forEachDigit(grid->candidates[cell], [&](int digit) { grid->digitCells[digit - 1].add(cell); });
    }
}

// Places `digit` in `cell` as a given: the peers keep their candidates.
void holdDigit(Grid* grid, int cell, int digit) {
    removeCandidates(grid, cell, allDigitMask);
    grid->value[cell] = static_cast<std::uint8_t>(digit);
    --grid->emptyCount;
    for (const int unit : geometry.cellUnits[cell]) --grid->emptyInUnit[unit];
}

}  // namespace

bool loadGridFromCandidates(const std::uint16_t* candidates, Grid* grid) {
    loadEmptyCells(candidates, grid);
    int held[cellCount];
    for (int cell = 0; cell < cellCount; ++cell) {
        const unsigned mask = grid->candidates[cell];
        if (mask == 0) return false;
        held[cell] = hasOneDigit(mask) && (cellsWith(*grid, lowestDigit(mask)) & peersOf(cell)).empty()
                         ? lowestDigit(mask)
                         : 0;
    }
    for (int cell = 0; cell < cellCount; ++cell)
        if (held[cell] != 0) holdDigit(grid, cell, held[cell]);
    return true;
}

// Branch-free on purpose: looping over the cell's candidates and over the peers that hold
// the digit mispredicted often enough to make this a tenth of an easy puzzle's time.
void placeDigit(Grid* grid, int cell, int digit) {
    CellSet placed;
    placed.add(cell);
    for (CellSet& cells : grid->digitCells) cells = cells - placed;
    grid->candidates[cell] = 0;
    grid->value[cell] = static_cast<std::uint8_t>(digit);
    --grid->emptyCount;
    for (const int unit : geometry.cellUnits[cell]) --grid->emptyInUnit[unit];
    const auto keep = static_cast<std::uint16_t>(~digitBit(digit));
#pragma GCC unroll 20
    for (const int peer : geometry.peerCells[cell]) grid->candidates[peer] &= keep;
    grid->digitCells[digit - 1] = grid->digitCells[digit - 1] - peersOf(cell);
}

void takeSnapshot(const Grid& grid, GridSnapshot* snapshot) {
    snapshot->valid = true;
    std::memcpy(snapshot->candidates, grid.candidates, sizeof snapshot->candidates);
}

bool isSnapshotOf(const GridSnapshot& snapshot, const Grid& grid) {
    return snapshot.valid && std::memcmp(snapshot.candidates, grid.candidates, sizeof snapshot.candidates) == 0;
}

unsigned unitsChangedSince(const GridSnapshot& snapshot, const Grid& grid) {
    if (!snapshot.valid) return (1u << unitCount) - 1;
    unsigned units = 0;
    for (int cell = 0; cell < cellCount; ++cell)
        if (snapshot.candidates[cell] != grid.candidates[cell]) units |= geometry.cellUnitMask[cell];
    return units;
}

bool cellsLostCandidatesSince(const GridSnapshot& snapshot, const Grid& grid, CellSet* changed) {
    if (!snapshot.valid) return false;
    *changed = {};
    unsigned gained = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        gained |= grid.candidates[cell] & ~snapshot.candidates[cell];
        if (grid.candidates[cell] != snapshot.candidates[cell]) changed->add(cell);
    }
    return gained == 0;
}

unsigned digitsChangedSince(const GridSnapshot& snapshot, const Grid& grid) {
    if (!snapshot.valid) return allDigitMask;
    unsigned digits = 0;
    for (int cell = 0; cell < cellCount; ++cell) digits |= snapshot.candidates[cell] ^ grid.candidates[cell];
    return digits;
}

void removeCandidates(Grid* grid, int cell, unsigned mask) {
    mask &= grid->candidates[cell];
    grid->candidates[cell] &= static_cast<std::uint16_t>(~mask);
    forEachDigit(mask, [&](int digit) { grid->digitCells[digit - 1].remove(cell); });
}

}  // namespace rater
