// -l LEVEL and -y SYMMETRY through the real binary: every line a sound puzzle with one
// solution (the independent counter), its rating inside the level (nonet's rater), its
// givens symmetric cell by cell; the same seed the same bytes; the give-up path in process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "generator/generator.h"
#include "puzzle_checks.h"
#include "shaped_checks.h"
#include "solver/solver.h"
#include "support/run_nonet.h"

namespace {

struct LevelCase {
    const char* level;         // as given to -l
    int minTenths, maxTenths;  // 999: no upper end
    int seed, count;
};

// Every level by name (either case) and ranges of each kind: closed, one value, open.
const LevelCase levelCases[] = {
    {"easy", 10, 14, 1, 20},    {"medium", 15, 24, 2, 20},  {"HARD", 25, 44, 3, 20},
    {"1.5-1.5", 15, 15, 4, 10}, {"2.0-2.4", 20, 24, 5, 10}, {"2.6-3.0", 26, 30, 6, 10},
    {"4.2-4.4", 42, 44, 7, 5},  {"1.5-", 15, 999, 8, 10},   {"3.0-", 30, 999, 9, 5},
    {"1.0-1.0", 10, 10, 10, 5},
};

void expectLinesInLevel(const RunResult& run, const LevelCase& c) {
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.err, "");
    const std::vector<ShapedLine> lines = soundLines(run.out);
    EXPECT_EQ(static_cast<int>(lines.size()), c.count);
    for (size_t k = 0; k < lines.size(); ++k) {
        const TenthsRating rating = rate(lines[k].puzzle);
        EXPECT_TRUE(fitsRange(rating, c.minTenths, c.maxTenths))
            << "line " << k + 1 << " rated " << rating.tenths << (rating.bounded ? "+" : "");
    }
}

TEST(Level, EveryLineIsUniqueAndRatedInsideTheLevel) {
    for (const LevelCase& c : levelCases) {
        SCOPED_TRACE(testing::Message() << "-s " << c.seed << " -l " << c.level);
        expectLinesInLevel(
            runNonet({"-s", std::to_string(c.seed), "-l", c.level, "-c", std::to_string(c.count)}), c);
    }
}

// Today's rater reaches the expert range only through quads and jellyfish (rare); the
// unique loops, BUG and aligned pair exclusion will make it common.
TEST(Level, ExpertLinesAreRatedInside) {
    expectLinesInLevel(runNonet({"-s", "1", "-l", "expert", "-c", "1"}), {"expert", 45, 64, 1, 1});
}

TEST(Level, ExtremeLinesAreRatedInside) {
    if (!raterRatesChains()) GTEST_SKIP() << "the rater has no chain finders yet: no rating reaches 6.5";
    expectLinesInLevel(runNonet({"-s", "1", "-l", "extreme", "-c", "3"}), {"extreme", 65, 999, 1, 3});
}

TEST(Level, WithoutCountOneLineWithoutLineEnd) {
    const RunResult single = runNonet({"-s", "4", "-l", "hard"});
    ASSERT_EQ(single.status, 0);
    EXPECT_EQ(soundLines(single.out, false).size(), 1u);
    EXPECT_EQ(runNonet({"-s", "4", "-l", "hard", "-c", "1"}).out, single.out + "\n");
}

TEST(Level, TheSameSeedGivesTheSameBytesAndLongerRunsStartWithShorterOnes) {
    for (const char* level : {"easy", "medium", "hard", "2.0-2.4"}) {
        SCOPED_TRACE(level);
        const RunResult three = runNonet({"-s", "11", "-l", level, "-c", "3"});
        ASSERT_EQ(three.status, 0);
        EXPECT_EQ(runNonet({"-s", "11", "-l", level, "-c", "3"}).out, three.out);
        const RunResult five = runNonet({"-s", "11", "-l", level, "-c", "5"});
        EXPECT_EQ(five.out.substr(0, three.out.size()), three.out);
        EXPECT_NE(runNonet({"-s", "12", "-l", level, "-c", "3"}).out, three.out);
    }
}

