// Solve mode over the public puzzle lists, through the real binary, every answer confirmed
// by the independent counter: a puzzle with exactly one solution prints that solution, any
// other prints nothing. One `nonet -p -` run reads each list as it is written ('.' for an
// empty cell) and must answer line for line; single `-p` runs must agree with it.
//
// Built twice: the default program checks a sample of each big list (every 50th puzzle,
// all of top95); the program built with NONET_WHOLE_LISTS checks every puzzle and is
// labelled slow.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "board/test_grids.h"
#include "support/counter.h"
#include "support/project_paths.h"
#include "support/puzzle_lists.h"
#include "support/run_nonet.h"

namespace {

// Every `stride`-th line of a list file, as written.
std::vector<std::string> listLines(const std::string& name, size_t stride) {
    std::vector<std::string> lines;
    std::ifstream in(dataPath(name));
    size_t index = 0;
    for (std::string line; std::getline(in, line); ++index)
        if (index % stride == 0) lines.push_back(line);
    return lines;
}

// What one line of `nonet -p -` must say for `puzzle`, by the counter; `solutions` gets the
// counter's count (up to 2).
std::string expectedAnswer(const std::string& puzzle, int* solutions) {
    Grid first{};
    *solutions = countSolutions(gridFromText(puzzle), 2, &first);
    return *solutions == 1 ? testgrids::fieldsOf(testgrids::textOf(first.data())) : "";
}

// Runs the sample through one `nonet -p -` process and compares every answer line.
// `solutionsEach`: the count every puzzle of the list has (1, or 2 for "two or more").
void checkList(const std::string& name, size_t stride, int solutionsEach) {
    const std::vector<std::string> puzzles = listLines(name, stride);
    ASSERT_FALSE(puzzles.empty()) << name << " not found in " << dataDirectory();
    std::string input;
    for (const std::string& puzzle : puzzles) input += puzzle + "\n";
    const RunResult run = runNonetWithInput({"-p", "-"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");

    size_t start = 0;
    int failures = 0;
    for (size_t k = 0; k < puzzles.size() && failures < 10; ++k) {
        const size_t end = run.out.find('\n', start);
        ASSERT_NE(end, std::string::npos) << name << ": no answer line for puzzle " << k + 1;
        const std::string answer = run.out.substr(start, end - start);
        start = end + 1;
        int solutions = 0;
        const std::string expected = expectedAnswer(puzzles[k], &solutions);
        const bool listTrue = solutions == solutionsEach;
        failures += !listTrue || answer != expected;
        EXPECT_TRUE(listTrue) << name << ": the counter finds " << solutions << " solutions for " << puzzles[k];
        EXPECT_EQ(answer, expected) << name << ": puzzle " << puzzles[k];
    }
    EXPECT_EQ(start, run.out.size()) << name << ": more answer lines than puzzles";
    ::testing::Test::RecordProperty(name.substr(0, name.find('.')) + "_puzzles", static_cast<int>(puzzles.size()));
}

TEST(SolveModeOnPublicLists, Top95) { checkList("top95.txt", 1, 1); }
TEST(SolveModeOnPublicLists, Top1465) { checkList("top1465.txt", bigListStride, 1); }
TEST(SolveModeOnPublicLists, Hardest1106) { checkList("hardest1106.txt", bigListStride, 1); }
TEST(SolveModeOnPublicLists, SeventeenClues) { checkList("17clue.txt", bigListStride, 1); }
TEST(SolveModeOnPublicLists, MultiSolutionPuzzlesPrintNothing) { checkList("serg_multi.txt", bigListStride, 2); }

// A single `-p` run prints the same answer, without a line end, for the puzzle written with
// '.' or with '0' for its empty cells.
TEST(SolveModeOnPublicLists, SinglePuzzleRunsGiveTheSameAnswer) {
    for (const char* name : {"top95.txt", "top1465.txt", "hardest1106.txt", "17clue.txt", "serg_multi.txt"}) {
        const std::vector<std::string> puzzles = listLines(name, 1);
        ASSERT_FALSE(puzzles.empty()) << name;
        for (const std::string& puzzle : {puzzles.front(), puzzles[puzzles.size() / 2], puzzles.back()}) {
            int solutions = 0;
            const std::string expected = expectedAnswer(puzzle, &solutions);
            std::string withZeros = puzzle;
            std::replace(withZeros.begin(), withZeros.end(), '.', '0');
            for (const std::string& form : {puzzle, withZeros}) {
                SCOPED_TRACE(std::string(name) + " " + form);
                const RunResult r = runNonet({"-p", form});
                EXPECT_EQ(r.out, expected);
                EXPECT_EQ(r.status, 0);
                EXPECT_EQ(r.err, "");
            }
        }
    }
}

}  // namespace
