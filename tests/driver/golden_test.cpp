// Generate mode's output for a seed is what users keep: the same seed and options must give
// the same bytes in every later version. data/golden/generate.tsv pins the exact output and
// exit status of 300 runs (seeds 1..50 at six targets), data/golden/batch.tsv every line of
// nine -c 60 runs (seeds 1..3 at three targets); data/golden/levels.tsv does the same for -l and -y,
// data/golden/practice.tsv for -t;
// data/README.md says how they were made.
// A puzzle's rating is kept too: data/golden/rate_output.txt pins what `nonet -r -` prints
// for the lines of rate_input.txt (puzzles of every level, bad lines, no unique solution).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/golden_escapes.h"
#include "support/project_paths.h"
#include "support/run_nonet.h"

namespace {

struct GoldenRun {
    std::string arguments;  // as written in the file, words separated by spaces
    int status = -1;
    std::string out;
};

std::vector<GoldenRun> readGoldenRuns(const std::string& path) {
    std::vector<GoldenRun> runs;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t firstTab = line.find('\t');
        const size_t secondTab = line.find('\t', firstTab + 1);
        if (secondTab == std::string::npos) {
            ADD_FAILURE() << "malformed row: " << line;
            continue;
        }
        GoldenRun run;
        run.arguments = line.substr(0, firstTab);
        run.status = std::stoi(line.substr(firstTab + 1, secondTab - firstTab - 1));
        run.out = unescapeGolden(line.substr(secondTab + 1));
        runs.push_back(run);
    }
    return runs;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> list;
    std::istringstream in(text);
    for (std::string word; in >> word;) list.push_back(word);
    return list;
}

TEST(GoldenOutput, GenerateModeGivesThePinnedBytesForEverySeedAndTarget) {
    const std::vector<GoldenRun> runs = readGoldenRuns(dataPath("golden/generate.tsv"));
    ASSERT_EQ(runs.size(), 300u) << "data/golden/generate.tsv is missing or cut short";
    for (const GoldenRun& golden : runs) {
        const RunResult run = runNonet(words(golden.arguments));
        // The first difference names its run; the others would only repeat the news.
        ASSERT_EQ(run.out, golden.out) << "nonet " << golden.arguments << ": output differs";
        ASSERT_EQ(run.status, golden.status) << "nonet " << golden.arguments << ": exit status differs";
        ASSERT_EQ(run.err, "") << "nonet " << golden.arguments;
    }
}

// One -c run of data/golden/batch.tsv: its arguments, exit status and output lines.
struct GoldenBatch {
    std::string arguments;
    int status = -1;
    std::vector<std::string> lines;  // without their line ends
};

// Rows are "arguments, status, line number, line"; a run's rows follow one another, its
// lines numbered from 1 in order.
std::vector<GoldenBatch> readGoldenBatches(const std::string& path) {
    std::vector<GoldenBatch> batches;
    std::ifstream in(path);
    for (std::string row; std::getline(in, row);) {
        if (row.empty() || row[0] == '#') continue;
        std::vector<std::string> columns;
        std::istringstream fields(row);
        for (std::string field; std::getline(fields, field, '\t');) columns.push_back(field);
        if (columns.size() != 4) {
            ADD_FAILURE() << "malformed row: " << row;
            continue;
        }
        if (batches.empty() || batches.back().arguments != columns[0]) {
            batches.push_back(GoldenBatch{columns[0], std::stoi(columns[1]), {}});
        }
        GoldenBatch& batch = batches.back();
        EXPECT_EQ(std::stoul(columns[2]), batch.lines.size() + 1) << "rows out of order: " << row;
        batch.lines.push_back(columns[3]);
    }
    return batches;
}

// The lines of `out`, each of which ended with a line end; text after the last one is
// returned as one more line, so that a missing line end shows as a difference.
std::vector<std::string> outputLines(const std::string& out) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(out.substr(start, end - start));
    if (start < out.size()) lines.push_back(out.substr(start) + " (no line end)");
    return lines;
}

