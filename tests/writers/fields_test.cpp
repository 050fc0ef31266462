// nonet's own format: the rating line as -r prints it, for ratings the command line reaches
// only with puzzles that take long to rate: lower bounds (the work limit reached) and
// ratings of 10.0 or more.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "nonet.h"
#include "writers/fields.h"

namespace {

struct RatingLineCase {
    int tenths;
    const char* technique;
    bool bounded;
    const char* line;
};

const RatingLineCase ratingLineCases[] = {
    {12, "Hidden Single", false, "1.2|easy|Hidden Single"},
    {0, "", false, "0.0|easy|"},  // a complete grid: no step
    {72, "Forcing Chain", true, "7.2+|extreme|Forcing Chain"},
    {100, "Nested Forcing Chain", false, "10.0|extreme|Nested Forcing Chain"},  // the first with three digits
    {105, "Nested Forcing Chain", false, "10.5|extreme|Nested Forcing Chain"},
    {114, "Nested Forcing Chain", true, "11.4+|extreme|Nested Forcing Chain"},
    // Ratings on either side of the level boundaries.
    {15, "Hidden Single", false, "1.5|medium|Hidden Single"},
    {23, "Naked Single", false, "2.3|medium|Naked Single"},
    {25, "Direct Hidden Triplet", false, "2.5|hard|Direct Hidden Triplet"},
    {44, "XYZ-Wing", true, "4.4+|hard|XYZ-Wing"},
    {45, "Unique Rectangle", false, "4.5|expert|Unique Rectangle"},
    {62, "Aligned Pair Exclusion", false, "6.2|expert|Aligned Pair Exclusion"},
    {65, "Bidirectional Cycle", false, "6.5|extreme|Bidirectional Cycle"},
};

TEST(RatingLine, WritesRatingBoundLevelAndTechnique) {
    for (const RatingLineCase& c : ratingLineCases) {
        SCOPED_TRACE(c.line);
        nonet_rating rating{};
        rating.rating = c.tenths;
        std::strncpy(rating.technique_name, c.technique, sizeof rating.technique_name - 1);
        rating.bounded = c.bounded;
        rating.level = nonet_level_of(c.tenths);
        writers::Output line;
        writers::appendRatingLine(rating, &line);
        EXPECT_EQ(line, c.line);
    }
}

}  // namespace
