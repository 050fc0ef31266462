// Aligned pair and triplet exclusion on positions from the reference rater's paths (its
// candidate grid just before its step, its step line in the comment). Pairs go through the
// whole ladder; triplets, which the ladder tries after the chains, through their finder.
// Where several triplets would remove something, the reference's choice pins the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rater/grid_fixture.h"
#include "rater/reference_cases.h"
#include "rater/techniques.h"
#include "rater/text.h"

namespace {

using raterfixture::expectNothing;
using raterfixture::expectReferenceStep;
using raterfixture::PassedCase;
using raterfixture::ReferenceCase;

const ReferenceCase pairCases[] = {
    {"PairInARow",  // 6.2 Aligned Pair Exclusion: r1c1,r1c2
     "..1...8..7..1.642..5...813...72856.3..36475..5.69132...7.8..35..6.5.27.4..5...9..",
     ".2.4.6..9.234....91..........34......23.5...9...4....9.......8......67.9....567.9......7....3....89.......891..........3.5...9.....6......4......2...........5...9.2.4.6..9....5.....2.4........4..7...2....7.9.......8.1..........3...........6..91..4....91..4....9......7...2..............8.....5.........6...1..4....9..3......12.....8912.....89..3...........6......4...........7......5....1......891......89....5.......4...8......6...........91..........3.......2..........4..78.......78.12.4....9......7...2.4............8......6..91..4....9..3..........5....12...6...1.3....89.....6..........89....5......3.....9.2.............7..1......8....4.....1234...8.12.4...8.....5......34..7....3..67..1..4.............91....6.8.12...6.8.",
     "6.2", "Aligned Pair Exclusion", "r1c1-4"},
    {"PairApart",  // 6.2 Aligned Pair Exclusion: r5c2,r9c3
     "3.82749...4.35.278.7218.34.83.627.5.7..943..2..45187....3.925.7..7.65....8.731.2.",
     "..3..........56..........8..2.............7.....4.............91....6...1...56...1.......9...4.....1....6..9..3..........5.........6..9.2.............7.........8.....56..9......7...2.......1...............8......6..9..3.........4.........56..........8...3......1.......9.....6....2.............7..1..4.........5....1..4....9......7..1...56...1...5............9...4.......3...........6.8.1....6.8..2........2...6....2......9...4.........5....1...............8.......7....3.....9..3..6...1..4.6...1....6.....3.........4...8.........9.2...........5.........6.8.......7...2.4......2......9......7.....4...8......6.......5....1..4...8...3.....91.34........45...9.......8.....56..9......7....3......1...........4.6....2..........4....9",
     "6.2", "Aligned Pair Exclusion", "r5c2-1"},
};

TEST(AlignedExclusion, TakesTheReferencePairStep) {
    for (const ReferenceCase& c : pairCases) expectReferenceStep(c, rater::findNextStep);
}

const ReferenceCase tripletCases[] = {
    {"TripletTwoRemovals",  // 7.5 Aligned Triplet Exclusion: r1c1,r1c3,r1c2
     "....763...6.38.47.37.29....231958764.9.712.3.5876432917....9.43.59.3..2...31..9..",
     "1......8912.4......2.45..8....45..........7.......6.....3......1...5..8..2......91.......9.....6....2..5......3.............8.1...5.......4...........7...2......9..3............7.....4...8..2...............91..45........56.8.1...5..8.....56.8..2.........3......1................9....5...........8.......7.......6......4........4.6...........9...4.6.........7..1.........2...........5..8...3..........5..8.....5...........8.......7.......6......4.......3.......2...............91..............7..12........2...6.8.....5..8..2...6...........91...5..8....4.......3......1....6.8.....5............9...4...8...3.........4..7..1....6....2............67.....4.6.8..2.4.......3......1.........2...6.......5.7..........9....5..8.....5678.",
     "7.5", "Aligned Triplet Exclusion", "r1c1-9 r1c3-5"},
    {"TripletLastCellFirst1",  // 7.5 Aligned Triplet Exclusion: r1c4,r3c3,r1c6
     "..1...8..7..1.642..5...8.3...72856.3..36475..5.69132...7.8...5..6.5.2..4..5...9..",
     ".2.4.6..9.234....91..........34..7...23.5...9...4....9.......8......67.9....567.9......7....3....89.......891..........3.5...9.....6......4......2...........5...9.2.4.6..9....5.....2.4........4..7...2....7.9.......8.1.....7....3......1....67.91..4....91..4....9......7...2..............8.....5.........6...1..4....9..3......12.....8912.....89..3...........6......4...........7......5....1......891......89....5.......4...8......6...........91..........3.......2..........4..78.......78.1234....9......7...2.4............8...3..6..91..4....91.3..........5....12...6...1.3....89.....6..........89....5......3...7.9.2.......1.3...7..1.....78....4.....1234...8.12.4...8.....5......34..7....3..67..1..4.............91....678.12...678.",
     "7.5", "Aligned Triplet Exclusion", "r1c4-7"},
    {"TripletLastCellFirst2",  // 7.5 Aligned Triplet Exclusion: r5c5,r6c8,r6c9
     ".......32.7.8326..2.3695.17..732....56.....23.325.67..32.167..9..924837.7..9532..",
     ".....6.8.....5..89....56.8....4..7..1.....7..1..4.........5..89..3.......2.......1..4....9......7..1...5...........8...3.......2............6......45...9...45.....2..........4...8...3...........6...........9....5.......4...8.1..............7..1..4...8.1..4...89......7....3.......2.......1..4....91..45...9...456.8....456.8.....5.........6...1..4...8....4..7..1.....78....4....91..4....9.2.........3......1..4...89..3.......2...........5....1......8......6.........7.....4...89...4...8...3.......2..........45..8.1.............6.........7.....45.......45..8.........91....6...1...5............9.2..........4............8...3............7..1...56.........7..1..4...8.1..4.6.8.........9....5......3.......2..........4.6.8.1..4.6.8.",
     "7.5", "Aligned Triplet Exclusion", "r5c5-1"},
    {"TripletLastCellFirst3",  // 7.5 Aligned Triplet Exclusion: r1c8,r2c1,r2c2
     "8.....7.9..9..54..64.9...3.76..592.....8.7.....3.4..7.95...3.244.65..3.73.1.....8",
     ".......8.1.3.......2..5....1234.....123..6...12.4.6.........7..1...56...........912.......1.3...7..........9123..67..123..6.8.....5.......4.....1....6.8..2...6........6......4......2..5.7..........912....7..12.....8.1...5..8...3.......2..5..........7.......6......4...8.1.3..........5............9.2..........4...8.1.3......12..5....1.......9.2.4............8.123..6.........7......56..9...456..91.3.56...12..5...........89..3......12...6......4.....12...6..........89......7..1...56...........9....5..........78.1....6.........78...3......1....6....2..........4........4......2.....8......6.......5....12......912.....8...3......1.......9......7....3.......2....7..1.........2.4..7.......6..9.2.4.........56..9....56..9.......8.",
     "7.5", "Aligned Triplet Exclusion", "r2c2-3"},
    {"TripletApart",  // 7.5 Aligned Triplet Exclusion: r8c4,r9c1,r9c2
     "..3218...1..9..7...463578....78953..83.1.2.97..1.732.8..952..8...2.89..6....3.9..",
     "....5.7.9....5.7.9..3.......2.......1...............8....456......456......45...91.........2..5..8.....5..8.........9...4.6......4.6.........7...23.5.....23.5.....2......9...4..........6.....3..........5..........7.........8.12.......12......9.2.4.6....2...6.........7.........8.........9....5......3......1..4.6...1..4............8...3.........45....1...........4.6....2..........456...........9......7.....456..9....56..91...........4.6.........7....3.......2...........56..........8...34.67..1....67..........9....5.....2.......1..4.6...1..4............8...34.......345....1...5.....2..........4..7.........8.........91..45......345.7.......6......456...1...5..8....45..8......67....3......1..4.............9.2....7...2..5....",
     "7.5", "Aligned Triplet Exclusion", "r9c2-1"},
    {"TripletMetFirstAmongSeveral1",  // 7.5 Aligned Triplet Exclusion: r4c2,r7c3,r9c3, the first of several
     "..543.61..1..5.7.33...1.59.2.15.3...63.19.275...2.683112.365..77.39..15....7.13..",
     ".......89......789....5.......4.......3.......2....7.9.....6...1.........2.....8....4...891.........2...6.89.....6.8.....5.....2......9......7...2.4...8...3........3.........4.67...2...67.......6.8.1.........2....7......5............9.2.4...8..2.............78.1............5..........78...3.........4....9...4.6......4.6..9.....6.....3.........4...8.1................9...4...8..2.............7......5.......45...9...45.7.9...4..7.9.2..........4..7.......6..........8...3......1........1.........2..........4...89..3...........6.......5.......4....9...4...8.......7........7.....4.6.....3..............9.2.....8....4...8.1............5.....2.4.6.8....45..89...456.89.....6.89......7...2.4...8.1..........3.......2.4.6.8..2.4.6.89",
     "7.5", "Aligned Triplet Exclusion", "r7c3-4"},
    {"TripletMetFirstAmongSeveral2",  // 7.5 Aligned Triplet Exclusion: r4c1,r5c4,r6c5, the first of several
     ".6.3.......15...6.7...61.38..7.5..9252..8.1.........56.7..456..4..6....5.5..9..2.",
     ".2.....89.....6.......5..89..3.......2....7.....4...89...45...91..4..7..1..4..7.9.23....89..34...891............5.....2....7.....4...8..2.4..7.9.....6......4..7.9......7.....4....9.2..5.......4....9.....6...1.........2..5......3.............8.1....6...1.3....8.......7..1..4.........5......34.6.....34...8.........9.2...........5.....2.........34.6..9...4..7.9.......8......6..91...........4..7....34..7....3....891.3....89..34...89.2....7.91.3.......23.....9...4..78.....5.........6....23....89......7...23....8912.....8....4.........5.........6...1......8.1.3.....9...4.....1.3....89.2.....89.....6...1.3.......23...7....3...7.91.....78.....5....1....6.......5.........6.8.1......8.........9..3...7....34..7...2.........34..7..",
     "7.5", "Aligned Triplet Exclusion", "r5c4-4"},
    {"TripletMetFirstAmongSeveral3",  // 7.5 Aligned Triplet Exclusion: r1c3,r3c6,r3c9, the first of several
     "25..16...4.....5.2..725..6.73...2...9...3...5...9...34.4..2.3..1.2.....6.7.86...9",
     ".2...........5......3.....9..34..7..1.............6......4..789...4..789..3...78....4.....1....6.891.3..6.8...3...7........789..3...789....5....1.....7.9.2.........3....8.1......89......7...2...........5......34...891..4....9.....6...1.3............7....3......1..456.8.1...56......4...8..2.......1....6.891......891......8.........912...6.8.1..4...8.1....67....3......1..4..78.12...678.12....78.....5........56.8.12...6.8.1...56.8.........9......78.1...5.78.12...678...3.........4..........6.8....4..........6.891...5.7...2.......1...5.7.9..3......1...5.78.1.....78.1...............89.2.........345.7.....4..7.9..345.7.9......78....45.78......6.....3.5..........7....3.5...........8......6...1..4.....12.4.....12.4.............9",
     "7.5", "Aligned Triplet Exclusion", "r3c6-8"},
};

TEST(AlignedExclusion, TakesTheReferenceTripletStep) {
    for (const ReferenceCase& c : tripletCases) expectReferenceStep(c, rater::findAlignedTripletExclusion);
}

const PassedCase passedCases[] = {
    {"BeforeATurbotFish",  // the reference went on to 6.6 Turbot Fish: r1c1.5 off
     "...3.6.21..3.2168421684..398.2.643....5.328..3...8.4.2.2.6789.37..2.31..63.41.2..",
     "...45...9...45..8....4..789..3..........5...9.....6.......5.7...2.......1............5...9....5.7.9..3..........5.7.9.2.......1.............6..........8....4......2.......1.............6..........8....4.........5.7......5.7....3..............9.......8.......7.9.2.......1...5.7.9.....6......4.......3......1...5.7.9....5.7..1..4....9...4.67.9....5....1.....7.9..3.......2..............8.1....67.9.....67....3...........6..91.....7.91...5...9.......8.....5.7.9...4.....1...56..9.2.......1..45.....2.......1..4..........6.........7.........8.........9...45......3............7.....45..89...4...89.2...........5...9..3......1...........456.......56.8......6.....3.............89...4.....1............5...9.2...........5.7......5.78."},
    {"BeforeAForcingChain",  // the reference went on to 7.1 Forcing Chain: r1c6.9 off
     "18.65.27.452.78.617..2.18.55..81..278.17.25..27..6..18927.8..3.31542.78.648..7.52",
     "1...............8...3.....9.....6.......5......34....9.2.............7....34....9...4.........5.....2.........3.....9......7.........8...3.....9.....6...1..............7....3..6..9..3..6..9.2.........34....91...............8....4....9....5........5......3..6..9..34.6..9.......8.1..........34....9..34.6....2.............7.........8...3..6...1..............7.....4....9.2...........5.......4....9..3..6....2.............7....34....9..3.5...9.....6.....345...9..34....91...............8.........9.2.............7..1...5...........8.....56...1..4.6.....3.........4.6.....3......1............5.......4......2............6..9......7.........8......6..9.....6......4............8.1.3.....9..3.....9......7..1.......9....5.....2......."},
};

TEST(AlignedExclusion, FindsNoPairWhereTheReferenceWentOn) {
    for (const PassedCase& c : passedCases) expectNothing(c, rater::findAlignedPairExclusion);
}

// The plain search the finder must agree with: every set in colexicographic order, every
// combination of values looked at against every excluding cell. Returns the first set that
// removes something as its cells and, per cell, the removed digits; empty when none does.
struct PlainFind {
    std::vector<int> cells;
    std::vector<unsigned> removed;
};

bool plainCombinationPossible(const rater::Grid& grid, const std::vector<int>& cells, const int* values,
                              const std::vector<int>& excluders) {
    unsigned taken = 0;
    for (size_t a = 0; a < cells.size(); ++a) {
        for (size_t b = a + 1; b < cells.size(); ++b)
            if (values[a] == values[b] && rater::arePeers(cells[a], cells[b])) return false;
        taken |= rater::digitBit(values[a]);
    }
    for (const int excluder : excluders)
        if ((grid.candidates[excluder] & ~taken) == 0) return false;
    return true;
}

PlainFind plainTrySet(const rater::Grid& grid, const std::vector<int>& cells) {
    std::vector<int> excluders;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int n = rater::digitCount(grid.candidates[cell]);
        bool seesAll = n >= 2 && n <= static_cast<int>(cells.size());
        for (const int chosen : cells) seesAll = seesAll && rater::arePeers(cell, chosen);
        if (seesAll) excluders.push_back(cell);
    }
    if (excluders.empty()) return {};
    std::vector<unsigned> possible(cells.size(), 0);
    int values[3] = {1, 1, 1};
    const int last = static_cast<int>(cells.size()) - 1;
    for (;;) {
        bool candidates = true;
        for (size_t a = 0; a < cells.size(); ++a)
            candidates = candidates && (grid.candidates[cells[a]] & rater::digitBit(values[a])) != 0;
        if (candidates && plainCombinationPossible(grid, cells, values, excluders))
            for (size_t a = 0; a < cells.size(); ++a) possible[a] |= rater::digitBit(values[a]);
        int a = last;
        while (a >= 0 && values[a] == 9) values[a--] = 1;
        if (a < 0) break;
        ++values[a];
    }
    PlainFind find{cells, {}};
    bool removes = false;
    for (size_t a = 0; a < cells.size(); ++a) {
        find.removed.push_back(grid.candidates[cells[a]] & ~possible[a]);
        removes = removes || find.removed.back() != 0;
    }
    return removes ? find : PlainFind{};
}

