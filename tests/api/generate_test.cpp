// Generation through include/nonet.h as a long-lived host uses it (a Python loop, a server):
// many calls in one process, each on its own, and options beyond what the command line takes.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "nonet.h"
#include "support/counter.h"

namespace {

// Each call makes its puzzle within its own bound of complete grids: a bound shared by every
// call of the process would end, after some tens of puzzles, in NONET_NO_PUZZLE_FOUND for
// calls that ask nothing unusual.
TEST(ApiGenerate, EveryCallHasItsOwnBoundOfGrids) {
    for (const int numberToHide : {320, 55}) {
        for (unsigned seed = 1; seed <= 120; ++seed) {
            SCOPED_TRACE("-n " + std::to_string(numberToHide) + " -s " + std::to_string(seed));
            nonet_generate_options options;
            nonet_generate_options_init(&options);
            options.seed = seed;
            options.seed_given = 1;
            options.number_to_hide = numberToHide;
            options.number_given = 1;
            nonet_puzzle made;
            ASSERT_EQ(nonet_generate(&options, &made), NONET_OK) << nonet_last_message();
            ASSERT_EQ(countSolutions(gridFromText(made.puzzle)), 1);
        }
    }
}

// Threads beyond the command line's -j cap are capped as it caps them: the puzzle is the one
// the calling thread alone makes, and no count of threads is too large to ask for.
TEST(ApiGenerate, ThreadsAreCappedAsTheCommandLineCapsThem) {
    nonet_generate_options options;
    nonet_generate_options_init(&options);
    options.seed = 3;
    options.seed_given = 1;
    options.level = "hard";
    options.symmetry = "rotate180";
    nonet_puzzle alone;
    ASSERT_EQ(nonet_generate(&options, &alone), NONET_OK);
    for (const int threads : {257, 1 << 30, INT_MAX}) {
        SCOPED_TRACE(threads);
        options.threads = threads;
        nonet_puzzle made;
        ASSERT_EQ(nonet_generate(&options, &made), NONET_OK) << nonet_last_message();
        EXPECT_STREQ(made.puzzle, alone.puzzle);
    }
}

}  // namespace
