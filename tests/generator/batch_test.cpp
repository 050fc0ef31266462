// Many puzzles in one run (-c COUNT): each line is the puzzle a fresh run would make, with
// the random sequence running on from one puzzle to the next, so the lines of a shorter
// run start every longer one. Through the real binary, every line checked with the
// independent counter; the bound on grids in process, with small limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "puzzle_checks.h"
#include "support/run_nonet.h"

namespace {

std::vector<std::string> batchArguments(int seed, const GenerateTarget& target, int count) {
    std::vector<std::string> args = generateArguments(seed, target, true);
    args.push_back("-c");
    args.push_back(std::to_string(count));
    return args;
}

// The lines of `out`, each of which must end with "\n"; a last line without one is a fault.
std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(out.substr(start, end - start));
    EXPECT_EQ(start, out.size()) << "output does not end with a line end";
    return lines;
}

// Each line must be what a single run with `target` may print: a sound puzzle that meets it.
void expectSoundLines(const std::vector<std::string>& lines, const GenerateTarget& target) {
    for (size_t k = 0; k < lines.size(); ++k) {
        RunResult asSingle;
        asSingle.out = lines[k];
        asSingle.status = 0;
        EXPECT_EQ(problemWithRun(asSingle, target), "") << "line " << k + 1;
    }
}

const GenerateTarget batchTargets[] = {{320, 0}, {30, 0}, {55, 0}, {400, 0}, {320, 10}};

TEST(GenerateBatch, CountOneIsTheSingleRunWithALineEnd) {
    for (const GenerateTarget& target : batchTargets) {
        for (int seed : {1, 7}) {
            SCOPED_TRACE(testing::Message() << "-s " << seed << " -n " << target.numberToHide << " -g "
                                            << target.numberOfGuesses);
            const RunResult single = runNonet(generateArguments(seed, target, true));
            const RunResult batch = runNonet(batchArguments(seed, target, 1));
            EXPECT_EQ(batch.out, single.out + "\n");
            EXPECT_EQ(batch.status, 0);
            EXPECT_EQ(batch.err, "");
        }
    }
}

TEST(GenerateBatch, ALongerRunStartsWithTheLinesOfAShorterOne) {
    const GenerateTarget target;
    const RunResult one = runNonet(batchArguments(3, target, 1));
    const RunResult two = runNonet(batchArguments(3, target, 2));
    const RunResult three = runNonet(batchArguments(3, target, 3));
    const RunResult five = runNonet(batchArguments(3, target, 5));
    ASSERT_EQ(linesOf(three.out).size(), 3u);
    ASSERT_EQ(linesOf(five.out).size(), 5u);
    EXPECT_EQ(three.out.substr(0, one.out.size()), one.out);
    EXPECT_EQ(five.out.substr(0, two.out.size()), two.out);
    EXPECT_EQ(five.out.substr(0, three.out.size()), three.out);
}

TEST(GenerateBatch, TheSameSeedGivesTheSameLinesAndTheLinesDiffer) {
    for (const GenerateTarget& target : batchTargets) {
        SCOPED_TRACE(testing::Message() << "-n " << target.numberToHide << " -g " << target.numberOfGuesses);
        const RunResult first = runNonet(batchArguments(11, target, 4));
        EXPECT_EQ(runNonet(batchArguments(11, target, 4)).out, first.out);
        const std::vector<std::string> lines = linesOf(first.out);
        ASSERT_EQ(lines.size(), 4u);
        for (size_t k = 1; k < lines.size(); ++k) EXPECT_NE(lines[k], lines[k - 1]) << "line " << k + 1;
    }
}

TEST(GenerateBatch, EveryLineIsASoundPuzzleThatMeetsTheTarget) {
    for (const GenerateTarget& target : batchTargets) {
        SCOPED_TRACE(testing::Message() << "-n " << target.numberToHide << " -g " << target.numberOfGuesses);
        const RunResult run = runNonet(batchArguments(5, target, 25));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");  // standard error is a pipe here: no progress line
        const std::vector<std::string> lines = linesOf(run.out);
        EXPECT_EQ(lines.size(), 25u);
        expectSoundLines(lines, target);
    }
}