PlainFind plainAlignedExclusion(const rater::Grid& grid, int size) {
    std::vector<int> open;
    for (int cell = 0; cell < cellCount; ++cell)
        if (rater::digitCount(grid.candidates[cell]) >= 2) open.push_back(cell);
    const int count = static_cast<int>(open.size());
    for (int k = 1; k < count; ++k)
        for (int j = 0; j < k; ++j) {
            if (size == 2) {
                PlainFind find = plainTrySet(grid, {open[j], open[k]});
                if (!find.cells.empty()) return find;
                continue;
            }
            // Triplets in the reference's order: two cells a < b, by b then a, then a third
            // cell that sees one of them.
            for (const int third : open) {
                if (third == open[j] || third == open[k]) continue;
                if (!rater::arePeers(third, open[j]) && !rater::arePeers(third, open[k])) continue;
                std::vector<int> cells = {open[j], open[k], third};
                std::sort(cells.begin(), cells.end());
                PlainFind find = plainTrySet(grid, cells);
                if (!find.cells.empty()) return find;
            }
        }
    return {};
}

// Returns whether a set removed something.
bool expectAsPlainSearch(const rater::Grid& grid, int size) {
    rater::Step step;
    const bool found = size == 2 ? rater::findAlignedPairExclusion(grid, &step)
                                 : rater::findAlignedTripletExclusion(grid, &step);
    const PlainFind plain = plainAlignedExclusion(grid, size);
    EXPECT_EQ(found, !plain.cells.empty());
    if (!found || plain.cells.empty()) return false;
    EXPECT_EQ(step.patternCellCount, size);
    for (int a = 0; a < size; ++a) EXPECT_EQ(step.patternCells[a], plain.cells[static_cast<size_t>(a)]);
    for (int cell = 0; cell < cellCount; ++cell) {
        unsigned expected = 0;
        for (int a = 0; a < size; ++a)
            if (plain.cells[static_cast<size_t>(a)] == cell) expected = plain.removed[static_cast<size_t>(a)];
        EXPECT_EQ(step.removed[cell], expected) << "cell " << cell;
    }
    return true;
}

