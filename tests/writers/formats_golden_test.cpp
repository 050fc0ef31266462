// The text formats' bytes are what scripts and people keep: data/golden/formats.tsv pins the
// exact output, standard error and exit status of -f 81, grid, json and svg in every mode
// (made by data/golden/make_formats_golden.sh). And the formats carry the same puzzles as
// nonet's own format on the same run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/golden_escapes.h"
#include "support/run_nonet.h"
#include "writers/output_checks.h"

namespace {

using outputchecks::dataFile;
using outputchecks::fieldsOf;
using outputchecks::lines;
using outputchecks::words;

struct GoldenRun {
    std::string arguments, input;  // input: a file of data/golden/, or "-" for none
    int status = -1;
    std::string out, err;
};

std::vector<GoldenRun> readGoldenRuns() {
    std::vector<GoldenRun> runs;
    for (const std::string& row : lines(dataFile("golden/formats.tsv"))) {
        if (row.empty() || row[0] == '#') continue;
        std::vector<std::string> columns;
        size_t start = 0;
        for (size_t tab; (tab = row.find('\t', start)) != std::string::npos; start = tab + 1)
            columns.push_back(row.substr(start, tab - start));
        columns.push_back(row.substr(start));
        if (columns.size() != 5) {
            ADD_FAILURE() << "malformed row: " << row;
            continue;
        }
        runs.push_back({columns[0], columns[1], std::stoi(columns[2]), unescapeGolden(columns[3]),
                        unescapeGolden(columns[4])});
    }
    return runs;
}

TEST(FormatsGolden, EveryTextFormatGivesThePinnedBytesInEveryMode) {
    const std::vector<GoldenRun> runs = readGoldenRuns();
    ASSERT_EQ(runs.size(), 48u) << "data/golden/formats.tsv is missing or cut short";
    for (const GoldenRun& golden : runs) {
        SCOPED_TRACE("nonet " + golden.arguments + (golden.input == "-" ? "" : " < " + golden.input));
        const std::string input = golden.input == "-" ? "" : dataFile("golden/" + golden.input);
        const RunResult run = runNonetWithInput(words(golden.arguments), input);
        EXPECT_EQ(run.out, golden.out);
        EXPECT_EQ(run.err, golden.err);
        EXPECT_EQ(run.status, golden.status);
    }
}

// The puzzle and solution of each line of nonet's own generate output.
struct Made {
    std::string puzzle, solution;  // fields
};

std::vector<Made> madeByDefault(const std::vector<std::string>& args) {
    std::vector<Made> made;
    for (const std::string& line : lines(runNonet(args).out)) {
        const size_t bar = line.find('|');
        made.push_back({line.substr(0, bar), line.substr(bar + 1)});
    }
    return made;
}

// -f 81 and -f grid: the same puzzles as the default format, seed for seed.
TEST(FormatsGolden, EightyOneAndGridCarryTheDefaultFormatsPuzzles) {
    const std::vector<std::string> run = {"-s", "5", "-c", "20"};
    const std::vector<Made> expected = madeByDefault(run);
    ASSERT_EQ(expected.size(), 20u);

    std::vector<std::string> args = run;
    args.insert(args.end(), {"-f", "81"});
    const std::vector<std::string> line81 = lines(runNonet(args).out);
    ASSERT_EQ(line81.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("puzzle " + std::to_string(k + 1));
        ASSERT_EQ(line81[k].size(), 163u);
        EXPECT_EQ(line81[k][81], '|');
        EXPECT_EQ(fieldsOf(line81[k].substr(0, 81)), expected[k].puzzle);
        EXPECT_EQ(fieldsOf(line81[k].substr(82)), expected[k].solution);
    }

    // A grid's rows, read back: its digits and '.' without the separators.
    args = run;
    args.insert(args.end(), {"-f", "grid"});
    std::vector<std::string> grids(1);
    for (const std::string& line : lines(runNonet(args).out)) {
        if (line.empty()) {
            grids.emplace_back();
            continue;
        }
        if (line[0] == '-') continue;
        for (char c : line)
            if (c != ' ' && c != '|') grids.back() += c;
    }
    ASSERT_EQ(grids.size(), 2 * expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("puzzle " + std::to_string(k + 1));
        EXPECT_EQ(fieldsOf(grids[2 * k]), expected[k].puzzle);
        EXPECT_EQ(fieldsOf(grids[2 * k + 1]), expected[k].solution);
    }
}

// -j: worker threads answer the lines, the main thread writes them in order; every format
// writes the bytes of one thread (the pdf's pages too), over more lines than one chunk holds.
TEST(FormatsGolden, StreamsWithSeveralThreadsWriteTheBytesOfOne) {
    const std::string puzzles = runNonet({"-s", "1", "-c", "150", "-f", "81"}).out;
    for (const char* format : {"81", "grid", "json", "svg", "pdf"}) {
        for (const char* action : {"-p", "-e"}) {
            SCOPED_TRACE(std::string(format) + " " + action);
            const RunResult one = runNonetWithInput({action, "-", "-f", format, "-j", "1"}, puzzles);
            const RunResult two = runNonetWithInput({action, "-", "-f", format, "-j", "2"}, puzzles);
            EXPECT_GT(one.out.size(), 150u * 81);
            EXPECT_EQ(two.out, one.out);
            EXPECT_EQ(two.status, 0);
        }
    }
}

}  // namespace