TEST(Level, NameInAnyCaseIsTheSameLevel) {
    const std::string lower = runNonet({"-s", "2", "-l", "medium", "-c", "2"}).out;
    EXPECT_EQ(runNonet({"-s", "2", "-l", "MEDIUM", "-c", "2"}).out, lower);
    EXPECT_EQ(runNonet({"-s", "2", "-l", "Medium", "-c", "2"}).out, lower);
    EXPECT_EQ(runNonet({"-s", "2", "-l", "1.5-2.4", "-c", "2"}).out, lower);
}

// -n and -g given with -l: the puzzle meets them too.
TEST(Level, CountAndRatioTargetsAreMetToo) {
    const RunResult counted = runNonet({"-s", "3", "-l", "hard", "-n", "52", "-c", "5"});
    ASSERT_EQ(counted.status, 0) << counted.out;
    for (const ShapedLine& line : soundLines(counted.out)) {
        EXPECT_EQ(emptyCellCount(line.puzzle), 52);
        EXPECT_TRUE(fitsRange(rate(line.puzzle), 25, 44));
    }
    for (const char* level : {"medium", "hard"}) {
        SCOPED_TRACE(level);
        const RunResult ratio = runNonet({"-s", "3", "-l", level, "-n", "360", "-c", "5"});
        ASSERT_EQ(ratio.status, 0) << ratio.out;
        for (const ShapedLine& line : soundLines(ratio.out)) {
            EXPECT_LE(std::abs(ratioFromGivens(line.puzzle) - 360), 9);
            EXPECT_TRUE(fitsRange(rate(line.puzzle), level[0] == 'm' ? 15 : 25, level[0] == 'm' ? 24 : 44));
        }
    }
}

TEST(Level, BranchingMinimumIsMetToo) {
    const RunResult run = runNonet({"-s", "5", "-l", "3.0-", "-g", "1", "-c", "3"});
    ASSERT_EQ(run.status, 0) << run.out;
    for (const ShapedLine& line : soundLines(run.out)) {
        int solution[81];
        long guesses = 0;
        solveExactlyCountingGuesses(line.puzzle.data(), solution, &guesses);
        EXPECT_GT(guesses, 1);
    }
}