// Removes a candidate, not the last two, from a random cell. None when `tries` picks find none.
void removeRandomCandidate(std::mt19937* random, rater::Grid* grid) {
    for (int tries = 0; tries < 200; ++tries) {
        const int cell = static_cast<int>((*random)() % cellCount);
        const int digit = static_cast<int>((*random)() % 9) + 1;
        if (rater::digitCount(grid->candidates[cell]) < 3 || !(grid->candidates[cell] & rater::digitBit(digit))) continue;
        rater::removeCandidates(grid, cell, rater::digitBit(digit));
        return;
    }
}

// The finder skips sets that found nothing on its last grid and whose cells and excluding
// cells kept their candidates since. Along the rating paths of chain puzzles (from
// data/rated/sudoku_exchange_sample.tsv; the ladder asks the finders itself between checks),
// and on each position with a few random removals, it must find what the plain search finds.
TEST(AlignedExclusion, FindsWhatThePlainSearchFinds) {
    const char* puzzles[] = {
        "000000069000092700704006020502960070000283000060071302040100906009630000670000000",
        "003010000100900700040057800000890300800102007001073000009520080002009006000030900",
        "200005000079000030060070800900003070800752009020600003007040060080000920000800001",
        "300000009100569008006000400000482000000703000800000003020000070010040050700105004",
    };
    std::mt19937 random(14);
    int found[2] = {0, 0};
    for (const char* puzzle : puzzles) {
        SCOPED_TRACE(puzzle);
        rater::Grid grid = raterfixture::gridOfPuzzle(puzzle);
        rater::resetWorkBudget(200'000'000);
        for (int move = 0; move < 200 && grid.emptyCount > 0; ++move) {
            SCOPED_TRACE(move);
            rater::Grid changed = grid;
            for (int removals = move % 4; removals > 0; --removals) removeRandomCandidate(&random, &changed);
            for (const rater::Grid* position : {&grid, &changed})
                for (const int size : {2, 3}) found[size - 2] += expectAsPlainSearch(*position, size);
            if (HasFatalFailure()) return;
            rater::Step step;
            if (!rater::findNextStep(grid, &step)) break;
            rater::applyStep(&grid, step);
        }
    }
    // Enough positions where a set removes something for the check to mean something.
    EXPECT_GE(found[0], 10);
    EXPECT_GE(found[1], 10);
}

}  // namespace
