// -t TECHNIQUE through the real binary: every line a sound puzzle with one solution (the
// independent counter) whose hardest step, by nonet's rater, is the technique asked; the
// same seed the same bytes, whatever -j; -l, -n and -g met too; the give-up path in process;
// the stored puzzles the rarest techniques start from; the ratings each technique is said to
// take, against the reference's ratings of the rated files.
#include "generator/practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "generator/generator.h"
#include "puzzle_checks.h"
#include "rater/rater.h"
#include "shaped_checks.h"
#include "solver/solver.h"
#include "support/project_paths.h"
#include "support/rated_lists.h"
#include "support/run_nonet.h"

namespace {

// The key of the hardest step of `puzzle` by nonet's rater ("" when unrated or bounded).
std::string hardestKey(const Grid& puzzle, int* tenths = nullptr) {
    rater::Rating rating;
    if (rater::ratePuzzle(puzzle.data(), &rating) != rater::rateDone || !rating.hasHardest) return "";
    if (tenths != nullptr) *tenths = rating.tenths;
    return nonet_technique_key(static_cast<int>(rating.hardest));
}

std::vector<std::string> args(std::initializer_list<std::string> list) { return list; }

// Runs `nonet -s SEED -t KEY -c COUNT` and checks every line: sound, one solution, its
// hardest step the technique. Returns the lines.
std::vector<ShapedLine> expectPracticeLines(const std::string& key, int seed, int count,
                                            std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"-s", std::to_string(seed), "-t", key, "-c", std::to_string(count)};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const RunResult run = runNonet(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<ShapedLine> lines = soundLines(run.out);
    EXPECT_EQ(static_cast<int>(lines.size()), count);
    for (size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(hardestKey(lines[k].puzzle), key) << "line " << k + 1;
    return lines;
}

// A handful of techniques in the default run, one or more for each way puzzles are made:
// the search along a thinning, the thinning that keeps the technique on the path (with and
// without its bias), the stored puzzles of the rarest.
struct PracticeCase {
    const char* key;
    int seed, count;
};
const PracticeCase defaultCases[] = {
    {"hidden_single_block", 1, 3},
    {"pointing", 2, 5},
    {"naked_pair", 3, 3},
    {"x_wing", 4, 3},
    {"xy_wing", 5, 5},
    {"unique_rectangle", 6, 3},
    {"bug", 7, 3},
    {"turbot_fish", 8, 3},
    {"forcing_chain", 9, 3},
    {"cell_forcing_chain", 10, 2},
    {"dynamic_plus_region_chain", 11, 2},
};

TEST(Practice, EveryLineHasOneSolutionAndTheTechniqueAsItsHardestStep) {
    for (const PracticeCase& c : defaultCases) {
        SCOPED_TRACE(testing::Message() << "-s " << c.seed << " -t " << c.key);
        expectPracticeLines(c.key, c.seed, c.count);
    }
}

// The whole ladder: every technique a puzzle can have as its hardest step, five puzzles each.
TEST(PracticeSlow, EveryTechniqueOfTheLadderIsMade) {
    const nonet_technique_info* techniques = nullptr;
    const int count = nonet_techniques(&techniques);
    for (int t = 0; t < count; ++t) {
        if (techniques[t].unreachable != nullptr) continue;
        SCOPED_TRACE(techniques[t].key);
        expectPracticeLines(techniques[t].key, 100 + t, 5);
    }
}

TEST(Practice, TheKeyAndTheNameInAnyFormAreTheSameTechnique) {
    const std::string byKey = runNonet({"-s", "3", "-t", "x_wing", "-c", "2"}).out;
    ASSERT_FALSE(byKey.empty());
    for (const char* form : {"X-Wing", "x wing", "X_WING", "x--wing", " x-wing "}) {
        SCOPED_TRACE(form);
        EXPECT_EQ(runNonet({"-s", "3", "-t", form, "-c", "2"}).out, byKey);
    }
    // The name -r prints for a nested chain ends with the chains inside it; any ending names
    // it, the longest name (64 characters) too.
    const std::string nested = runNonet({"-s", "2", "-t", "nested_contradiction_chain"}).out;
    ASSERT_FALSE(nested.empty());
    EXPECT_EQ(
        runNonet({"-s", "2", "-t", "Dynamic Contradiction Forcing Chains (+ Multiple Forcing Chains)"}).out,
        nested);
}

// A name -r prints for several techniques stands for all of them.
TEST(Practice, ANameOfSeveralTechniquesTakesAnyOfThem) {
    const RunResult run = runNonet({"-s", "5", "-t", "Hidden Single", "-c", "6"});
    ASSERT_EQ(run.status, 0);
    for (const ShapedLine& line : soundLines(run.out)) {
        const std::string key = hardestKey(line.puzzle);
        EXPECT_TRUE(key == "full_house" || key == "hidden_single_block" || key == "hidden_single_line")
            << key;
    }
}

TEST(Practice, TheSameSeedGivesTheSameBytesAndLongerRunsStartWithShorterOnes) {
    for (const char* key : {"pointing", "swordfish", "hidden_quad"}) {
        SCOPED_TRACE(key);
        const RunResult two = runNonet({"-s", "21", "-t", key, "-c", "2"});
        ASSERT_EQ(two.status, 0);
        EXPECT_EQ(runNonet({"-s", "21", "-t", key, "-c", "2"}).out, two.out);
        const RunResult three = runNonet({"-s", "21", "-t", key, "-c", "3"});
        EXPECT_EQ(three.out.substr(0, two.out.size()), two.out);
        EXPECT_NE(runNonet({"-s", "22", "-t", key, "-c", "2"}).out, two.out);
        EXPECT_EQ(runNonet({"-s", "21", "-t", key}).out + "\n", two.out.substr(0, two.out.find('\n') + 1));
    }
}

// Worker threads judge the grids ahead of the thread that draws them, and every judgement
// draws its random values from the grid's own sequence: any -j prints what -j 1 prints.
TEST(Practice, ThreadsPrintWhatOneThreadPrints) {
    const std::vector<std::vector<std::string>> runs = {
        {"-s", "3", "-t", "naked_triplet", "-c", "4"},              // locked thinning
        {"-s", "4", "-t", "claiming", "-c", "6"},                   // search along the thinning
        {"-s", "5", "-t", "dynamic_plus_double_chain", "-c", "2"},  // stored puzzles
        {"-s", "6", "-t", "y_cycle", "-y", "mirror", "-c", "2"},
    };
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(arguments[3]);
        std::vector<std::string> oneThread = arguments;
        oneThread.insert(oneThread.end(), {"-j", "1"});
        const RunResult one = runNonet(oneThread);
        EXPECT_EQ(one.status, 0);
        for (const char* jobs : {"2", "3"}) {
            std::vector<std::string> withThreads = arguments;
            withThreads.insert(withThreads.end(), {"-j", jobs});
            const RunResult many = runNonet(withThreads);
            EXPECT_EQ(many.out, one.out) << "-j " << jobs;
            EXPECT_EQ(many.status, one.status);
        }
    }
}

// -l, -n, -g and -y with -t: the puzzle meets every one of them.
TEST(Practice, LevelCountBranchingAndSymmetryAreMetToo) {
    for (const ShapedLine& line : expectPracticeLines("forcing_chain", 3, 4, args({"-l", "7.3-7.4"}))) {
        int tenths = 0;
        hardestKey(line.puzzle, &tenths);
        EXPECT_TRUE(tenths >= 73 && tenths <= 74) << tenths;
    }
    for (const ShapedLine& line : expectPracticeLines("pointing", 4, 3, args({"-n", "50"})))
        EXPECT_EQ(std::count(line.puzzle.begin(), line.puzzle.end(), 0), 50);
    for (const ShapedLine& line : expectPracticeLines("xy_wing", 5, 3, args({"-n", "330"})))
        EXPECT_LE(std::abs(ratioFromGivens(line.puzzle) - 330), 9);
    for (const ShapedLine& line : expectPracticeLines("hidden_pair", 6, 3, args({"-g", "1"}))) {
        int solution[81];
        long guesses = 0;
        solveExactlyCountingGuesses(line.puzzle.data(), solution, &guesses);
        EXPECT_GT(guesses, 1);
    }
    for (const ShapedLine& line : expectPracticeLines("x_wing", 7, 3, args({"-y", "rotate180"})))
        EXPECT_TRUE(hasSymmetry(line.puzzle, "rotate180"));
}

// A run in process with a bound of `grids` complete grids for the first puzzle.
RunResult runBounded(std::vector<std::string> arguments, int grids) {
    GenerateLimits bounded = defaultGenerateLimits;
    bounded.practiceGridsPerPuzzle = grids;
    std::vector<const char*> argv = {"nonet"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    RunResult run;
    run.status = runNonet(static_cast<int>(argv.size()), argv.data(), bounded);
    run.out = testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    return run;
}

// A first puzzle that runs out of grids ends the run with the options as written; only the
// first puzzle of a batch is bounded.
TEST(Practice, AFirstPuzzleBeyondTheBoundEndsTheRunNamingTheOptions) {
    const RunResult lone = runBounded({"-s", "1", "-t", "Jellyfish", "-g", "2", "-y", "flip"}, 1);
    EXPECT_EQ(lone.status, exitNoPuzzle);
    EXPECT_EQ(lone.out, "No puzzle found for -t Jellyfish -g 2 -y flip\n");
    for (const char* jobs : {"1", "3"}) {
        const RunResult batch =
            runBounded({"-s", "1", "-t", "swordfish", "-l", "hard", "-n", "60", "-c", "3", "-j", jobs}, 1);
        EXPECT_EQ(batch.status, exitNoPuzzle);
        EXPECT_EQ(batch.out, "");
        EXPECT_EQ(batch.err, "No puzzle found for -t swordfish -l hard -n 60\n");
    }
}

TEST(Practice, OnlyTheFirstPuzzleOfABatchIsBounded) {
    // Seed 2's first direct hidden pair comes from its first grid; about half the later ones
    // need more.
    const RunResult bounded = runBounded({"-s", "2", "-t", "direct_hidden_pair", "-c", "8"}, 1);
    EXPECT_EQ(bounded.status, exitOk);
    EXPECT_EQ(bounded.out, runNonet({"-s", "2", "-t", "direct_hidden_pair", "-c", "8"}).out);
}

// Every stored puzzle has one solution and the technique it is stored for as its hardest step.
TEST(PracticeSlow, EveryStoredPuzzleIsOfItsTechnique) {
    for (int t = 0; t < NONET_TECHNIQUE_COUNT; ++t) {
        const std::uint64_t mask = std::uint64_t{1} << t;
        for (int k = 0; k < seedCount(mask); ++k) {
            const Grid puzzle = gridFromText(seedPuzzle(mask, k));
            SCOPED_TRACE(seedPuzzle(mask, k));
            EXPECT_EQ(countSolutions(puzzle), 1);
            EXPECT_EQ(hardestKey(puzzle), nonet_technique_key(t));
        }
    }
}

TEST(Practice, EveryTechniqueMadeFromStoredPuzzlesHasSome) {
    for (int t = 0; t < NONET_TECHNIQUE_COUNT; ++t) {
        if (practicePlan(t).method != PracticeMethod::seeded) continue;
        EXPECT_GE(seedCount(std::uint64_t{1} << t), 2) << nonet_technique_key(t);
    }
}

// One puzzle of each technique, made by `nonet -s 1 -t KEY`, with the reference rater's rating
// (data/rated/practice.tsv): nonet's rater gives the same rating and names the same technique,
// whose key is the one asked.
TEST(Practice, OnePuzzleOfEachTechniqueRatesAsTheReferenceRatesIt) {
    std::ifstream in(dataPath("rated/practice.tsv"));
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;  // puzzle, key, rating, technique
        for (size_t start = 0, end; start <= line.size(); start = end + 1) {
            end = std::min(line.find('\t', start), line.size());
            fields.push_back(line.substr(start, end - start));
        }
        ASSERT_EQ(fields.size(), 4u) << line;
        SCOPED_TRACE(line);
        ++rows;
        const Grid puzzle = gridFromText(fields[0]);
        rater::Rating rating;
        ASSERT_EQ(rater::ratePuzzle(puzzle.data(), &rating), rater::rateDone);
        EXPECT_EQ(nonet_technique_key(static_cast<int>(rating.hardest)), fields[1]);
        char nonets[128];
        std::snprintf(nonets, sizeof nonets, "%d.%d %s", rating.tenths / 10, rating.tenths % 10,
                      rating.technique);
        EXPECT_EQ(std::string(nonets), fields[2] + " " + fields[3]) << "the reference's";
    }
    EXPECT_EQ(rows, 46) << "data/rated/practice.tsv is missing or cut short";
}

// A technique's name with its subtype left out ("Unique Loop 6 type 2", "BUG type 3") and a
// nested chain's inner chains made one ("... (+ Multiple Forcing Chains)"): the listed form.
std::string listedForm(std::string name) {
    if (const size_t type = name.find(" type "); type != std::string::npos) name.erase(type);
    if (name.rfind("Unique Loop", 0) == 0) name = "Unique Loop";
    if (const size_t inner = name.find(" (+ "); inner != std::string::npos)
        name = name.substr(0, inner) + " (+ ...)";
    return name;
}

// The ratings each technique is listed with (nonet_techniques, the README's table) hold the
// reference's ratings of every puzzle of the rated files whose hardest step it names.
TEST(Practice, ListedRatingsHoldTheReferencesRatingsOfTheRatedFiles) {
    const nonet_technique_info* techniques = nullptr;
    nonet_techniques(&techniques);
    int checked = 0;
    for (const char* file : {"top95.tsv", "top1465.tsv", "sudoku_exchange_sample.tsv", "nonet_n60_s12.tsv",
                             "hardest1106.tsv", "practice.tsv"}) {
        for (const RatedPuzzle& rated : loadRatedList(file)) {
            if (rated.tenths < 0) continue;
            bool listed = false, inside = false;
            for (int t = 0; t < NONET_TECHNIQUE_COUNT; ++t) {
                if (listedForm(techniques[t].name) != listedForm(rated.technique)) continue;
                listed = true;
                inside = inside || (rated.tenths >= techniques[t].min_rating &&
                                    rated.tenths <= techniques[t].max_rating);
            }
            EXPECT_TRUE(listed) << file << ": " << rated.technique;
            EXPECT_TRUE(inside) << file << ": " << rated.technique << " at " << rated.tenths;
            ++checked;
        }
    }
    EXPECT_GT(checked, 5000);
}

}  // namespace
