// Positions with candidates through include/nonet.h: the 729-character form and text laid out
// for people read wherever a puzzle is; positions solved within their candidates (checked by
// the test-only counter), with the cell named where one cannot be; hints from a player's own
// candidates that name struck-out answers and get past steps that only remove candidates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nonet.h"
#include "support/counter.h"

namespace {

// A puzzle the default run rates quickly, and its solution (as in api_test.cpp).
const char* const hiddenPairPuzzle = "640090300093500008008100000030060004000805000500040090000007100300001480002080035";
const char* const hiddenPairSolution = "645298371193576248278134956837962514924815763561743892486357129359621487712489635";
// nonet -s 7 -l hard -y rotate180, the page's #s=7&l=hard&y=rotate180, and its solution.
const char* const hardPuzzle = "...25....71...362...8....3.....64.8...68.95...4.32.....6....1...579...68....42...";
const char* const hardSolution = "934256817715483629628197435592764381376819542841325976263578194457931268189642753";

// The position of `puzzle` with the candidates its givens leave.
std::string positionOf(const std::string& puzzle) {
    char position[NONET_POSITION_SIZE];
    int hasCandidates = -1;
    EXPECT_EQ(nonet_read_position(puzzle.c_str(), puzzle.size(), position, sizeof position, &hasCandidates), NONET_OK)
        << nonet_last_message();
    EXPECT_EQ(hasCandidates, 0);
    return position;
}

char& candidateAt(std::string& position, int cell, int digit) {
    return position[static_cast<size_t>(9 * cell + digit - 1)];
}

// `position` with `digit` placed in `cell` (its peers losing it), as a player places one.
void place(std::string& position, int cell, int digit) {
    for (int other = 0; other < 81; ++other) {
        const bool peer = other / 9 == cell / 9 || other % 9 == cell % 9 ||
                          (other / 27 == cell / 27 && other % 9 / 3 == cell % 9 / 3);
        if (peer && other != cell) candidateAt(position, other, digit) = '.';
    }
    for (int d = 1; d <= 9; ++d) candidateAt(position, cell, d) = d == digit ? static_cast<char>('0' + d) : '.';
}

// `position` with what `step` does applied.
void applyStep(std::string& position, const nonet_step& step) {
    for (int k = 0; k < step.placed_count; ++k) place(position, step.placed[k].cell, step.placed[k].digit);
    for (int k = 0; k < step.removed_count; ++k) candidateAt(position, step.removed[k].cell, step.removed[k].digit) = '.';
}

std::string readGrid(const std::string& text, nonet_status* status) {
    char grid[NONET_GRID_SIZE] = "unchanged";
    *status = nonet_read_puzzle(text.c_str(), text.size(), grid, sizeof grid);
    return grid;
}

// nonet -f grid's board of the hidden pair puzzle, with '0' for some empty cells.
std::string drawnBoard() {
    std::string board;
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6) board += "------+-------+------\n";
        for (int column = 0; column < 9; ++column) {
            if (column > 0) board += column % 3 == 0 ? " | " : " ";
            const char c = hiddenPairPuzzle[9 * row + column];
            board += c == '0' ? (column == 4 ? '0' : '.') : c;
        }
        board += '\n';
    }
    return board;
}