// A -c run's standard output holds lines of data only: its no-puzzle message goes to
// standard error.
TEST(GenerateBatch, ACountNoPuzzleHasWritesItsMessageToStandardError) {
    const RunResult run = runNonet({"-n", "70", "-c", "3"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "No puzzle found for -n 70 -g 0\n");
    EXPECT_EQ(run.status, 2);
}

// What a batch prints with small limits, in process: status, standard output, standard error.
struct BatchRun {
    int status;
    std::string out, err;
};

BatchRun runBatchInProcess(int seed, int count, GenerateLimits limits) {
    const std::string seedText = std::to_string(seed), countText = std::to_string(count);
    const char* const argv[] = {"nonet", "-s", seedText.c_str(), "-c", countText.c_str()};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    BatchRun run;
    run.status = runNonet(5, argv, limits);
    run.out = testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    return run;
}

constexpr GenerateLimits oneAttempt = {1, 1};  // one attempt on one grid

// The bound on grids ends a run whose target no puzzle meets; once a batch has made a
// puzzle its target is met, and a later puzzle that needs more grids than the bound is made
// all the same instead of ending the run (a -n 60 batch lost 3,038 puzzles and 7 minutes
// to one such puzzle). Puzzles made within the bound are the lines the real limits give
// (the same random values are drawn).
TEST(GenerateBatch, ALaterPuzzleBeyondTheBoundIsStillMade) {
    constexpr int seed = 4;  // with one attempt, puzzles 1 and 2 come from their first attempt, puzzle 3 does not
    const BatchRun run = runBatchInProcess(seed, 10, oneAttempt);
    EXPECT_EQ(run.status, exitOk);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 10u);
    expectSoundLines(lines, GenerateTarget{});
    const std::string firstTwo = runNonet(batchArguments(seed, GenerateTarget{}, 2)).out;
    EXPECT_EQ(run.out.substr(0, firstTwo.size()), firstTwo);
    EXPECT_NE(run.out.substr(0, firstTwo.size() + lines[2].size() + 1),
              runNonet(batchArguments(seed, GenerateTarget{}, 3)).out)
        << "puzzle 3 came from its first attempt: pick a seed whose puzzle 3 needs more";
}

// The same through the binary with the real limits: a branching minimum of 50 is met by
// few thinnings, and puzzle 4 of seed 3 needs more than 50 complete grids (the run used to
// end there, after 3 lines, with the no-puzzle message on standard output).
TEST(GenerateBatch, ARareTargetMetBeforeIsMetAgain) {
    const GenerateTarget target{320, 50};
    const RunResult run = runNonet(batchArguments(3, target, 5));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 5u);
    expectSoundLines(lines, target);
}

// The bound still holds for a batch's first puzzle: a target never met ends the run, with
// nothing on standard output and the message on standard error.
TEST(GenerateBatch, AFirstPuzzleBeyondTheBoundEndsTheRun) {
    constexpr int seed = 10;  // its first puzzle needs more than one attempt
    const BatchRun run = runBatchInProcess(seed, 10, oneAttempt);
    EXPECT_EQ(run.status, exitNoPuzzle);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "No puzzle found for -n 320 -g 0\n");
}

}  // namespace

// The progress line goes to standard error only when it is a terminal: drawn from the first
// puzzle on, each drawing a carriage return, the text and an erase to the end of the line,
// and erased at the end; standard output carries exactly the lines it carries without it.
TEST(GenerateBatchProgress, DrawnAndClearedOnATerminal) {
    const RunResult onTerminal = runNonetOnTerminal({"-s", "2", "-c", "3"});
    EXPECT_EQ(onTerminal.status, 0);
    EXPECT_EQ(onTerminal.out, runNonet({"-s", "2", "-c", "3"}).out);
    EXPECT_EQ(onTerminal.err.rfind("\r1/3 puzzles, ", 0), 0u) << onTerminal.err;
    EXPECT_NE(onTerminal.err.find(" left\033[K"), std::string::npos) << onTerminal.err;
    const std::string erase = "\r\033[K";
    ASSERT_GE(onTerminal.err.size(), erase.size());
    EXPECT_EQ(onTerminal.err.substr(onTerminal.err.size() - erase.size()), erase) << "not cleared at the end";
}

TEST(GenerateBatchProgress, NothingForOnePuzzleOrWithoutATerminal) {
    EXPECT_EQ(runNonetOnTerminal({"-s", "2", "-c", "1"}).err, "");
    EXPECT_EQ(runNonetOnTerminal({"-s", "2"}).err, "");
    EXPECT_EQ(runNonet({"-s", "2", "-c", "3"}).err, "");  // a pipe
}

