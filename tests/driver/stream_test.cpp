// Solve mode over standard input (-p -): one answer line per input line, in order; the
// messages for lines that are no puzzle on standard error; the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/test_grids.h"
#include "support/run_nonet.h"

namespace {

using testgrids::fieldsOf;
using testgrids::onlySolutionFields;
using testgrids::uniquePuzzle;
using testgrids::validGrid;
using testgrids::withCells;

const std::string solved = fieldsOf(validGrid);  // the answer to uniquePuzzle
const std::string hardPuzzle = "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....";
const std::string twoSolutions = withCells(validGrid, {32, 35, 41, 44}, '.');

// One input line and what nonet must make of it.
struct StreamLine {
    std::string text;    // the line without its line end
    std::string answer;  // the output line without its line end
    std::string message; // the message on standard error, "" for a puzzle
};

// Lines chosen to cover every way a line is read. The message names the line's number,
// which is its place in this table counted from 1.
std::vector<StreamLine> mixedLines() {
    const std::string longTail(200000, 'x');  // longer than any input buffer
    return {
        {uniquePuzzle, solved, ""},
        {hardPuzzle, onlySolutionFields(hardPuzzle), ""},
        {twoSolutions, "", ""},
        {withCells(uniquePuzzle, {2}, '3'), "", ""},  // a repeated given
        {testgrids::cellZeroBlocked, "", ""},         // no solution
        {std::string(81, '.'), "", ""},               // the empty board: very many solutions
        {"", "", "Line 7: puzzle must have 81 characters\n"},
        {uniquePuzzle.substr(0, 80), "", "Line 8: puzzle must have 81 characters\n"},
        {withCells(uniquePuzzle, {9}, 'x'), "", "Line 9: character 10 is 'x', not 0-9 or '.'\n"},
        {withCells(uniquePuzzle, {80}, '\t'), "", "Line 10: character 81 is byte 0x09, not 0-9 or '.'\n"},
        {uniquePuzzle + longTail, solved, ""},  // the rest of a long line is skipped
        {longTail, "", "Line 12: character 1 is 'x', not 0-9 or '.'\n"},
        {uniquePuzzle + " rating 3.4", solved, ""},
        {uniquePuzzle + "\r", solved, ""},  // a CR LF line end
        {"\r", "", "Line 15: puzzle must have 81 characters\n"},
        {withCells(uniquePuzzle, {2, 3}, '.'), solved, ""},  // '.' and '0' mixed
        // Lines of nonet's own output: the puzzle's fields, alone or followed by the solution.
        {fieldsOf(uniquePuzzle), solved, ""},
        {fieldsOf(uniquePuzzle) + "|" + solved, solved, ""},
        {fieldsOf(uniquePuzzle) + "\r", solved, ""},
        {fieldsOf(withCells(validGrid, {32, 35, 41, 44}, '0')), "", ""},  // two solutions
        {fieldsOf(uniquePuzzle) + ":", "", "Line 21: character 2 is ':', not 0-9 or '.'\n"},  // 82 fields
        {fieldsOf(uniquePuzzle).substr(2), "", "Line 22: character 2 is ':', not 0-9 or '.'\n"},  // 80 fields
        {"55" + fieldsOf(uniquePuzzle).substr(1), "", "Line 23: character 3 is ':', not 0-9 or '.'\n"},  // a field "55"
        {fieldsOf(uniquePuzzle) + " rating 1.2", solved, ""},  // a comment after a space or a tab
        {fieldsOf(uniquePuzzle) + "\t1.2", solved, ""},
        {fieldsOf(uniquePuzzle) + "x", "", "Line 26: character 2 is ':', not 0-9 or '.'\n"},
        // The longest own-format puzzle (every cell given, 161 characters): what follows it is
        // still read, so that an 82nd field is refused and a solution after '|' is not.
        {fieldsOf(validGrid) + "|" + solved, solved, ""},
        {fieldsOf(validGrid) + ":", "", "Line 28: character 2 is ':', not 0-9 or '.'\n"},
        {fieldsOf(validGrid) + "x", "", "Line 29: character 2 is ':', not 0-9 or '.'\n"},
    };
}

struct Expected {
    std::string input, out, err;
};

Expected assemble(const std::vector<StreamLine>& lines, bool finalLineEnd) {
    Expected e;
    for (const StreamLine& line : lines) {
        e.input += line.text + "\n";
        e.out += line.answer + "\n";
        e.err += line.message;
    }
    if (!finalLineEnd) e.input.pop_back();
    return e;
}

TEST(SolveStream, AnswersEveryLineInOrderAndReportsTheLinesThatAreNoPuzzle) {
    for (const bool finalLineEnd : {true, false}) {
        SCOPED_TRACE(finalLineEnd ? "last line ended" : "last line without a line end");
        const Expected e = assemble(mixedLines(), finalLineEnd);
        const RunResult r = runNonetWithInput({"-p", "-"}, e.input);
        EXPECT_EQ(r.out, e.out);
        EXPECT_EQ(r.err, e.err);
        EXPECT_EQ(r.status, 1);
    }
}

TEST(SolveStream, OnlyPuzzlesGiveStatusZero) {
    const std::vector<StreamLine> lines = {
        {uniquePuzzle, solved, ""}, {twoSolutions, "", ""}, {hardPuzzle, onlySolutionFields(hardPuzzle), ""}};
    const Expected e = assemble(lines, false);
    const RunResult r = runNonetWithInput({"-p", "-"}, e.input);
    EXPECT_EQ(r.out, e.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

struct EdgeCase {
    const char* name;
    std::vector<std::string> args;
    std::string input, out, err;
    int status;
};

const std::string byteOrderMark = "\xEF\xBB\xBF";  // UTF-8's, as some editors begin a file

const EdgeCase edgeCases[] = {
    {"EmptyInput", {"-p", "-"}, "", "", "", 0},
    {"OneLineEnd", {"-p", "-"}, "\n", "\n", "Line 1: puzzle must have 81 characters\n", 1},
    {"NoFinalLineEnd", {"-p", "-"}, uniquePuzzle, solved + "\n", "", 0},
    {"CountHasNoEffect", {"-c", "3", "-p", "-"}, uniquePuzzle + "\n", solved + "\n", "", 0},
    {"LastPuzzleCounts", {"-p", "-", "-p", uniquePuzzle}, "ignored\n", solved, "", 0},
    {"DashAfterPuzzle", {"-p", validGrid, "-p", "-"}, uniquePuzzle + "\n", solved + "\n", "", 0},
    {"ErrorsStillComeFirst", {"-p", "-", "-x"}, uniquePuzzle, "Argument '-x' not known\n", "", 1},
    // A UTF-8 byte-order mark is skipped at the very start of the input, and only there.
    {"ByteOrderMark", {"-p", "-"}, byteOrderMark + uniquePuzzle + "\n" + uniquePuzzle, solved + "\n" + solved + "\n", "", 0},
    {"ByteOrderMarkBeforeOwnFormat", {"-p", "-"}, byteOrderMark + fieldsOf(validGrid) + "|" + solved + "\n",
     solved + "\n", "", 0},
    {"ByteOrderMarkAlone", {"-p", "-"}, byteOrderMark, "", "", 0},
    {"ByteOrderMarkBeforeAnEmptyLine", {"-p", "-"}, byteOrderMark + "\n", "\n",
     "Line 1: puzzle must have 81 characters\n", 1},
    {"ByteOrderMarkOnALaterLine", {"-p", "-"}, uniquePuzzle + "\n" + byteOrderMark + uniquePuzzle + "\n",
     solved + "\n\n", "Line 2: character 1 is byte 0xef, not 0-9 or '.'\n", 1},
    {"PartOfAByteOrderMark", {"-p", "-"}, byteOrderMark.substr(0, 2) + uniquePuzzle + "\n", "\n",
     "Line 1: character 1 is byte 0xef, not 0-9 or '.'\n", 1},
    {"ByteOrderMarkAlsoForRating", {"-r", "-"}, byteOrderMark + uniquePuzzle + "\n", "1.2|easy|Hidden Single\n", "", 0},
    {"ByteOrderMarkAlsoForExplaining", {"-e", "-"}, byteOrderMark + withCells(validGrid, {0}, '0') + "\n",
     "1.0 Hidden Single: r1c1=5, the last empty cell of block 1\n1.0|easy|Hidden Single\n", "", 0},
};

TEST(SolveStream, EdgeCases) {
    for (const EdgeCase& c : edgeCases) {
        SCOPED_TRACE(c.name);
        const RunResult r = runNonetWithInput(c.args, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(SolveStream, ManyLinesInConstantMemory) {
    // More output than any buffer holds, and input read in many pieces: every line answered.
    std::string input, expected;
    for (int k = 0; k < 3000; ++k) {
        const bool proper = k % 3 != 2;
        input += (proper ? uniquePuzzle : twoSolutions) + (k % 2 == 0 ? "\n" : "\r\n");
        expected += (proper ? solved : "") + "\n";
    }
    const RunResult r = runNonetWithInput({"-p", "-"}, input);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.status, 0);
}

}  // namespace
