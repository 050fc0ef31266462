// The search held to the plain oracle on every puzzle of every public list, and on a long
// run of the clue remover's workload. Minutes of work: labelled slow, run with `ctest -L slow`.
// The default run compares a sample of the same lists (equivalence_test.cpp).
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "board/board.h"
#include "oracle/oracle_checks.h"
#include "oracle/plain_board.h"
#include "support/puzzle_lists.h"

namespace {

// A list, or one of the parts of a long list: every parts-th puzzle from the part-th on, so
// that ctest spreads a long list over the cores (the parts cover every puzzle once).
struct WholeList {
    const char* name;
    const char* file;
    size_t part = 0;
    size_t parts = 1;
};

void PrintTo(const WholeList& list, std::ostream* out) {
    *out << list.file;
    if (list.parts > 1) *out << " part " << list.part + 1 << " of " << list.parts;
}

class OracleWholeList : public ::testing::TestWithParam<WholeList> {
   protected:
    void SetUp() override {
        std::memset(&board, 0, sizeof board);
        std::memset(&plainState, 0, sizeof plainState);
    }
    BoardState plainState;
};

TEST_P(OracleWholeList, SolvePuzzleAgreesOnEveryPuzzle) {
    const WholeList& list = GetParam();
    const std::vector<std::string> puzzles = loadPuzzleList(list.file);
    ASSERT_FALSE(puzzles.empty()) << "list not found: " << list.file;
    for (size_t p = list.part; p < puzzles.size(); p += list.parts) {
        for (int cell = 0; cell < cellCount; ++cell)
            board.arrayFields[cell] = puzzles[p][static_cast<size_t>(cell)] - '0';
        oracle::solveBothAndCompare(plainState);
        ASSERT_FALSE(HasFailure()) << "puzzle " << p << " of " << list.file;
    }
}

// The 49,158 puzzles of 17clue.txt take two minutes: four parts of half a minute each.
const WholeList wholeLists[] = {
    {"top95", "top95.txt"},
    {"top1465", "top1465.txt"},
    {"hardest1106", "hardest1106.txt"},
    {"clue17_part1", "17clue.txt", 0, 4},
    {"clue17_part2", "17clue.txt", 1, 4},
    {"clue17_part3", "17clue.txt", 2, 4},
    {"clue17_part4", "17clue.txt", 3, 4},
    {"serg_multi", "serg_multi.txt"},
};
INSTANTIATE_TEST_SUITE_P(Every, OracleWholeList, ::testing::ValuesIn(wholeLists),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(OracleWholeRun, SolvePuzzleUnderALongClueRemoverWorkload) {
    std::memset(&board, 0, sizeof board);
    std::mt19937 rng(7177);
    oracle::removalWalk(rng, 400);
}

}  // namespace