// Counts no puzzle can have are refused at once, with the level's message naming the count
// too, on standard error in a -c run.
TEST(Level, UnreachableCountEndsAtOnceWithTheLevelsMessage) {
    const RunResult run = runNonet({"-l", "Hard", "-n", "70", "-c", "3"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "No puzzle found for -l Hard -n 70\n");
    EXPECT_EQ(run.status, 2);
}

// A count that a puzzle can have but no puzzle of the level has: the level and the count
// are named together, since neither alone is the cause (-l hard alone is met at once).
TEST(Level, ACountNoPuzzleOfTheLevelHasIsNamedWithTheLevel) {
    const RunResult run = runNonet({"-s", "1", "-l", "hard", "-n", "30"});
    EXPECT_EQ(run.out, "No puzzle found for -l hard -n 30\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 2);
}

// A run in process with a bound of one complete grid per puzzle: status, stdout, stderr.
struct BoundedRun {
    int status;
    std::string out, err;
};

BoundedRun runWithOneGridPerPuzzle(int seed, const char* level, int count, const char* jobs = "1") {
    GenerateLimits oneGrid = defaultGenerateLimits;
    oneGrid.shapedGridsPerPuzzle = 1;
    const std::string seedText = std::to_string(seed), countText = std::to_string(count);
    const char* const argv[] = {"nonet", "-s", seedText.c_str(), "-l", level, "-c", countText.c_str(), "-j", jobs};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    BoundedRun run;
    run.status = runNonet(9, argv, oneGrid);
    run.out = testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    return run;
}

// The bound on grids holds for a batch's first puzzle only: once a puzzle of the level is
// made the level is met, and later puzzles take what grids they need (a rare range lost
// whole batches to one unlucky puzzle). So a batch whose first puzzle comes from its first
// grid prints with a bound of one grid exactly what it prints with the real bound.
TEST(Level, OnlyTheFirstPuzzleOfABatchIsBounded) {
    constexpr int seed = 24;  // its first hard puzzle comes from its first grid, later ones need more
    const BoundedRun run = runWithOneGridPerPuzzle(seed, "Hard", 10);
    EXPECT_EQ(run.status, exitOk);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, runNonet({"-s", std::to_string(seed), "-l", "hard", "-c", "10"}).out);
    EXPECT_EQ(soundLines(run.out).size(), 10u);
}

// The same through the binary with the real bound: swordfish puzzles (3.8) are rare, and
// the second of seed 4 needs more than 5,000 complete grids (the run used to end there,
// after one line, with the no-puzzle message on standard output).
TEST(Level, ARareRangeMetBeforeIsMetAgain) {
    const RunResult run = runNonet({"-s", "4", "-l", "3.8-3.8", "-c", "2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<ShapedLine> lines = soundLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    for (const ShapedLine& line : lines) EXPECT_TRUE(fitsRange(rate(line.puzzle), 38, 38));
}

// A first puzzle that runs out of grids ends the run: nothing on standard output, the
// message, with the level as the user wrote it, on standard error.
TEST(Level, AFirstPuzzleBeyondTheBoundEndsTheRun) {
    constexpr int seed = 1;  // its first hard puzzle needs more than one grid
    for (const char* jobs : {"1", "3"}) {
        SCOPED_TRACE(jobs);
        const BoundedRun run = runWithOneGridPerPuzzle(seed, "Hard", 10, jobs);
        EXPECT_EQ(run.status, exitNoPuzzle);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "No puzzle found for -l Hard\n");
    }
}

// With -j, worker threads thin and rate grids ahead of the thread that draws them; the
// first grid judged good in drawing order gives the puzzle, and the random sequence goes on
// from just after it. So every thread count prints what one thread prints, byte for byte,
// also where the bound on grids ends a run (in process, with a bound of one grid).
TEST(Level, ThreadsJudgingGridsPrintWhatOneThreadPrints) {
    const std::vector<std::vector<std::string>> runs = {
        {"-s", "3", "-l", "hard", "-c", "12"},         {"-s", "5", "-l", "extreme", "-c", "6"},
        {"-s", "7", "-l", "medium", "-c", "30"},       {"-s", "2", "-y", "rotate180", "-c", "20"},
        {"-s", "9", "-l", "expert", "-y", "mirror", "-c", "3"}, {"-s", "8", "-l", "easy"},
    };
    for (const std::vector<std::string>& args : runs) {
        SCOPED_TRACE(testing::Message() << args[1] << " " << args[3]);
        std::vector<std::string> oneThread = args;
        oneThread.insert(oneThread.end(), {"-j", "1"});
        const RunResult one = runNonet(oneThread);
        for (const char* jobs : {"2", "4"}) {
            std::vector<std::string> withThreads = args;
            withThreads.insert(withThreads.end(), {"-j", jobs});
            const RunResult many = runNonet(withThreads);
            EXPECT_EQ(many.out, one.out) << "-j " << jobs;
            EXPECT_EQ(many.err, one.err);
            EXPECT_EQ(many.status, one.status);
        }
    }
    EXPECT_EQ(runWithOneGridPerPuzzle(24, "Hard", 10, "3").out, runWithOneGridPerPuzzle(24, "Hard", 10, "1").out);
}

// A batch of `count` puzzles of `level` spreads over the level as its shares say, rated by
// nonet's rater: each part takes its percent of the puzzles, within two puzzles and 4% (a
// puzzle that spent its grids on its part takes any rating of the level), and where the
// level holds three or more ratings none takes more than half the puzzles (left to the
// thinning, 1.5 took 85% of medium puzzles and 4.5 56% of expert ones).
void expectSpreadOverTheLevel(const LevelShares& level, int seed, int count) {
    SCOPED_TRACE(testing::Message() << "-s " << seed << " -l " << level.level << " -c " << count);
    const RunResult run = runNonet({"-s", std::to_string(seed), "-l", level.level, "-c", std::to_string(count)});
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<SharePart, int> parts;
    std::map<int, int> ratings;
    for (const ShapedLine& line : soundLines(run.out)) {
        const TenthsRating rating = rate(line.puzzle);
        ASSERT_TRUE(fitsRange(rating, level.minTenths, level.maxTenths)) << rating.tenths;
        ++ratings[rating.tenths];
        for (const auto& [part, percent] : level.percent)
            if (fitsRange(rating, part.first, part.second)) ++parts[part];
    }
    for (const auto& [part, percent] : level.percent)
        EXPECT_NEAR(parts[part], percent * count / 100.0, 2 + count / 25.0) << "part " << part.first << "-" << part.second;
    if (ratings.size() < 3) return;
    for (const auto& [tenths, puzzles] : ratings) EXPECT_LE(2 * puzzles, count) << "rating " << tenths;
}

TEST(LevelSpread, AFewDozenPuzzlesOfEachLevelTakeItsShares) {
    for (const LevelShares& level : levelShareTable()) expectSpreadOverTheLevel(level, 3, 40);
}

TEST(LevelSpreadSlow, ThreeHundredPuzzlesOfEachLevelTakeItsShares) {
    for (const LevelShares& level : levelShareTable()) expectSpreadOverTheLevel(level, 5, 300);
}

const char* const symmetries[] = {"rotate180", "rotate90", "mirror", "flip", "diagonal"};

TEST(Symmetry, EveryKindGivesSymmetricUniquePuzzlesAtTheDefaultTarget) {
    for (const char* kind : symmetries) {
        SCOPED_TRACE(kind);
        const RunResult run = runNonet({"-s", "6", "-y", kind, "-c", "10"});
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.err, "");
        const std::vector<ShapedLine> lines = soundLines(run.out);
        EXPECT_EQ(lines.size(), 10u);
        for (const ShapedLine& line : lines) {
            EXPECT_TRUE(hasSymmetry(line.puzzle, kind));
            EXPECT_LE(std::abs(ratioFromGivens(line.puzzle) - 320), 9);
        }
    }
}

// The count is met exactly where orbits can add up to it; rotate90's orbits hold 4 cells
// but the centre, so it can empty 4k or 4k + 1 cells and goes to the nearest count above.
struct SymmetricCount {
    const char* kind;
    int wanted, emptied;
};
const SymmetricCount symmetricCounts[] = {
    {"rotate180", 40, 40}, {"rotate180", 45, 45}, {"rotate90", 40, 40}, {"rotate90", 41, 41},
    {"rotate90", 42, 44},  {"rotate90", 43, 44},  {"mirror", 47, 47},   {"flip", 50, 50},
    {"diagonal", 33, 33},  {"rotate180", 1, 1},   {"rotate90", 2, 4},   {"none", 30, 30},
};

TEST(Symmetry, CountTargetIsMetExactlyWhereOrbitsAllowElseTheNearestAbove) {
    for (const SymmetricCount& c : symmetricCounts) {
        SCOPED_TRACE(testing::Message() << "-y " << c.kind << " -n " << c.wanted);
        const RunResult run = runNonet({"-s", "8", "-y", c.kind, "-n", std::to_string(c.wanted), "-c", "3"});
        ASSERT_EQ(run.status, 0) << run.out;
        for (const ShapedLine& line : soundLines(run.out)) {
            EXPECT_TRUE(hasSymmetry(line.puzzle, c.kind));
            EXPECT_EQ(emptyCellCount(line.puzzle), c.emptied);
        }
    }
}

TEST(Symmetry, WithLevelTheLinesAreSymmetricAndRatedInside) {
    for (const char* kind : symmetries) {
        SCOPED_TRACE(kind);
        const RunResult run = runNonet({"-s", "9", "-y", kind, "-l", "hard", "-c", "3"});
        ASSERT_EQ(run.status, 0) << run.out;
        for (const ShapedLine& line : soundLines(run.out)) {
            EXPECT_TRUE(hasSymmetry(line.puzzle, kind));
            EXPECT_TRUE(fitsRange(rate(line.puzzle), 25, 44));
        }
    }
}

TEST(Symmetry, NoneIsTheDefaultOutputByteForByte) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"-s", "3"}, {"-s", "3", "-n", "30"}, {"-s", "3", "-c", "4"}}) {
        std::vector<std::string> withNone = args;
        withNone.insert(withNone.end(), {"-y", "NONE"});
        EXPECT_EQ(runNonet(withNone).out, runNonet(args).out);
    }
}

