// -p -, -r - and -e - as a program that converses with nonet sees them: it writes one line,
// reads that line's answer, and only then writes the next. Each answer must arrive while
// nonet waits for more input (standard output is a pipe, so nothing is flushed by the end of
// a line); every read has a time limit, so an answer held back fails instead of hanging.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/test_grids.h"
#include "support/nonet_session.h"

namespace {

using testgrids::fieldsOf;
using testgrids::onlySolutionFields;
using testgrids::uniquePuzzle;
using testgrids::validGrid;
using testgrids::withCells;

constexpr int readLimitMs = 10000;  // far above any answer here; reached only when one is missing

const std::string solved = fieldsOf(validGrid);
const std::string hardPuzzle = "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....";
const std::string twoSolutions = withCells(validGrid, {32, 35, 41, 44}, '0');
const std::string hiddenPairPuzzle = "640090300093500008008100000030060004000805000500040090000007100300001480002080035";
const std::string byteOrderMark = "\xEF\xBB\xBF";  // UTF-8's, as some editors begin a file
const std::string fullHouses = withCells(validGrid, {0, 1, 10}, '0');
const std::string fullHousesPath =
    "1.0 Hidden Single: r1c1=5, the last empty cell of column 1\n"
    "1.0 Hidden Single: r1c2=3, the last empty cell of row 1\n"
    "1.0 Hidden Single: r2c2=7, the last empty cell of block 1\n"
    "1.0|easy|Hidden Single\n";

// One line written and what must come back before the next is written.
struct Exchange {
    std::string line;     // without its line end
    std::string answer;   // the output lines, each with its line end
    std::string message;  // the line on standard error, "" when none
};

struct Conversation {
    const char* name;
    std::vector<std::string> args;
    std::vector<Exchange> exchanges;
    int status;
};

const Conversation conversations[] = {
    {"Solve",
     {"-p", "-"},
     {
         {uniquePuzzle, solved + "\n", ""},
         {twoSolutions, "\n", ""},
         {hardPuzzle, onlySolutionFields(hardPuzzle) + "\n", ""},
         {"12345", "\n", "Line 4: puzzle must have 81 characters"},
         {fieldsOf(uniquePuzzle) + "|" + solved, solved + "\n", ""},
         {uniquePuzzle + "\r", solved + "\n", ""},
     },
     1},
    {"SolveOnlyPuzzles", {"-p", "-"}, {{hardPuzzle, onlySolutionFields(hardPuzzle) + "\n", ""}, {uniquePuzzle, solved + "\n", ""}}, 0},
    {"Rate",
     {"-r", "-"},
     {
         {uniquePuzzle, "1.2|easy|Hidden Single\n", ""},
         {hiddenPairPuzzle, "3.4|hard|Hidden Pair\n", ""},
         {twoSolutions, "\n", ""},
         {withCells(uniquePuzzle, {4}, 'x'), "\n", "Line 4: character 5 is 'x', not 0-9 or '.'"},
         {fieldsOf(hiddenPairPuzzle) + "|" + solved, "3.4|hard|Hidden Pair\n", ""},
     },
     1},
    {"Explain",
     {"-e", "-"},
     {
         {fullHouses, fullHousesPath, ""},
         {twoSolutions, "\n", ""},
         {fieldsOf(fullHouses), fullHousesPath, ""},
     },
     0},
    // A byte-order mark is skipped at the very start of the input only; looking for one must
    // not hold up the answer to a first line shorter than the mark.
    {"ByteOrderMark",
     {"-r", "-"},
     {
         {byteOrderMark + uniquePuzzle, "1.2|easy|Hidden Single\n", ""},
         {byteOrderMark + uniquePuzzle, "\n", "Line 2: character 1 is byte 0xef, not 0-9 or '.'"},
     },
     1},
    {"EmptyFirstLine", {"-p", "-"}, {{"", "\n", "Line 1: puzzle must have 81 characters"}, {uniquePuzzle, solved + "\n", ""}}, 1},
};

void PrintTo(const Conversation& c, std::ostream* os) { *os << c.name; }

// The next `count` output lines of `session`, each with its line end; what came before a
// missing line, then "(no answer)".
std::string readOutLines(NonetSession* session, size_t count) {
    std::string text;
    for (size_t k = 0; k < count; ++k) {
        const std::optional<std::string> line = session->readOutLine(readLimitMs);
        if (!line) return text + "(no answer)";
        text += *line + "\n";
    }
    return text;
}

size_t lineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

class StreamSession : public ::testing::TestWithParam<Conversation> {};

TEST_P(StreamSession, EachLineIsAnsweredBeforeTheNextIsWritten) {
    const Conversation& c = GetParam();
    NonetSession nonet(c.args);
    ASSERT_TRUE(nonet.started());
    for (size_t k = 0; k < c.exchanges.size(); ++k) {
        const Exchange& e = c.exchanges[k];
        SCOPED_TRACE(testing::Message() << "input line " << k + 1);
        ASSERT_TRUE(nonet.write(e.line + "\n"));
        if (!e.message.empty()) {
            const std::optional<std::string> message = nonet.readErrLine(readLimitMs);
            ASSERT_TRUE(message.has_value()) << "no message on standard error";
            EXPECT_EQ(*message, e.message);
        }
        // Stop at the first missing answer: the nonet that held it back is killed on return.
        ASSERT_EQ(readOutLines(&nonet, lineCount(e.answer)), e.answer);
    }
    std::string rest;
    EXPECT_EQ(nonet.finish(readLimitMs, &rest), c.status);
    EXPECT_EQ(rest, "");
    EXPECT_EQ(nonet.readErrLine(readLimitMs), std::nullopt) << "a message no line asked for";
}

INSTANTIATE_TEST_SUITE_P(Streams, StreamSession, ::testing::ValuesIn(conversations),
                         [](const auto& p) { return std::string(p.param.name); });

// The same conversations with one thread answering (the default is one per core, and a
// thread of its own reading the input).
std::vector<Conversation> withOneThread() {
    std::vector<Conversation> oneThread(std::begin(conversations), std::end(conversations));
    for (Conversation& c : oneThread) c.args.insert(c.args.end(), {"-j", "1"});
    return oneThread;
}
INSTANTIATE_TEST_SUITE_P(OneThread, StreamSession, ::testing::ValuesIn(withOneThread()),
                         [](const auto& p) { return std::string(p.param.name); });

// A reader that took the end of what one read returned for the end of a line would answer
// the first piece on its own: the answer comes only once the line is whole.
TEST(StreamSessionPieces, ALineWrittenInPiecesIsAnsweredOnce) {
    for (const char* option : {"-p", "-r"}) {
        SCOPED_TRACE(option);
        NonetSession nonet({option, "-"});
        ASSERT_TRUE(nonet.started());
        const std::string expected = option == std::string("-p") ? solved : "1.2|easy|Hidden Single";
        ASSERT_TRUE(nonet.write(uniquePuzzle.substr(0, 40)));
        EXPECT_EQ(nonet.readOutLine(50), std::nullopt) << "answered before the line was whole";
        ASSERT_TRUE(nonet.write(uniquePuzzle.substr(40) + " and a comment"));
        EXPECT_EQ(nonet.readOutLine(50), std::nullopt) << "answered before the line ended";
        ASSERT_TRUE(nonet.write("\n"));
        ASSERT_EQ(nonet.readOutLine(readLimitMs), expected);
        // A last line without a line end is answered when the input ends.
        ASSERT_TRUE(nonet.write(uniquePuzzle));
        std::string rest;
        EXPECT_EQ(nonet.finish(readLimitMs, &rest), 0);
        EXPECT_EQ(rest, expected + "\n");
    }
}

}  // namespace
