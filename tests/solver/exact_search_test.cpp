// The exact search: its verdict (0, 1 or 2 solutions) and the solution it writes, checked
// against the independent counter of tests/support.
//
// Built twice: the default program checks a sample of each big public list (every 50th
// puzzle, all of top95); the program built with NONET_WHOLE_LISTS checks every puzzle of
// every list and is labelled slow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/test_grids.h"
#include "solver/solver.h"
#include "support/counter.h"
#include "support/project_paths.h"
#include "support/puzzle_lists.h"

namespace {

constexpr int untouched = 77;  // solution sentinel: the search never writes 77

struct Answer {
    int verdict;
    Grid solution;
};

Answer solve(const Grid& puzzle) {
    Answer answer{0, {}};
    answer.solution.fill(untouched);
    answer.verdict = solveExactly(puzzle.data(), answer.solution.data());
    return answer;
}

std::string textOf(const Grid& grid) { return testgrids::textOf(grid.data()); }

// Checks one puzzle against the counter. Returns an empty text when they agree, else what
// went wrong: the verdicts differ, or a verdict of 1 comes with another grid.
std::string disagreement(const Grid& puzzle) {
    Grid expected{};
    const int count = countSolutions(puzzle, 2, &expected);
    const Answer answer = solve(puzzle);
    if (answer.verdict != count)
        return "verdict " + std::to_string(answer.verdict) + ", the counter finds " + std::to_string(count);
    if (count == 1 && answer.solution != expected) return "wrote " + textOf(answer.solution);
    return "";
}

// validGrid with two cells of row 0 swapped: every row still holds each digit once.
std::string swappedInRow() {
    std::string grid = testgrids::validGrid;
    std::swap(grid[0], grid[1]);
    return grid;
}

// Top95 puzzles whose first branching digit fails at once (with the branching rule of this
// writing): the solution comes from a later try at the same cell. For the second, that try
// is the cell's last digit, made on the search state itself, and ends the search.
const std::string firstGuessFails =
    "480300000000000071020000000705000060000200800000000000001076000300000400000050000";
const std::string lastTryInPlaceSolves =
    "100000709040007200800000000070010060300000005060040020000000008005300070702000046";

struct ExactCase {
    const char* why;
    std::string puzzle;  // digit characters, '0' an empty cell
    int verdict;
};

const ExactCase exactCases[] = {
    {"the empty board has many solutions", std::string(81, '0'), 2},
    {"a complete valid grid is its own solution", testgrids::validGrid, 1},
    {"a complete grid with repeats in its columns", swappedInRow(), 0},
    {"a puzzle solved by singles alone", testgrids::uniquePuzzle, 1},
    {"an emptied rectangle leaves exactly two solutions",
     testgrids::withCells(testgrids::validGrid, {32, 35, 41, 44}, '0'), 2},
    {"cell 0 can take no digit", testgrids::cellZeroBlocked, 0},
    {"a wrong given that repeats nothing", testgrids::withCells(testgrids::uniquePuzzle, {2}, '1'), 0},
    {"a digit repeated in a row", "11" + std::string(79, '0'), 0},
    {"a digit repeated in a column", "1" + std::string(8, '0') + "1" + std::string(71, '0'), 0},
    {"a digit repeated in a block", "1" + std::string(9, '0') + "1" + std::string(70, '0'), 0},
    {"17 givens (the first of 17clue)",
     "000000000000000001000002030000003020001040000005000060030000004070080009620007000", 1},
    {"the first branching digit is wrong", firstGuessFails, 1},
    {"the first branching digit is wrong, the last one is right", lastTryInPlaceSolves, 1},
};

TEST(SolveExactly, AgreesWithTheCounterOnChosenPuzzles) {
    for (const ExactCase& c : exactCases) {
        SCOPED_TRACE(c.why);
        const Grid puzzle = gridFromText(c.puzzle);
        ASSERT_EQ(countSolutions(puzzle, 2), c.verdict) << "the case itself is wrong";
        EXPECT_EQ(disagreement(puzzle), "");
    }
}

TEST(SolveExactly, CompleteValidGridComesBackUnchanged) {
    const Answer answer = solve(gridFromText(testgrids::validGrid));
    EXPECT_EQ(answer.verdict, 1);
    EXPECT_EQ(textOf(answer.solution), testgrids::validGrid);
}

TEST(SolveExactly, ValuesOutsideZeroToNineHaveNoSolution) {
    for (int value : {-1, 10, -9, 1000}) {
        for (int cell : {0, 40, 80}) {
            SCOPED_TRACE(std::to_string(value) + " at cell " + std::to_string(cell));
            Grid puzzle = gridFromText(testgrids::uniquePuzzle);  // one solution without it
            puzzle[static_cast<size_t>(cell)] = value;
            EXPECT_EQ(solve(puzzle).verdict, 0);
        }
    }
}

TEST(SolveExactly, LeavesTheBoardAlone) {
    testgrids::resetBoard();
    testgrids::loadBoard(testgrids::uniquePuzzle);
    board.guesses = 5;
    const BoardState before = board;
    for (const ExactCase& c : exactCases) solve(gridFromText(c.puzzle));
    EXPECT_EQ(std::memcmp(&before, &board, sizeof board), 0);
}

TEST(SolveExactlyCountingGuesses, SameVerdictAndSolutionAndItsGuesses) {
    struct GuessCase {
        std::string puzzle;
        bool branches;
    };
    const GuessCase cases[] = {
        {testgrids::validGrid, false}, {testgrids::uniquePuzzle, false}, {testgrids::cellZeroBlocked, false},
        {std::string(81, '0'), true},  {firstGuessFails, true},
    };
    for (const GuessCase& c : cases) {
        SCOPED_TRACE(c.puzzle);
        const Grid puzzle = gridFromText(c.puzzle);
        const Answer plain = solve(puzzle);
        Grid solution;
        solution.fill(untouched);
        long guesses = -1;
        EXPECT_EQ(solveExactlyCountingGuesses(puzzle.data(), solution.data(), &guesses), plain.verdict);
        if (plain.verdict == 1) {
            EXPECT_EQ(solution, plain.solution);
        }
        EXPECT_EQ(guesses > 0, c.branches) << guesses;
        EXPECT_GE(guesses, 0);
    }
}

// Every puzzle of a sample of a list agrees with the counter; `expected` is the verdict
// every puzzle of the list has.
void checkList(const std::string& name, size_t stride, int expected) {
    const std::vector<std::string> puzzles = loadPuzzleList(name, stride);
    ASSERT_FALSE(puzzles.empty()) << name << " not found in " << dataDirectory();
    int failures = 0;
    for (const std::string& text : puzzles) {
        const Grid puzzle = gridFromText(text);
        std::string fault = disagreement(puzzle);
        if (fault.empty() && solve(puzzle).verdict != expected) fault = "not the list's verdict";
        if (fault.empty()) continue;
        ADD_FAILURE() << name << ": " << fault << "\n  puzzle " << text;
        if (++failures == 10) break;  // enough to diagnose; keeps the log readable
    }
}

TEST(SolveExactlyOnPublicLists, Top95) { checkList("top95.txt", 1, 1); }
TEST(SolveExactlyOnPublicLists, Top1465) { checkList("top1465.txt", bigListStride, 1); }
TEST(SolveExactlyOnPublicLists, Hardest1106) { checkList("hardest1106.txt", bigListStride, 1); }
TEST(SolveExactlyOnPublicLists, SeventeenClues) { checkList("17clue.txt", bigListStride, 1); }
TEST(SolveExactlyOnPublicLists, MultiSolutionPuzzles) { checkList("serg_multi.txt", bigListStride, 2); }

// A valid grid drawn from validGrid by the moves that keep a grid valid: relabelling the
// digits, shuffling the bands, the rows within each band, the stacks and the columns
// within each stack, and transposing.
Grid randomValidGrid(std::mt19937& random) {
    auto shuffledLines = [&random] {
        std::array<int, 3> groups{0, 1, 2};
        std::shuffle(groups.begin(), groups.end(), random);
        std::array<int, 9> lines{};
        for (size_t g = 0; g < 3; ++g) {
            std::array<int, 3> inner{0, 1, 2};
            std::shuffle(inner.begin(), inner.end(), random);
            for (size_t k = 0; k < 3; ++k) lines[3 * g + k] = 3 * groups[g] + inner[k];
        }
        return lines;
    };
    std::array<int, 10> label{};
    std::iota(label.begin(), label.end(), 0);
    std::shuffle(label.begin() + 1, label.end(), random);
    const std::array<int, 9> rows = shuffledLines(), columns = shuffledLines();
    const bool transpose = random() % 2 == 0;
    const Grid source = gridFromText(testgrids::validGrid);
    Grid grid{};
    for (size_t r = 0; r < 9; ++r)
        for (size_t c = 0; c < 9; ++c) {
            const size_t from = static_cast<size_t>(rows[r] * 9 + columns[c]);
            grid[transpose ? c * 9 + r : r * 9 + c] = label[static_cast<size_t>(source[from])];
        }
    return grid;
}

// `grid` with all but `keep` randomly chosen cells emptied.
Grid thinned(const Grid& grid, int keep, std::mt19937& random) {
    std::array<size_t, 81> cells{};
    std::iota(cells.begin(), cells.end(), size_t{0});
    std::shuffle(cells.begin(), cells.end(), random);
    Grid puzzle{};
    for (int k = 0; k < keep; ++k)
        puzzle[cells[static_cast<size_t>(k)]] = grid[cells[static_cast<size_t>(k)]];
    return puzzle;
}

// Thinned valid grids (20 to 49 givens: from many solutions to one), the same with one
// given changed (often no solution), and givens placed at random (often breaking the rules).
TEST(SolveExactly, AgreesWithTheCounterOnRandomPuzzles) {
    std::mt19937 random(20240611);
    int verdicts[3] = {0, 0, 0};
    int failures = 0;
    for (int round = 0; round < 900 && failures < 10; ++round) {
        const Grid grid = randomValidGrid(random);
        Grid puzzle = thinned(grid, 20 + static_cast<int>(random() % 30), random);
        if (round % 3 == 1) {
            size_t given = random() % 81;
            while (puzzle[given] == 0) given = (given + 1) % 81;
            puzzle[given] = 1 + (puzzle[given] + static_cast<int>(random() % 8)) % 9;  // another digit
        } else if (round % 3 == 2) {
            puzzle = Grid{};
            for (int k = 0; k < 8; ++k) puzzle[random() % 81] = 1 + static_cast<int>(random() % 9);
        }
        const std::string fault = disagreement(puzzle);
        verdicts[std::min(solve(puzzle).verdict, 2)] += 1;
        if (fault.empty()) continue;
        ADD_FAILURE() << fault << "\n  puzzle " << textOf(puzzle);
        ++failures;
    }
    // The draw must reach every verdict, or the comparison above proves little.
    EXPECT_GT(verdicts[0], 20);
    EXPECT_GT(verdicts[1], 20);
    EXPECT_GT(verdicts[2], 20);
}

}  // namespace
