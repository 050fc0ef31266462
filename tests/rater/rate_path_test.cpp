// Rating without -e places the singles in sweeps and looks for the solution only when
// singles do not finish the puzzle; explaining walks the path one step at a time. The two
// must agree on every puzzle and every cap: the rating, its technique, where a cap stops
// the path, and which puzzles are not rated at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "rater/rater.h"
#include "support/counter.h"
#include "support/rated_lists.h"

namespace {

// A path as -e walks it: each step's rating and technique name, from its lines.
struct StepByStepPath {
    int status = rater::rateNotUnique;
    rater::Rating rating{};
    std::vector<int> tenths;
    std::vector<std::string> techniques;
};

bool collectStep(const rater::Step&, const char* line, void* context) {
    auto* path = static_cast<StepByStepPath*>(context);
    const std::string text = line;  // "7.2 Forcing Chain: ..."
    const size_t space = text.find(' '), colon = text.find(':');
    path->tenths.push_back(static_cast<int>(std::stod(text.substr(0, space)) * 10 + 0.5));
    path->techniques.push_back(text.substr(space + 1, colon - space - 1));
    return true;
}

StepByStepPath walkStepByStep(const Grid& puzzle) {
    StepByStepPath path;
    path.status = rater::explainPuzzle(puzzle.data(), &path.rating, collectStep, &path);
    return path;
}

// What ratePuzzleUpTo(cap) must give, read off the step-by-step path: the first step rated
// above the cap ends it, as a lower bound; without one, the whole path's rating.
void expectCappedAsStepByStep(const Grid& puzzle, const StepByStepPath& path, int cap) {
    rater::Rating capped;
    const int status = rater::ratePuzzleUpTo(puzzle.data(), cap, true, &capped);
    int hardest = 0;
    for (size_t k = 0; k < path.tenths.size(); ++k) {
        hardest = std::max(hardest, path.tenths[k]);
        if (path.tenths[k] <= cap) continue;
        EXPECT_EQ(status, rater::rateBounded);
        EXPECT_TRUE(capped.bounded);
        EXPECT_EQ(capped.tenths, hardest);
        EXPECT_EQ(capped.technique, path.techniques[k]);
        return;
    }
    EXPECT_EQ(status, path.status);
    EXPECT_EQ(capped.tenths, path.rating.tenths);
    EXPECT_STREQ(capped.technique, path.rating.technique);
}

struct ListSample {
    const char* file;
    size_t stride;
};

// nonet's puzzles at both targets (mostly singles, so the sweeps carry the path) and a
// spread of the bank sample up to the chains.
const ListSample samples[] = {
    {"nonet_default_s11.tsv", 5}, {"nonet_n60_s12.tsv", 10}, {"sudoku_exchange_sample.tsv", 97}};

// Caps around each kind of single (1.0, 1.2, 1.5), the direct techniques and the levels.
const int caps[] = {0, 9, 10, 11, 12, 14, 15, 16, 22, 24, 44, 64};

TEST(RatePath, SweptSinglesRateAsTheStepByStepPath) {
    for (const ListSample& sample : samples) {
        const std::vector<RatedPuzzle> rows = loadRatedList(sample.file, sample.stride);
        ASSERT_FALSE(rows.empty()) << sample.file;
        for (const RatedPuzzle& row : rows) {
            SCOPED_TRACE(row.puzzle);
            const Grid puzzle = gridFromText(row.puzzle);
            const StepByStepPath path = walkStepByStep(puzzle);
            ASSERT_EQ(path.status, rater::rateDone);
            rater::Rating rating;
            EXPECT_EQ(rater::ratePuzzle(puzzle.data(), &rating), rater::rateDone);
            EXPECT_EQ(rating.tenths, path.rating.tenths);
            EXPECT_STREQ(rating.technique, path.rating.technique);
            for (const int cap : caps) {
                SCOPED_TRACE(cap);
                expectCappedAsStepByStep(puzzle, path, cap);
            }
        }
    }
}

// Finders remember what they found nothing in on the last grid they saw, and skip what has
// not changed since. That memory must never change a result: the same puzzles rated in the
// opposite order (so after other grids) rate the same.
TEST(RatePath, RatingsDoNotDependOnWhatWasRatedBefore) {
    std::vector<RatedPuzzle> rows = loadRatedList("nonet_n60_s12.tsv", 7);
    for (const RatedPuzzle& row : loadRatedList("sudoku_exchange_sample.tsv", 61)) rows.push_back(row);
    ASSERT_GT(rows.size(), 100u);
    struct Result {
        int status, tenths;
        std::string technique;
    };
    auto rate = [](const RatedPuzzle& row) {
        const Grid puzzle = gridFromText(row.puzzle);
        rater::Rating rating;
        const int status = rater::ratePuzzle(puzzle.data(), &rating);
        return Result{status, rating.tenths, rating.technique};
    };
    std::vector<Result> forwards;
    for (const RatedPuzzle& row : rows) forwards.push_back(rate(row));
    for (size_t k = rows.size(); k-- > 0;) {
        SCOPED_TRACE(rows[k].puzzle);
        const Result backwards = rate(rows[k]);
        EXPECT_EQ(backwards.status, forwards[k].status);
        EXPECT_EQ(backwards.tenths, forwards[k].tenths);
        EXPECT_EQ(backwards.technique, forwards[k].technique);
    }
}

// Puzzles whose singles run into a contradiction or stop short: rating them must look for
// the solution (the counter confirms there is not exactly one), not trust the singles.
TEST(RatePath, APuzzleWithoutOneSolutionIsNotRatedWhateverTheSinglesDid) {
    const char* const puzzles[] = {
        // a valid puzzle (rated 1.2) with one wrong given added that breaks no rule
        "200800060900000013001500800840000001000030000100000089005004200720000005010006000",
        "000800060900000013001500800840000001006030000100000089005004200720000005010006000",
        "000800060900000013001500800840000001000030000100000089005004200720000005010006007",
        // the same puzzle without its last given: singles fill much of it, not all
        "000800060900000013001500800840000001000030000100000089005004200720000005010000000",
        // two givens that break the rules
        "110800060900000013001500800840000001000030000100000089005004200720000005010006000",
    };
    for (const char* text : puzzles) {
        SCOPED_TRACE(text);
        const Grid puzzle = gridFromText(text);
        ASSERT_NE(countSolutions(puzzle), 1);
        rater::Rating rating;
        EXPECT_EQ(rater::ratePuzzle(puzzle.data(), &rating), rater::rateNotUnique);
        for (const int cap : {0, 12, 64}) EXPECT_EQ(rater::ratePuzzleUpTo(puzzle.data(), cap, true, &rating), rater::rateNotUnique);
    }
}

}  // namespace
