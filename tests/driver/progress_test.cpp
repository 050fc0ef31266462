// The text of the progress line: puzzles made of the total, the rate, and the time left at
// that rate, rounded to the second.
#include <gtest/gtest.h>

#include <string>

#include "driver/driver.h"

namespace {

struct ProgressCase {
    int made, total;
    double elapsedSeconds;
    const char* expected;
};

const ProgressCase progressCases[] = {
    {50, 100, 5.0, "50/100 puzzles, 10/s, 0:05 left"},
    {1, 3, 0.0001, "1/3 puzzles, 10000/s, 0:00 left"},
    {3, 3, 1.0, "3/3 puzzles, 3/s, 0:00 left"},
    {7000, 1000000, 1.0, "7000/1000000 puzzles, 7000/s, 2:22 left"},
    {1, 100000, 0.5, "1/100000 puzzles, 2/s, 13:53:20 left"},
    {10, 20, 0.0, "10/20 puzzles, 0/s, 0:00 left"},  // no time measured yet: no estimate
};

TEST(FormatProgress, ShowsMadeRateAndTimeLeft) {
    for (const ProgressCase& c : progressCases) {
        SCOPED_TRACE(c.expected);
        char text[128];
        const int length = formatProgress(text, sizeof text, c.made, c.total, c.elapsedSeconds);
        EXPECT_EQ(std::string(text), c.expected);
        EXPECT_EQ(length, static_cast<int>(std::string(c.expected).size()));
    }
}

TEST(FormatProgress, ATooSmallBufferGetsACutText) {
    char text[8];
    EXPECT_EQ(formatProgress(text, sizeof text, 50, 100, 5.0), 7);
    EXPECT_EQ(std::string(text), "50/100 ");
}

}  // namespace
