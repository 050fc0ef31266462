// Bivalue universal grave (BUG). A grid where every empty cell holds two candidates and
// every digit has two places in each unit it is missing from has two solutions or none, so
// a puzzle with one solution never reaches it. When only a few "BUG cells" hold more, and
// taking their extra candidates away would leave such a grave, one BUG cell at least must
// take one of its extras:
//   type 1  one BUG cell: it keeps only its extras.                              56
//   type 2  every BUG cell has the same single extra x: cells that see them all
//           lose x.                                                              57
//   type 3  the BUG cells share a unit: their extras act as one virtual cell that
//           forms a naked set with other cells of the unit, which the rest of the
//           unit then loses.                                      56 + set digits
//   type 4  two BUG cells share a unit where a digit both hold has no other place:
//           one of them takes it, the other its extra, so each keeps only its
//           extras and that digit.                                               57
// Ratings in tenths. The lowest rating wins, then the first found (types in order, units
// as block, column, row).
#include "rater/techniques.h"
#include "rater/text.h"

namespace rater {
namespace {

constexpr int maxBugCells = 8;

struct Grave {
    int cellCount;
    int cells[maxBugCells];
    unsigned extras[maxBugCells];  // the candidates each BUG cell holds beyond the grave's two
};

// The count of each digit (4 bits each, 9 digits) in each unit, of a grid's candidates.
struct UnitCounts {
    std::uint64_t count[unitCount];
};

void addCell(UnitCounts* counts, int cell, unsigned digits, int sign) {
    forEachDigit(digits, [&](int digit) {
        for (int k = 0; k < 3; ++k) {
            std::uint64_t& c = counts->count[geometry.cellUnits[cell][k]];
            const std::uint64_t one = std::uint64_t{1} << (4 * (digit - 1));
            c = sign > 0 ? c + one : c - one;
        }
    });
}

// Chooses, for the BUG cells from `index` on, which two candidates stay, so that every unit
// balances. Cells are settled in cell order: once a cell is settled, a unit all of whose
// BUG cells are settled must balance.
bool settle(const Grid& grid, Grave* grave, UnitCounts* counts, int index, const int* lastBugCellOfUnit) {
    if (index == grave->cellCount) return true;
    const int cell = grave->cells[index];
    const unsigned digits = grid.candidates[cell];
    for (unsigned first = digits; first != 0; first &= first - 1) {
        for (unsigned second = first & (first - 1); second != 0; second &= second - 1) {
            const unsigned keep = (first & -first) | (second & -second);
            grave->extras[index] = digits & ~keep;
            addCell(counts, cell, keep, 1);
            bool balanced = true;
            for (int k = 0; k < 3 && balanced; ++k) {
                const int unit = geometry.cellUnits[cell][k];
                if (lastBugCellOfUnit[unit] != cell) continue;
                const std::uint64_t c = counts->count[unit];
                for (int digit = 0; digit < 9 && balanced; ++digit) {
                    const unsigned n = (c >> (4 * digit)) & 0xF;
                    balanced = n == 0 || n == 2;
                }
            }
            if (balanced && settle(grid, grave, counts, index + 1, lastBugCellOfUnit)) return true;
            addCell(counts, cell, keep, -1);
        }
    }
    return false;
}

// Finds the BUG cells of `grid` and their extras. Returns false when the grid is no grave
// plus at most maxBugCells cells.
bool findGrave(const Grid& grid, Grave* grave) {
    UnitCounts counts{};
    grave->cellCount = 0;
    int lastBugCellOfUnit[unitCount];
    for (int& c : lastBugCellOfUnit) c = -1;
    for (int cell = 0; cell < cellCount; ++cell) {
        if (grid.value[cell] != 0) continue;
        const int n = digitCount(grid.candidates[cell]);
        if (n < 2) return false;
        if (n == 2) {
            addCell(&counts, cell, grid.candidates[cell], 1);
            continue;
        }
        if (grave->cellCount == maxBugCells) return false;
        grave->cells[grave->cellCount++] = cell;
        for (int k = 0; k < 3; ++k) lastBugCellOfUnit[geometry.cellUnits[cell][k]] = cell;
    }
    if (grave->cellCount == 0) return false;
    // Units without BUG cells must balance already.
    for (int unit = 0; unit < unitCount; ++unit) {
        if (lastBugCellOfUnit[unit] >= 0) continue;
        for (int digit = 0; digit < 9; ++digit) {
            const unsigned n = (counts.count[unit] >> (4 * digit)) & 0xF;
            if (n != 0 && n != 2) return false;
        }
    }
    return settle(grid, grave, &counts, 0, lastBugCellOfUnit);
}

void startStep(Step* step, const Grid& grid, const Grave& grave, int type, int rating) {
    clearStep(step, Technique::bug, rating);
    step->variant = type;
    for (int k = 0; k < grave.cellCount; ++k) addPatternCell(step, grid, grave.cells[k]);
}

bool findType1(const Grid& grid, const Grave& grave, Step* step) {
    if (grave.cellCount != 1) return false;
    startStep(step, grid, grave, 1, 56);
    const int cell = grave.cells[0];
    step->digits = grave.extras[0];
    step->removed[cell] = static_cast<std::uint16_t>(grid.candidates[cell] & ~grave.extras[0]);
    return true;
}

bool findType2(const Grid& grid, const Grave& grave, Step* step) {
    const unsigned extra = grave.extras[0];
    if (digitCount(extra) != 1) return false;
    CellSet targets = cellsWith(grid, lowestDigit(extra));
    for (int k = 0; k < grave.cellCount; ++k) {
        if (grave.extras[k] != extra) return false;
        targets &= peersOf(grave.cells[k]);
    }
    startStep(step, grid, grave, 2, 57);
    step->digits = extra;
    forEachCell(targets, [&](int cell) { step->removed[cell] = static_cast<std::uint16_t>(extra); });
    return removesAny(*step);
}

// The units (block, column, row order) that hold every BUG cell, as a list.
int sharedUnits(const Grave& grave, int* units) {
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        const int unit = geometry.cellUnits[grave.cells[0]][k];
        bool shared = true;
        for (int j = 1; j < grave.cellCount; ++j) shared = shared && geometry.cellUnits[grave.cells[j]][k] == unit;
        if (shared) units[count++] = unit;
    }
    return count;
}

bool isBugCell(const Grave& grave, int cell) {
    for (int k = 0; k < grave.cellCount; ++k)
        if (grave.cells[k] == cell) return true;
    return false;
}

// The naked sets of one unit with the BUG cells' extras as a virtual cell, smallest first.
bool findType3In(const Grid& grid, const Grave& grave, int unit, Step* step) {
    unsigned virtualDigits = 0;
    for (int k = 0; k < grave.cellCount; ++k) virtualDigits |= grave.extras[k];
    int others[9], otherCount = 0;
    for (int p = 0; p < 9; ++p) {
        const int cell = cellsOf(unit)[p];
        if (grid.value[cell] == 0 && !isBugCell(grave, cell)) others[otherCount++] = cell;
    }
    for (int size = 1; size < otherCount; ++size) {
        for (unsigned subset = 1; subset < (1u << otherCount); ++subset) {
            if (std::popcount(subset) != size) continue;
            unsigned digits = virtualDigits;
            for (int k = 0; k < otherCount; ++k)
                if (subset & (1u << k)) digits |= grid.candidates[others[k]];
            if (digitCount(digits) != size + 1) continue;
            startStep(step, grid, grave, 3, 56 + digitCount(digits));
            step->digits = digits;
            step->unit = unit;
            for (int k = 0; k < otherCount; ++k)
                if (!(subset & (1u << k))) step->removed[others[k]] = static_cast<std::uint16_t>(grid.candidates[others[k]] & digits);
            if (removesAny(*step)) return true;
        }
    }
    return false;
}

bool findType3(const Grid& grid, const Grave& grave, Step* step) {
    int units[3];
    const int count = sharedUnits(grave, units);
    thread_local Step trial;
    bool found = false;
    for (int k = 0; k < count; ++k) {
        if (!findType3In(grid, grave, units[k], &trial)) continue;
        if (!found || trial.rating < step->rating) *step = trial;
        found = true;
    }
    return found;
}

bool findType4(const Grid& grid, const Grave& grave, Step* step) {
    if (grave.cellCount != 2) return false;
    const int first = grave.cells[0], second = grave.cells[1];
    const unsigned common = grid.candidates[first] & grid.candidates[second] & ~grave.extras[0] & ~grave.extras[1];
    int units[3];
    const int count = sharedUnits(grave, units);
    for (int k = 0; k < count; ++k) {
        for (unsigned rest = common; rest != 0; rest &= rest - 1) {
            const int digit = lowestDigit(rest);
            if ((cellsWith(grid, digit) & unitSet(units[k])).count() != 2) continue;
            startStep(step, grid, grave, 4, 57);
            step->digits = digitBit(digit);
            step->unit = units[k];
            for (int j = 0; j < 2; ++j) {
                const int cell = grave.cells[j];
                step->removed[cell] = static_cast<std::uint16_t>(grid.candidates[cell] & ~grave.extras[j] & ~digitBit(digit));
            }
            if (removesAny(*step)) return true;
        }
    }
    return false;
}

void appendDigitList(TextBuffer* out, unsigned digits) {
    const char* separator = "";
    forEachDigit(digits, [&](int digit) {
        appendText(out, "%s%d", separator, digit);
        separator = ", ";
    });
}

}  // namespace

bool findBug(const Grid& grid, Step* step) {
    Grave grave;
    if (!findGrave(grid, &grave)) return false;
    if (findType1(grid, grave, step) || findType2(grid, grave, step)) return true;
    thread_local Step type3;
    const bool found3 = findType3(grid, grave, &type3);
    if (found3 && type3.rating < 57) {
        *step = type3;
        return true;
    }
    if (findType4(grid, grave, step)) return true;
    if (found3) *step = type3;
    return found3;
}

void appendBugDetails(TextBuffer* out, const Step& step) {
    appendCells(out, step.patternCells, step.patternCellCount, ",");
    switch (step.variant) {
        case 1:
            appendText(out, " keeps only ");
            appendDigitList(out, step.digits);
            break;
        case 2:
            appendText(out, " on %d", lowestDigit(step.digits));
            break;
        case 3:
            appendText(out, " on ");
            appendDigitList(out, step.digits);
            appendText(out, " in ");
            appendUnit(out, step.unit);
            break;
        default:
            appendText(out, " on %d in ", lowestDigit(step.digits));
            appendUnit(out, step.unit);
    }
    appendRemovals(out, step, true);
}

}  // namespace rater
