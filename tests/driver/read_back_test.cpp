// What people paste and what nonet writes reads back: boards drawn over lines (-f grid), lines
// of cells with spaces, and positions with candidates in -p, -r and -e, in their streams and
// in the output formats that show them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_nonet.h"

namespace {

// nonet -s 7 -f 81: the puzzle and its solution.
const std::string puzzle7 = "......5.27...6.....68.....1.3.2......1...9.26..6..8.3.49.6.7..865.8.41......236.9";
const std::string solution7 = "349781562721965384568432791934256817815379426276148935493617258652894173187523649";

std::string fieldsOf(const std::string& grid) {
    std::string fields;
    for (size_t cell = 0; cell < 81; ++cell) {
        if (cell > 0) fields += ':';
        if (grid[cell] != '.' && grid[cell] != '0') fields += grid[cell];
    }
    return fields;
}

// The position of `grid` with the candidates its givens leave.
std::string positionOf(const std::string& grid) {
    std::string position(729, '.');
    for (int cell = 0; cell < 81; ++cell) {
        for (int digit = 1; digit <= 9; ++digit) {
            bool allowed = grid[static_cast<size_t>(cell)] == '0' + digit;
            if (grid[static_cast<size_t>(cell)] == '.') {
                allowed = true;
                for (int other = 0; other < 81; ++other) {
                    const bool peer = other / 9 == cell / 9 || other % 9 == cell % 9 ||
                                      (other / 27 == cell / 27 && other % 9 / 3 == cell % 9 / 3);
                    if (peer && other != cell && grid[static_cast<size_t>(other)] == '0' + digit) allowed = false;
                }
            }
            if (allowed) position[static_cast<size_t>(9 * cell + digit - 1)] = static_cast<char>('0' + digit);
        }
    }
    return position;
}

std::string heldDigits(const std::string& position) {
    std::string grid(81, '.');
    for (size_t cell = 0; cell < 81; ++cell) {
        const std::string places = position.substr(9 * cell, 9);
        if (places.find_first_not_of('.') == places.find_last_not_of('.'))
            grid[cell] = places[places.find_first_not_of('.')];
    }
    return grid;
}

TEST(ReadBack, GridOutputReadsBackAsPuzzles) {
    const RunResult board = runNonet({"-s", "7", "-f", "grid"});
    ASSERT_EQ(board.status, 0);
    for (const char* jobs : {"1", "2"}) {
        SCOPED_TRACE(jobs);
        // The puzzle's board, a blank line, the solution's board: two puzzles, one answer each.
        const RunResult solved = runNonetWithInput({"-p", "-", "-j", jobs}, board.out);
        EXPECT_EQ(solved.err, "");
        EXPECT_EQ(solved.status, 0);
        EXPECT_EQ(solved.out, fieldsOf(solution7) + "\n" + fieldsOf(solution7) + "\n");
    }
    const RunResult many = runNonet({"-s", "7", "-c", "3", "-f", "grid"});
    const RunResult solvedMany = runNonetWithInput({"-p", "-", "-f", "81"}, many.out);
    EXPECT_EQ(solvedMany.err, "");
    ASSERT_EQ(solvedMany.out.size(), 6 * 82u);
    EXPECT_EQ(solvedMany.out.substr(0, 82), solution7 + "\n");
}

TEST(ReadBack, LinesOfCellsWithSpacesAndBrokenBoards) {
    std::string spaced;
    for (const char c : puzzle7) spaced += std::string(1, c) + " ";
    const std::string rows[] = {". . . | . . . | 5 . 2", "7 . . | . 6 . | . . .", "abc"};
    const RunResult run =
        runNonetWithInput({"-p", "-"}, spaced + "\n" + rows[0] + "\n" + rows[1] + "\n" + rows[2] + "\n" + puzzle7 + "\n");
    // A board that breaks off: each of its lines answered as a line of its own, as before.
    EXPECT_EQ(run.out, fieldsOf(solution7) + "\n\n\n\n" + fieldsOf(solution7) + "\n");
    EXPECT_EQ(run.err,
              "Line 2: puzzle must have 81 characters\nLine 3: puzzle must have 81 characters\n"
              "Line 4: puzzle must have 81 characters\n");
    EXPECT_EQ(run.status, 1);
}

TEST(ReadBack, PositionsInTheFormats) {
    std::string position = positionOf(puzzle7);
    position[9 * 0 + 2] = '.';  // r1c1 loses 3, its answer
    const std::string unsolvable = position;
    position = positionOf(puzzle7);
    position[9 * 0 + 7] = '.';  // r1c1 loses 8, not its answer
    const std::string input = position + "\n" + unsolvable + "\n";

    const RunResult solved = runNonetWithInput({"-p", "-"}, input);
    EXPECT_EQ(solved.out, fieldsOf(solution7) + "\n\n");  // no solution: an empty line, as for a puzzle
    EXPECT_EQ(solved.err, "");
    EXPECT_EQ(solved.status, 0);
    const RunResult lone = runNonet({"-p", unsolvable});
    EXPECT_EQ(lone.out, "");
    EXPECT_EQ(lone.status, 0);

    // The puzzle of a position is the digits it holds: its cells with one candidate.
    const RunResult json = runNonetWithInput({"-f", "json", "-p", "-"}, input);
    EXPECT_EQ(json.out, "{\"puzzle\":\"" + heldDigits(position) + "\",\"candidates\":\"" + position +
                            "\",\"status\":\"unique\",\"solution\":\"" + solution7 + "\"}\n{\"puzzle\":\"" +
                            heldDigits(unsolvable) + "\",\"candidates\":\"" + unsolvable + "\",\"status\":\"none\"}\n");
    // JSON output reads back, candidates and all: r1c1 without 8 rates as the position does.
    const RunResult rated = runNonetWithInput({"-r", "-"}, json.out.substr(0, json.out.find('\n') + 1));
    const RunResult ratedPosition = runNonetWithInput({"-r", "-"}, position + "\n");
    EXPECT_EQ(rated.out, ratedPosition.out);
    EXPECT_EQ(runNonetWithInput({"-f", "81", "-p", "-"}, position + "\n").out, solution7 + "\n");
}

TEST(ReadBack, GridDrawsAPositionsCandidatesAligned) {
    const RunResult run = runNonet({"-f", "grid", "-p", positionOf(puzzle7)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, R"(139  4   1349   | 13479 134789 1   | 5    46789  2
7    24  123459 | 13459 6      125 | 3489 489    34
2359 6   8      | 34579 34579  25  | 3479 479    1
----------------+------------------+----------------
589  3   4579   | 2     1457   156 | 4789 145789 457
58   1   457    | 3457  3457   9   | 478  2      6
259  247 6      | 1457  1457   8   | 479  3      457
----------------+------------------+----------------
4    9   123    | 6     15     7   | 23   5      8
6    5   237    | 8     9      4   | 1    7      37
18   78  17     | 15    2      3   | 6    457    9

3 4 9 | 7 8 1 | 5 6 2
7 2 1 | 9 6 5 | 3 8 4
5 6 8 | 4 3 2 | 7 9 1
------+-------+------
9 3 4 | 2 5 6 | 8 1 7
8 1 5 | 3 7 9 | 4 2 6
2 7 6 | 1 4 8 | 9 3 5
------+-------+------
4 9 3 | 6 1 7 | 2 5 8
6 5 2 | 8 9 4 | 1 7 3
1 8 7 | 5 2 3 | 6 4 9
)");
    // -r draws the position, then the rating line as nonet's own format writes it.
    const RunResult rated = runNonet({"-f", "grid", "-r", positionOf(puzzle7)});
    EXPECT_EQ(rated.out.substr(rated.out.find("\n\n") + 2), runNonet({"-r", puzzle7}).out);
}

}  // namespace