// A batch's later lines depend on everything before them (the random sequence runs on from
// one puzzle to the next, limits hold per puzzle): the lines far into a run are compared
// with lines made once, not with the same build's own output.
TEST(GoldenOutput, BatchesGiveThePinnedLinesForEverySeedAndTarget) {
    const std::vector<GoldenBatch> batches = readGoldenBatches(dataPath("golden/batch.tsv"));
    ASSERT_EQ(batches.size(), 9u) << "data/golden/batch.tsv is missing or cut short";
    for (const GoldenBatch& golden : batches) {
        SCOPED_TRACE("nonet " + golden.arguments);
        const RunResult run = runNonet(words(golden.arguments));
        const std::vector<std::string> lines = outputLines(run.out);
        const size_t common = std::min(lines.size(), golden.lines.size());
        // The first difference is the news; the lines after it would only repeat it.
        size_t k = 0;
        while (k < common && lines[k] == golden.lines[k]) ++k;
        if (k < common || lines.size() != golden.lines.size()) {
            FAIL() << "line " << k + 1 << " differs\n  expected: "
                   << (k < golden.lines.size() ? golden.lines[k] : "(no more lines)") << "\n  got:      "
                   << (k < lines.size() ? lines[k] : "(no more lines)");
        }
        ASSERT_EQ(run.status, golden.status) << "exit status differs";
        ASSERT_EQ(run.err, "");
    }
}

// -l and -y: lines users keep too (data/golden/levels.tsv, made by make_levels_golden.sh).
TEST(GoldenOutput, LevelAndSymmetryRunsGiveThePinnedBytes) {
    const std::vector<GoldenRun> runs = readGoldenRuns(dataPath("golden/levels.tsv"));
    ASSERT_EQ(runs.size(), 54u) << "data/golden/levels.tsv is missing or cut short";
    for (const GoldenRun& golden : runs) {
        const RunResult run = runNonet(words(golden.arguments));
        ASSERT_EQ(run.out, golden.out) << "nonet " << golden.arguments << ": output differs";
        ASSERT_EQ(run.status, golden.status) << "nonet " << golden.arguments << ": exit status differs";
        ASSERT_EQ(run.err, "") << "nonet " << golden.arguments;
    }
}

// -t: puzzles made to order are kept too (data/golden/practice.tsv, made by
// make_practice_golden.sh): every way they are made, with -l, -n, -y and -f.
TEST(GoldenOutput, PracticeRunsGiveThePinnedBytes) {
    const std::vector<GoldenRun> runs = readGoldenRuns(dataPath("golden/practice.tsv"));
    ASSERT_EQ(runs.size(), 22u) << "data/golden/practice.tsv is missing or cut short";
    for (const GoldenRun& golden : runs) {
        const RunResult run = runNonet(words(golden.arguments));
        ASSERT_EQ(run.out, golden.out) << "nonet " << golden.arguments << ": output differs";
        ASSERT_EQ(run.status, golden.status) << "nonet " << golden.arguments << ": exit status differs";
        ASSERT_EQ(run.err, "") << "nonet " << golden.arguments;
    }
}

// The whole file as bytes; empty when it is missing.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// -r - and -e - over the same input, with one thread and with several: the step lines of -e
// are what a hint shows (the block and the line of a pointing step named the wrong way round
// would pass every other test).
TEST(GoldenOutput, RateAndExplainStreamsGiveThePinnedLinesAndMessages) {
    const std::string folder = dataPath("golden/");
    const std::string input = fileBytes(folder + "rate_input.txt");
    ASSERT_FALSE(input.empty()) << "data/golden/rate_input.txt is missing";
    for (const char* option : {"-r", "-e"}) {
        const std::string expected = fileBytes(folder + (option == std::string("-r") ? "rate" : "explain") + "_output.txt");
        ASSERT_FALSE(expected.empty()) << "data/golden/ lacks the output of " << option << " -";
        for (const char* jobs : {"1", "3"}) {
            SCOPED_TRACE(testing::Message() << option << " - -j " << jobs);
            const RunResult run = runNonetWithInput({option, "-", "-j", jobs}, input);
            EXPECT_EQ(run.out, expected);
            EXPECT_EQ(run.err, fileBytes(folder + "rate_errors.txt"));
            EXPECT_EQ(run.status, 1) << "the input holds bad lines";
        }
    }
}

}  // namespace