TEST(Symmetry, TheSameSeedGivesTheSameBytes) {
    const RunResult first = runNonet({"-s", "21", "-y", "rotate180", "-c", "5"});
    EXPECT_EQ(runNonet({"-s", "21", "-y", "Rotate180", "-c", "5"}).out, first.out);
    EXPECT_NE(runNonet({"-s", "22", "-y", "rotate180", "-c", "5"}).out, first.out);
}

TEST(Symmetry, UnreachableCountEndsAtOnce) {
    const RunResult run = runNonet({"-y", "rotate90", "-n", "65"});
    EXPECT_EQ(run.out, "No puzzle found for -n 65 -g 0 -y rotate90\n");
    EXPECT_EQ(run.status, 2);
}

// The orbits themselves, in process: each symmetry's orbits cover every cell once, are
// closed under its map and have the sizes the README gives.
TEST(Orbits, CoverEveryCellOnceAndFollowTheMap) {
    const struct {
        Symmetry symmetry;
        const char* kind;
        int orbits;
    } kinds[] = {{symmetryNone, "none", 81},         {symmetryRotate180, "rotate180", 41},
                 {symmetryRotate90, "rotate90", 21}, {symmetryMirror, "mirror", 45},
                 {symmetryFlip, "flip", 45},         {symmetryDiagonal, "diagonal", 45}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        Orbits orbits;
        orbitsOf(k.symmetry, &orbits);
        EXPECT_EQ(orbits.count, k.orbits);
        int orbitOf[81];
        std::fill(std::begin(orbitOf), std::end(orbitOf), -1);
        for (int o = 0; o < orbits.count; ++o)
            for (int m = 0; m < orbits.size[o]; ++m) {
                const int cell = orbits.cells[o][m];
                EXPECT_EQ(orbitOf[cell], -1) << "cell " << cell << " in two orbits";
                orbitOf[cell] = o;
            }
        for (int cell = 0; cell < 81; ++cell) {
            ASSERT_NE(orbitOf[cell], -1) << "cell " << cell << " in no orbit";
            EXPECT_EQ(orbitOf[imageCell(k.kind, cell)], orbitOf[cell]) << "cell " << cell;
        }
    }
}

TEST(Orbits, ReachableCountIsTheNearestSumOfOrbitSizes) {
    Orbits rotate90, rotate180;
    orbitsOf(symmetryRotate90, &rotate90);
    orbitsOf(symmetryRotate180, &rotate180);
    const struct {
        const Orbits* orbits;
        int wanted, expected;
    } cases[] = {{&rotate90, 0, 1},   {&rotate90, 2, 4},    {&rotate90, 5, 5},    {&rotate90, 6, 8},
                 {&rotate90, 80, 80}, {&rotate90, 81, 81},  {&rotate90, 82, 82},  {&rotate180, 33, 33},
                 {&rotate180, -4, 1}, {&rotate180, 81, 81}, {&rotate180, 100, 82}};
    for (const auto& c : cases) EXPECT_EQ(reachableCount(*c.orbits, c.wanted), c.expected) << c.wanted;
}

}  // namespace
