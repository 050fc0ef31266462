// -j N: the stream modes answered by N threads write exactly what one thread writes (both
// streams, byte for byte, and the exit status), over inputs long enough to wrap the ring of
// chunks many times, with bad lines among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/puzzle_lists.h"
#include "support/run_nonet.h"

namespace {

// top1465 whole (23 chunks of 64 lines), every 97th line followed by a bad one, every 50th
// written in nonet's own format, every 61st with a comment and a CR.
std::string longInput() {
    std::string input;
    size_t k = 0;
    for (const std::string& puzzle : loadPuzzleList("top1465.txt")) {
        ++k;
        if (k % 50 == 0) {
            for (size_t cell = 0; cell < 81; ++cell) {
                if (cell > 0) input += ':';
                if (puzzle[cell] != '0') input += puzzle[cell];
            }
        } else {
            input += puzzle;
        }
        if (k % 61 == 0) input += " a comment\r";
        input += '\n';
        if (k % 97 == 0) input += k % 2 == 0 ? "short line\n" : puzzle.substr(0, 40) + "x" + puzzle.substr(41) + "\n";
    }
    return input;
}

TEST(ParallelStream, SolvingWithManyThreadsWritesWhatOneThreadWrites) {
    const std::string input = longInput();
    const RunResult one = runNonetWithInput({"-p", "-", "-j", "1"}, input);
    ASSERT_EQ(one.status, 1);
    ASSERT_NE(one.err, "");
    for (const char* jobs : {"2", "3", "8", "100000"}) {
        SCOPED_TRACE(testing::Message() << "-j " << jobs);
        const RunResult many = runNonetWithInput({"-p", "-", "-j", jobs}, input);
        EXPECT_EQ(many.out, one.out);
        EXPECT_EQ(many.err, one.err);
        EXPECT_EQ(many.status, one.status);
    }
}

TEST(ParallelStream, RatingWithManyThreadsWritesWhatOneThreadWrites) {
    std::string input;
    for (const std::string& puzzle : loadPuzzleList("top1465.txt", 7)) input += puzzle + "\n";
    input += "\xEF\xBB\xBF not a puzzle\n";
    const RunResult one = runNonetWithInput({"-r", "-", "-j", "1"}, input);
    const RunResult many = runNonetWithInput({"-r", "-", "-j", "3"}, input);
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(many.err, one.err);
    EXPECT_EQ(many.status, one.status);
}

struct JobsCase {
    std::vector<std::string> args;
    std::string out;
    int status;
};

TEST(ParallelStream, JobsIsReadLikeTheOtherCounts) {
    const JobsCase cases[] = {
        {{"-p", "-", "-j", "0"}, "Jobs must be at least 1\n", 1},
        {{"-r", "-", "-j", "x"}, "Jobs must be at least 1\n", 1},
        {{"-p", "-", "-j"}, "Usage: -j jobs\n", 1},
        {{"-J", "2", "-r", "-"}, "", 0},  // either case, before the mode too; empty input
    };
    for (const JobsCase& c : cases) {
        SCOPED_TRACE(c.args.back());
        const RunResult run = runNonetWithInput(c.args, "");
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.status, c.status);
    }
}

}  // namespace
