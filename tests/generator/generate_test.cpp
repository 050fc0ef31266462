// Generate mode through the real binary: every printed line is taken apart and checked with
// the independent counter (see puzzle_checks.h), over many seeds and targets.
//
// The default run takes a sample of seeds; the tests named *Sweep* and *Unreachable* take
// seconds to minutes and carry the label slow (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "puzzle_checks.h"
#include "support/run_nonet.h"

namespace {

struct TargetCase {
    const char* name;
    GenerateTarget target;
};

const TargetCase mainTargets[] = {
    {"Default", {320, 0}},       {"Count30", {30, 0}},        {"Count55", {55, 0}},
    {"Difficulty400", {400, 0}}, {"Branchings10", {320, 10}},
};

// Edge targets, a few seeds each in the default run.
const TargetCase edgeTargets[] = {
    {"Count1", {1, 0}},
    {"Count0", {0, 0}},
    {"CountNegative", {-3, 0}},
    {"Count40", {40, 0}},
    {"Difficulty101", {101, 0}},
    {"Difficulty109", {109, 0}},
    {"Difficulty110", {110, 0}},
    {"Difficulty200", {200, 0}},
    {"NegativeBranchings", {320, -1}},
    {"CountWithBranchings", {30, 3}},
};

// Names the case in test listings instead of its bytes.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class Generate : public ::testing::TestWithParam<TargetCase> {
   protected:
    // Runs seeds first..last; every run must print a sound puzzle or the no-puzzle message.
    void runSeeds(int first, int last) {
        const GenerateTarget& target = GetParam().target;
        int puzzles = 0, noPuzzle = 0;
        for (int seed = first; seed <= last; ++seed) {
            const RunResult run = runNonet(generateArguments(seed, target, true));
            EXPECT_EQ(problemWithRun(run, target), "") << "seed " << seed;
            puzzles += run.status == 0;
            noPuzzle += run.status == 2;
        }
        EXPECT_GT(puzzles, 0);
        RecordProperty("puzzles", puzzles);
        RecordProperty("noPuzzleRuns", noPuzzle);
    }
};

TEST_P(Generate, SampleOfSeeds) { runSeeds(1, 8); }
TEST_P(Generate, SweepOfSeeds1To200) { runSeeds(1, 200); }

auto caseName = [](const auto& p) { return std::string(p.param.name); };
INSTANTIATE_TEST_SUITE_P(Main, Generate, ::testing::ValuesIn(mainTargets), caseName);
INSTANTIATE_TEST_SUITE_P(Edge, Generate, ::testing::ValuesIn(edgeTargets), caseName);

TEST(GenerateOptions, DefaultsWrittenOutGiveTheSameLine) {
    // "-n 320 -g 0" spelled out is the same run as no options.
    for (int seed : {4, 17}) {
        SCOPED_TRACE(seed);
        const GenerateTarget defaults;
        EXPECT_EQ(runNonet(generateArguments(seed, defaults, false)).out,
                  runNonet(generateArguments(seed, defaults, true)).out);
    }
}

TEST(GenerateSeed, TheSameSeedGivesTheSameLineAndOthersDiffer) {
    // Different seeds must differ too: a tool seeded from the clock would print the same
    // line for every seed within one second.
    const GenerateTarget targets[] = {{320, 0}, {30, 0}, {400, 0}, {320, 10}};
    for (const GenerateTarget& target : targets) {
        SCOPED_TRACE(testing::Message() << "-n " << target.numberToHide << " -g " << target.numberOfGuesses);
        std::set<std::string> lines;
        for (int seed : {1, 2, 3, 1000000}) {
            const RunResult first = runNonet(generateArguments(seed, target, true));
            const RunResult second = runNonet(generateArguments(seed, target, true));
            EXPECT_EQ(first.out, second.out) << "seed " << seed;
            EXPECT_EQ(first.status, second.status) << "seed " << seed;
            lines.insert(first.out);
        }
        EXPECT_EQ(lines.size(), 4u);
    }
}

// Without -s every run is seeded afresh: runs started within one second (a web back end
// running nonet per request) print different puzzles, of every kind.
TEST(GenerateSeed, RunsWithoutASeedDifferEvenWithinOneSecond) {
    const std::vector<std::vector<std::string>> argumentLists = {{}, {"-c", "2"}, {"-l", "hard"}, {"-y", "mirror"}};
    for (const auto& args : argumentLists) {
        SCOPED_TRACE(testing::PrintToString(args));
        // A pair that straddles a second proves nothing against a clock seed: take another.
        bool compared = false;
        for (int tries = 0; tries < 20 && !compared; ++tries) {
            const std::time_t before = std::time(nullptr);
            const RunResult first = runNonet(args), second = runNonet(args);
            if (std::time(nullptr) != before) continue;
            ASSERT_EQ(first.status, 0) << first.out;
            ASSERT_EQ(second.status, 0) << second.out;
            EXPECT_NE(first.out, second.out);
            compared = true;
        }
        EXPECT_TRUE(compared) << "no two runs fitted in one second";
    }
}

// Counts from 65 to 100 can never be met: refused before any grid is made.
const GenerateTarget refusedCounts[] = {{65, 0}, {70, 0},  {81, 0}, {82, 0},
                                        {90, 0}, {100, 0}, {70, 5}, {90, -2}};

TEST(GenerateNoPuzzle, CountsThatNoPuzzleMeetsAreRefused) {
    for (const GenerateTarget& target : refusedCounts) {
        SCOPED_TRACE(noPuzzleMessage(target));
        const RunResult run = runNonet(generateArguments(1, target, false));
        EXPECT_EQ(run.out, noPuzzleMessage(target));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "");
    }
    const RunResult ninety = runNonet({"-n", "90"});  // no seed: refused all the same
    EXPECT_EQ(ninety.out, "No puzzle found for -n 90 -g 0\n");
    EXPECT_EQ(ninety.status, 2);
}

// Fault found by the soak: the uniqueness test takes a branch of the search that stalls
// with no two-candidate cell for a branch without solutions, so a removal can stand that
// leaves the puzzle with several. These runs printed such puzzles (high difficulties,
// about one run in 1,500 at -n 430).
struct SeededRun {
    int seed;
    GenerateTarget target;
};
const SeededRun stalledSearchRuns[] = {{7609, {436, 0}}, {485, {430, 0}}};

TEST(GenerateRegression, APuzzleWithSeveralSolutionsIsNeverPrinted) {
    for (const SeededRun& r : stalledSearchRuns) {
        SCOPED_TRACE(testing::Message() << "-s " << r.seed << " -n " << r.target.numberToHide);
        EXPECT_EQ(problemWithRun(runNonet(generateArguments(r.seed, r.target, true)), r.target), "");
    }
}

// Targets met by no puzzle that are not refused at once: the run gives up after its
// bounded attempts (tens of seconds).
const GenerateTarget unreachableTargets[] = {
    {900, 0},       // a difficulty far above any puzzle: every attempt tries all 81 cells
    {320, 100000},  // a branching minimum no thinning reaches
};

TEST(GenerateNoPuzzle, UnreachableTargetsEndWithStatusTwo) {
    for (const GenerateTarget& target : unreachableTargets) {
        SCOPED_TRACE(noPuzzleMessage(target));
        const RunResult run = runNonet(generateArguments(5, target, true));
        EXPECT_EQ(run.out, noPuzzleMessage(target));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