TEST(ApiPositionText, ReadsPositionsAndTextLaidOutForPeople) {
    const std::string position = positionOf(hiddenPairPuzzle);
    std::string spaced;
    for (const char c : std::string(hiddenPairPuzzle)) spaced += std::string(1, c) + "  ";
    std::string wrongPlace = position;
    wrongPlace[11] = '5';  // place 3 of cell 1 holds 5
    const std::string digitsOnly(hiddenPairPuzzle);
    struct Case {
        const char* name;
        std::string text;
        nonet_status status;
        std::string grid;  // the digits held; the message when status is not NONET_OK
    } cases[] = {
        {"a position: its cells with one candidate", position, NONET_OK, hiddenPairPuzzle},
        {"a position followed by a space and more", position + " rated 3.4", NONET_OK, hiddenPairPuzzle},
        {"81 cells with spaces", spaced, NONET_OK, hiddenPairPuzzle},
        {"a board drawn over lines", drawnBoard(), NONET_OK, hiddenPairPuzzle},
        {"81 cells followed by the solution still a puzzle", digitsOnly + hiddenPairSolution, NONET_OK,
         hiddenPairPuzzle},
        {"a run of cells one short of a position", position.substr(0, 728), NONET_NOT_A_PUZZLE,
         "position must have 729 characters"},
        {"a run of cells one past a position", position + "1", NONET_NOT_A_PUZZLE, "position must have 729 characters"},
        {"a digit out of its place", wrongPlace, NONET_NOT_A_PUZZLE, "character 12 is '5', not 3, 0 or '.'"},
        {"80 cells with spaces", spaced.substr(3), NONET_NOT_A_PUZZLE, "character 2 is ' ', not 0-9 or '.'"},
        {"a board with a letter", "x" + drawnBoard(), NONET_NOT_A_PUZZLE, "character 1 is 'x', not 0-9 or '.'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nonet_status status;
        std::string grid = readGrid(c.text, &status);
        EXPECT_EQ(status, c.status) << nonet_last_message();
        if (c.status != NONET_OK) {
            EXPECT_EQ(nonet_last_message(), c.grid);
            continue;
        }
        for (char& cell : grid) cell = cell == '.' ? '0' : cell;
        EXPECT_EQ(grid, c.grid);
    }
}

TEST(ApiPositionText, JsonTakesCandidatesAndReadPositionSaysWhichItWas) {
    std::string position = positionOf(hiddenPairPuzzle);
    candidateAt(position, 2, 7) = '.';  // a candidate the givens leave, struck out by hand
    const std::string json = std::string("{\"puzzle\":\"") + hiddenPairPuzzle + "\",\"candidates\":\"" + position +
                             "\",\"status\":\"unique\"}";
    const std::string jsonAlone = "{ \"candidates\" : \"" + position + "\" }";
    for (const std::string& text : {position, json, jsonAlone}) {
        char read[NONET_POSITION_SIZE];
        int hasCandidates = -1;
        ASSERT_EQ(nonet_read_position(text.c_str(), text.size(), read, sizeof read, &hasCandidates), NONET_OK)
            << nonet_last_message();
        EXPECT_EQ(hasCandidates, 1);
        EXPECT_EQ(read, position);
    }
    char small[NONET_POSITION_SIZE - 1];
    EXPECT_EQ(nonet_read_position(position.c_str(), position.size(), small, sizeof small, nullptr),
              NONET_INVALID_ARGUMENT);
    EXPECT_STREQ(nonet_last_message(), "position needs 730 bytes, not 729");
}

TEST(ApiPositionSolve, SolvesWithinTheCandidatesAndNamesWhatBreaksAPosition) {
    const std::string start = positionOf(hardPuzzle);
    std::string struck = start;
    candidateAt(struck, 0, 9) = '.';  // r1c1's answer is 9
    std::string empty = start;
    for (int d = 1; d <= 9; ++d) candidateAt(empty, 40, d) = '.';
    std::string twice = start;
    place(twice, 0, 9);
    for (int d = 1; d <= 9; ++d) candidateAt(twice, 8, d) = d == 9 ? '9' : '.';  // r1c9 holds 9 too
    std::string open(729, '.');
    for (int k = 0; k < 729; ++k) open[static_cast<size_t>(k)] = static_cast<char>('1' + k % 9);
    struct Case {
        const char* name;
        std::string position;
        nonet_status status;
        const char* message;
    } cases[] = {
        {"the puzzle's own candidates", start, NONET_OK, ""},
        {"an answer struck out", struck, NONET_NO_SOLUTION, "puzzle has no solution"},
        {"a cell without a candidate", empty, NONET_NO_SOLUTION, "puzzle has no solution: r5c5 has no candidate"},
        {"a digit held twice in a row", twice, NONET_NO_SOLUTION, "puzzle has no solution: r1c1 and r1c9 both hold 9"},
        {"every digit everywhere", open, NONET_SEVERAL_SOLUTIONS, "puzzle has more than one solution"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char solution[NONET_GRID_SIZE];
        EXPECT_EQ(nonet_solve(c.position.c_str(), solution, sizeof solution), c.status) << nonet_last_message();
        const int expected = countSolutionsWithin(c.position);
        EXPECT_EQ(expected, c.status == NONET_OK ? 1 : c.status == NONET_NO_SOLUTION ? 0 : 2);
        if (c.status == NONET_OK) {
            EXPECT_STREQ(solution, hardSolution);
        } else {
            EXPECT_STREQ(nonet_last_message(), c.message);
            EXPECT_STREQ(solution, "");
        }
        long count = -1;
        ASSERT_EQ(nonet_count(c.position.c_str(), 5, &count), NONET_OK);
        EXPECT_EQ(count, c.status == NONET_OK ? 1 : c.status == NONET_NO_SOLUTION ? 0 : 5);
        nonet_rating rating;
        EXPECT_EQ(nonet_rate(c.position.c_str(), &rating), c.status);
    }
}

TEST(ApiPositionHint, NamesStruckOutAnswersAndWrongDigitsWithTheirDigits) {
    std::string position = positionOf(hardPuzzle);
    candidateAt(position, 0, 9) = '.';  // r1c1's answer 9 struck out
    for (int d = 1; d <= 9; ++d) candidateAt(position, 2, d) = d == 6 ? '6' : '.';  // r1c3 holds 6, not 4
    nonet_hint_result hint;
    ASSERT_EQ(nonet_hint(hardPuzzle, position.c_str(), &hint), NONET_WRONG_DIGITS);
    ASSERT_EQ(hint.wrong_count, 2);
    EXPECT_EQ(hint.wrong_cells[0], 0);
    EXPECT_EQ(hint.wrong_digits[0], 9);
    EXPECT_EQ(hint.wrong_cells[1], 2);
    EXPECT_EQ(hint.wrong_digits[1], 6);
    EXPECT_STREQ(nonet_last_message(), "2 mistakes in the position: the answer 9 of r1c1 is struck out, and more");

    std::string struck = positionOf(hardPuzzle);
    candidateAt(struck, 0, 9) = '.';
    ASSERT_EQ(nonet_hint(hardPuzzle, struck.c_str(), &hint), NONET_WRONG_DIGITS);
    EXPECT_STREQ(nonet_last_message(), "1 mistake in the position: the answer 9 of r1c1 is struck out");

    // A wrong digit that rules out a peer's answer is the one mistake named there.
    std::string blamed = positionOf(hardPuzzle);
    place(blamed, 9 * 8, 3);  // r9c1 holds 3, not 1: r9c9, whose answer is 3, loses it
    ASSERT_EQ(nonet_hint(hardPuzzle, blamed.c_str(), &hint), NONET_WRONG_DIGITS);
    ASSERT_EQ(hint.wrong_count, 1);
    EXPECT_EQ(hint.wrong_cells[0], 72);
    EXPECT_EQ(hint.wrong_digits[0], 3);

    std::string changed = positionOf(hardPuzzle);
    place(changed, 3, 1);  // r1c4 holds the given 2
    EXPECT_EQ(nonet_hint(hardPuzzle, changed.c_str(), &hint), NONET_INVALID_ARGUMENT);
    EXPECT_STREQ(nonet_last_message(), "position changes the given 2 at r1c4");
}

// Pressing H again and again: each hint applied as the page applies it (its placements and its
// removals), until the position is solved. A step that only removes candidates used to come
// back for ever, since the library saw the placed digits alone.
void expectHintsSolve(const char* puzzle) {
    std::string position = positionOf(puzzle);
    nonet_hint_result hint;
    nonet_status status;
    int hints = 0;
    std::string last;
    while ((status = nonet_hint(puzzle, position.c_str(), &hint)) == NONET_OK) {
        ASSERT_LT(++hints, 400);
        ASSERT_NE(hint.step.text, last) << "the same step twice";
        last = hint.step.text;
        applyStep(position, hint.step);
    }
    EXPECT_EQ(status, NONET_SOLVED) << nonet_last_message();
    char solution[NONET_GRID_SIZE];
    ASSERT_EQ(nonet_solve(puzzle, solution, sizeof solution), NONET_OK);
    EXPECT_EQ(position, positionOf(solution));
}

TEST(ApiPositionHint, AppliedOneAfterAnotherSolveHardExpertAndChainPuzzles) {
    expectHintsSolve(hardPuzzle);
    expectHintsSolve("......84...2.1...67..9.2.5...86......3...1...........7..1..4.9..4.7.8.2.26.......");  // -s 7 -l expert
    expectHintsSolve("000064000020080390090000000800700000000005020001000085000040800000009702104000000");  // 7.1, a chain
}

// The hint from a position is the first step -e takes from it, so the page's hint and its
// explanation agree.
TEST(ApiPositionHint, IsTheFirstStepOfThePositionsPath) {
    std::string position = positionOf(hiddenPairPuzzle);
    nonet_hint_result hint;
    while (nonet_hint(hiddenPairPuzzle, position.c_str(), &hint) == NONET_OK) {
        std::string first;
        ASSERT_EQ(nonet_explain(
                      position.c_str(),
                      [](const nonet_step* step, void* context) {
                          *static_cast<std::string*>(context) = step->text;
                          return 1;
                      },
                      &first, nullptr),
                  NONET_OK);
        EXPECT_EQ(hint.step.text, first);
        applyStep(position, hint.step);
    }
    EXPECT_EQ(nonet_hint(hiddenPairPuzzle, position.c_str(), &hint), NONET_SOLVED);
}

}  // namespace
