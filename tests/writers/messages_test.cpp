// Where the messages of the real binary go in each output format. nonet's own format keeps
// them on standard output, where its callers have always read them; every other format's
// standard output is data (a PDF, JSON lines, SVG) that a message would corrupt, so there
// every message goes to standard error, wherever -f stands among the arguments, with the
// same exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_nonet.h"

namespace {

struct MessageCase {
    const char* name;
    std::vector<std::string> args;
    std::string message;
    int status;
};

const MessageCase messageCases[] = {
    {"count below one", {"-c", "0"}, "Count must be at least 1\n", 1},
    {"argument not known", {"-x"}, "Argument '-x' not known\n", 1},
    {"jobs below one", {"-j", "0"}, "Jobs must be at least 1\n", 1},
    {"level not known",
     {"-l", "hardest"},
     "Level must be easy, medium, hard, expert, extreme, MIN-MAX or MIN- (as 7.0-7.9)\n",
     1},
    {"symmetry not known",
     {"-y", "spiral"},
     "Symmetry must be none, rotate180, rotate90, mirror, flip or diagonal\n",
     1},
    {"puzzle argument too short", {"-p", "12345"}, "Puzzle must have 81 characters\n", 1},
    {"rate argument too short", {"-r", "12345"}, "Puzzle must have 81 characters\n", 1},
    {"no puzzle for a count", {"-s", "1", "-n", "70"}, "No puzzle found for -n 70 -g 0\n", 2},
    {"no puzzle for a level and a count",
     {"-s", "1", "-l", "hard", "-n", "70"},
     "No puzzle found for -l hard -n 70\n",
     2},
};

// The formats whose standard output is data alone.
const char* const dataFormats[] = {"81", "grid", "json", "svg", "pdf", "pdf-letter", "JSON"};

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(Messages, GoToStandardErrorInEveryFormatButTheDefault) {
    for (const MessageCase& c : messageCases) {
        for (const char* format : dataFormats) {
            for (const bool formatFirst : {true, false}) {
                const std::vector<std::string> formatOption = {"-f", format};
                const std::vector<std::string> args =
                    formatFirst ? joined(formatOption, c.args) : joined(c.args, formatOption);
                SCOPED_TRACE(std::string(c.name) + ", -f " + format + (formatFirst ? " first" : " last"));
                const RunResult run = runNonet(args);
                EXPECT_EQ(run.out, "");
                EXPECT_EQ(run.err, c.message);
                EXPECT_EQ(run.status, c.status);
            }
        }
        SCOPED_TRACE(std::string(c.name) + ", the default format");
        const RunResult run = runNonet(c.args);
        EXPECT_EQ(run.out, c.message);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, c.status);
    }
}

// The format that counts is the one the run would use: the last -f that names a format, read
// the way the options are read (a value is never an option, an argument that names none is
// no value), up to -h, which answers where it stands.
TEST(Messages, FollowTheFormatTheRunWouldUse) {
    const std::string count = "Count must be at least 1\n";
    const std::string usage = "Usage: -c count\n";
    struct Case {
        std::vector<std::string> args;
        std::string out, err;
    };
    const Case cases[] = {
        {{"-f", "pdf", "-c"}, "", usage},
        {{"-f", "json", "-c", "0", "-f", "fields"}, count, ""},
        {{"-f", "fields", "-c", "0", "-f", "svg"}, "", count},
        {{"-c", "0", "-f", "81", "-f", "csv"}, "", count},
        {{"-x", "-f", "pdf"}, "", "Argument '-x' not known\n"},
        {{"-c", "-f", "-f", "json"}, "", count},                    // -c takes "-f" as its value: 0
        {{"-s", "-f", "json"}, "Argument 'json' not known\n", ""},  // -s takes "-f" as its value
        {{"-f", "svg", "-x", "-h"}, "", "Argument '-x' not known\n"},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& a : c.args) name += a + " ";
        SCOPED_TRACE(name);
        const RunResult run = runNonet(c.args);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.status, 1);
    }
}

}  // namespace
