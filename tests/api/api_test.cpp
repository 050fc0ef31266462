// The C API through include/nonet.h alone, as a program calls it: statuses and messages for
// every kind of input, answers checked by the test-only counter, ratings against the
// reference's, explained paths against the command line's -e and replayed to the solution.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "nonet.h"
#include "support/counter.h"
#include "support/puzzle_lists.h"
#include "support/rated_lists.h"
#include "support/run_nonet.h"

namespace {

// A puzzle the default run rates quickly, and its solution.
const char* const hiddenPairPuzzle = "640090300093500008008100000030060004000805000500040090000007100300001480002080035";
// The only solution of hiddenPairPuzzle; the hint tests compare positions against it.
const char* const hiddenPairSolution = "645298371193576248278134956837962514924815763561743892486357129359621487712489635";

// The buffer starts as "unchanged", so a failed call that leaves the buffer alone cannot pass the
// check for the empty text. The result is the buffer up to its first NUL.
std::string solveText(const char* puzzle, nonet_status* status) {
    char solution[NONET_GRID_SIZE] = "unchanged";
    *status = nonet_solve(puzzle, solution, sizeof solution);
    return solution;
}

// One row of the solve table; message is "" for the NONET_OK rows, and it is only checked for
// failures.
struct SolveCase {
    const char* name;
    const char* puzzle;
    nonet_status status;
    const char* message;  // nonet_last_message after a failure
};
// The cases cover both spellings of an empty cell ('0' and '.'). In "no solution", a full grid
// whose last row holds two 7s gives NONET_NO_SOLUTION, just as repeated givens do. A bad character
// is numbered from 1 and shown in quotes when it is printable, as a hex byte otherwise.
const SolveCase solveCases[] = {
    {"unique with 0s", "000000000000003085001020000000507000004000100090000000500000073002010000000040009", NONET_OK, ""},
    {"unique with dots", "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9", NONET_OK, ""},
    {"several solutions", "8.........95.......76.........426798...571243...893165......916....3.487....1.532",
     NONET_SEVERAL_SOLUTIONS, "puzzle has more than one solution"},
    {"no solution", "534678912672195348198342567859761423426853791713924856961537284287419635345286177",
     NONET_NO_SOLUTION, "puzzle has no solution"},
    {"givens that repeat a digit", "110000000000003085001020000000507000004000100090000000500000073002010000000040009",
     NONET_NO_SOLUTION, "puzzle has no solution"},
    {"short", "12345", NONET_NOT_A_PUZZLE, "puzzle must have 81 characters"},
    {"stray character", "0000x0000000003085001020000000507000004000100090000000500000073002010000000040009",
     NONET_NOT_A_PUZZLE, "character 5 is 'x', not 0-9 or '.'"},
    {"control byte", "0000\x07" "0000000003085001020000000507000004000100090000000500000073002010000000040009",
     NONET_NOT_A_PUZZLE, "character 5 is byte 0x07, not 0-9 or '.'"},
    {"NULL puzzle", nullptr, NONET_INVALID_ARGUMENT, "puzzle is NULL"},
};

TEST(ApiSolve, TellsUniqueNoneSeveralAndNotAPuzzleApart) {
    for (const SolveCase& c : solveCases) {
        SCOPED_TRACE(c.name);
        nonet_status status;
        const std::string solution = solveText(c.puzzle, &status);
        EXPECT_EQ(status, c.status) << nonet_status_text(status);
        if (c.status != NONET_OK) {
            EXPECT_STREQ(nonet_last_message(), c.message);
            // Every failure is expected to leave the empty text in the buffer.
            EXPECT_EQ(solution, "");
            continue;
        }
        Grid solved = gridFromText(solution), puzzle = gridFromText(c.puzzle);
        Grid counted;
        // A limit of 2 is enough to tell one solution from several; the counter's grid must match
        // the library's.
        ASSERT_EQ(countSolutions(puzzle, 2, &counted), 1);
        EXPECT_EQ(solved, counted);
    }
}

// The default output line holds the puzzle, a '|' and then the solution as ':'-separated fields.
// nonet_solve gets the whole line, and its answer must equal the fields after the '|'.
TEST(ApiSolve, ReadsTheCommandLinesOwnOutputLine) {
    const RunResult made = runNonet({"-s", "7"});
    ASSERT_EQ(made.status, 0);
    const std::string fields = made.out;
    nonet_status status;
    const std::string solution = solveText(fields.c_str(), &status);
    ASSERT_EQ(status, NONET_OK);
    Grid expected;
    ASSERT_TRUE(gridFromFields(fields.substr(fields.find('|') + 1), &expected));
    EXPECT_EQ(gridFromText(solution), expected);
}

TEST(ApiSolve, RefusesBuffersTooSmallAndNullPointers) {
    // This buffer is one byte short of a grid and its NUL, which the message gives as 82 bytes
    // needed and 81 given.
    char small[NONET_GRID_SIZE - 1];
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(nonet_solve(hiddenPairPuzzle, small, sizeof small), NONET_INVALID_ARGUMENT);
    EXPECT_STREQ(nonet_last_message(), "solution needs 82 bytes, not 81");
    // When there is at least one byte of room, the buffer gets the empty text. With a size of 0,
    // nothing may be written.
    EXPECT_EQ(small[0], '\0') << "a buffer too small for a grid still gets the empty text";
    char one = 'x';
    EXPECT_EQ(nonet_solve(hiddenPairPuzzle, &one, 1), NONET_INVALID_ARGUMENT);
    EXPECT_EQ(one, '\0');
    EXPECT_EQ(nonet_solve(hiddenPairPuzzle, &one, 0), NONET_INVALID_ARGUMENT);  // no room: nothing written
    EXPECT_EQ(nonet_solve(hiddenPairPuzzle, nullptr, NONET_GRID_SIZE), NONET_INVALID_ARGUMENT);
    long count = 0;
    // A null count pointer and a limit of 0 are both refused.
    EXPECT_EQ(nonet_count(hiddenPairPuzzle, 2, nullptr), NONET_INVALID_ARGUMENT);
    EXPECT_EQ(nonet_count(hiddenPairPuzzle, 0, &count), NONET_INVALID_ARGUMENT);
    EXPECT_EQ(nonet_rate(hiddenPairPuzzle, nullptr), NONET_INVALID_ARGUMENT);
    EXPECT_EQ(nonet_hint(hiddenPairPuzzle, nullptr, nullptr), NONET_INVALID_ARGUMENT);
    char grid[NONET_GRID_SIZE];
    EXPECT_EQ(nonet_read_puzzle(nullptr, 81, grid, sizeof grid), NONET_INVALID_ARGUMENT);
    grid[0] = 'x';
    // A size of 10 is too small for a grid; grid[0] was set to 'x' first so the test shows that
    // the empty text was still written.
    EXPECT_EQ(nonet_read_puzzle(hiddenPairPuzzle, 81, grid, 10), NONET_INVALID_ARGUMENT);
    EXPECT_EQ(grid[0], '\0');
}

TEST(ApiRead, WritesTheGridWithDotsAndStopsAtTheLengthGiven) {
    char grid[NONET_GRID_SIZE];
    ASSERT_EQ(nonet_read_puzzle(hiddenPairPuzzle, 81, grid, sizeof grid), NONET_OK);
    // Empty cells come out as '.', though the input spells them '0'.
    EXPECT_STREQ(grid, "64..9.3...935....8..81......3..6...4...8.5...5...4..9......71..3....148...2.8..35");
    // A NUL inside the given length is a character like any other, not an end.
    std::string withNul(hiddenPairPuzzle);
    // Index 3 is character 4 in the message, which counts from 1.
    withNul[3] = '\0';
    EXPECT_EQ(nonet_read_puzzle(withNul.data(), withNul.size(), grid, sizeof grid), NONET_NOT_A_PUZZLE);
    EXPECT_STREQ(nonet_last_message(), "character 4 is byte 0x00, not 0-9 or '.'");
    // A length of 80 reads only 80 of the string's 81 characters, so the puzzle is too short.
    EXPECT_EQ(nonet_read_puzzle(hiddenPairPuzzle, 80, grid, sizeof grid), NONET_NOT_A_PUZZLE);
}

TEST(ApiCount, CountsUpToTheLimitAsTheTestCounterDoes) {
    // Up to 2000 puzzles with several solutions; for each limit, the library's count must equal
    // the test counter's.
    const std::vector<std::string> several = loadPuzzleList("serg_multi.txt", 2000);
    ASSERT_FALSE(several.empty());
    for (const std::string& puzzle : several) {
        SCOPED_TRACE(puzzle);
        for (long limit : {1L, 2L, 50L, 1000L}) {
            long count = -1;
            ASSERT_EQ(nonet_count(puzzle.c_str(), limit, &count), NONET_OK);
            EXPECT_EQ(count, countSolutions(gridFromText(puzzle), static_cast<int>(limit)));
        }
    }
    long count = -1;
    EXPECT_EQ(nonet_count(hiddenPairPuzzle, 10, &count), NONET_OK);
    EXPECT_EQ(count, 1);
    // Repeated givens give a count of 0 with NONET_OK, while nonet_solve reports NONET_NO_SOLUTION
    // for the same grid.
    EXPECT_EQ(nonet_count("110000000000003085001020000000507000004000100090000000500000073002010000000040009", 10, &count),
              NONET_OK);
    EXPECT_EQ(count, 0);
}

// The first 40 puzzles of each file, with their stored rating in tenths and their hardest
// technique. Each one must match exactly, with bounded 0 and the level that nonet_level_of gives
// for the stored tenths.
TEST(ApiRate, GivesTheReferenceRatingsOfTheStoredFiles) {
    for (const char* file : {"top95.tsv", "nonet_n60_s12.tsv", "sudoku_exchange_sample.tsv"}) {
        for (const RatedPuzzle& rated : loadRatedList(file, 40)) {
            SCOPED_TRACE(rated.puzzle);
            nonet_rating rating;
            ASSERT_EQ(nonet_rate(rated.puzzle.c_str(), &rating), NONET_OK);
            EXPECT_EQ(rating.rating, rated.tenths);
            EXPECT_EQ(rating.technique_name, rated.technique);
            EXPECT_EQ(rating.bounded, 0);
            EXPECT_STREQ(rating.level, nonet_level_of(rated.tenths));
            EXPECT_STRNE(nonet_technique_key(rating.technique), "");
        }
    }
}

// A full, valid grid rates 0 at level "easy", with NONET_TECHNIQUE_NONE and an empty name. Puzzles
// with several solutions, no solution, or no puzzle at all get their own status instead.
TEST(ApiRate, RatesACompleteGridZeroAndReportsWhyOthersGetNone) {
    nonet_rating rating;
    ASSERT_EQ(nonet_rate("534678912672195348198342567859761423426853791713924856961537284287419635345286179", &rating),
              NONET_OK);
    EXPECT_EQ(rating.rating, 0);
    EXPECT_STREQ(rating.level, "easy");
    EXPECT_EQ(rating.technique, NONET_TECHNIQUE_NONE);
    EXPECT_STREQ(rating.technique_name, "");
    EXPECT_EQ(nonet_rate("8.........95.......76.........426798...571243...893165......916....3.487....1.532", &rating),
              NONET_SEVERAL_SOLUTIONS);
    EXPECT_EQ(nonet_rate("534678912672195348198342567859761423426853791713924856961537284287419635345286177", &rating),
              NONET_NO_SOLUTION);
    EXPECT_EQ(nonet_rate("12345", &rating), NONET_NOT_A_PUZZLE);
}

// The path as nonet_explain hands it out, step by step.
struct Path {
    // Each step is copied as it reaches the callback; the test reads the copies after the walk has
    // ended.
    std::vector<nonet_step> steps;
    // When non-zero, keepStep asks the walk to stop once this many steps have been kept.
    size_t stopAfter = 0;  // 0: walk to the end
};

// A non-zero return stops nonet_explain. With stopAfter 0 the callback always returns 0, so the
// walk goes to the end.
int keepStep(const nonet_step* step, void* context) {
    auto* path = static_cast<Path*>(context);
    path->steps.push_back(*step);
    return path->stopAfter != 0 && path->steps.size() >= path->stopAfter;
}

// The -e lines of the command line for `puzzle`, the rating line last.
std::vector<std::string> explainLines(const std::string& puzzle) {
    const RunResult run = runNonet({"-e", puzzle});
    std::vector<std::string> lines;
    // Splits the output on '\n'; any text after the last newline is dropped.
    size_t start = 0;
    for (size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(run.out.substr(start, end - start));
    return lines;
}

TEST(ApiExplain, StepsAreTheCommandLinesLinesAndReplayToTheSolution) {
    std::vector<std::string> puzzles = {hiddenPairPuzzle};
    for (const RatedPuzzle& rated : loadRatedList("top95.tsv", 12)) puzzles.push_back(rated.puzzle);
    for (const std::string& puzzle : puzzles) {
        SCOPED_TRACE(puzzle);
        Path path;
        nonet_rating rating;
        ASSERT_EQ(nonet_explain(puzzle.c_str(), keepStep, &path, &rating), NONET_OK);
        const std::vector<std::string> lines = explainLines(puzzle);
        // The command line writes one line per step and then the rating line, so it has one line
        // more than the callback saw.
        ASSERT_EQ(lines.size(), path.steps.size() + 1);
        Grid grid = gridFromText(puzzle), solution;
        ASSERT_EQ(countSolutions(grid, 2, &solution), 1);
        // 0x3FE sets bits 1 to 9 (2 + 4 + … + 512), one bit per digit; a given cell starts with
        // none.
        unsigned candidates[81];  // bit d: digit d is still possible
        for (int cell = 0; cell < 81; ++cell) candidates[cell] = grid[static_cast<size_t>(cell)] ? 0 : 0x3FE;
        for (size_t k = 0; k < path.steps.size(); ++k) {
            const nonet_step& step = path.steps[k];
            EXPECT_EQ(step.text, lines[k]);
            // rfind with position 4 finds a match that starts at index 0 to 4, so the technique's
            // name and a ':' must begin within the first five characters of the text.
            EXPECT_EQ(std::string(step.text).rfind(std::string(step.technique_name) + ":", 4) != std::string::npos, true);
            for (int r = 0; r < step.removed_count; ++r) {
                const nonet_cell_digit removed = step.removed[r];
                // A removed candidate must never be the solution's digit, and a placed digit must
                // always be it.
                EXPECT_NE(solution[static_cast<size_t>(removed.cell)], removed.digit) << step.text;
                candidates[removed.cell] &= ~(1u << removed.digit);
            }
            for (int p = 0; p < step.placed_count; ++p) {
                const nonet_cell_digit placed = step.placed[p];
                EXPECT_EQ(solution[static_cast<size_t>(placed.cell)], placed.digit) << step.text;
                grid[static_cast<size_t>(placed.cell)] = placed.digit;
            }
            // Each step must place a digit or remove a candidate; none may leave the grid as it
            // was.
            EXPECT_TRUE(step.placed_count > 0 || step.removed_count > 0) << step.text;
        }
        // Replaying only the placed digits must turn the puzzle into its solution.
        EXPECT_EQ(grid, solution);
        // hardest_step indexes the path, and the step there carries the rating and the technique
        // of the whole puzzle.
        ASSERT_GE(rating.hardest_step, 0);
        EXPECT_EQ(path.steps[static_cast<size_t>(rating.hardest_step)].rating, rating.rating);
        EXPECT_STREQ(path.steps[static_cast<size_t>(rating.hardest_step)].technique_name, rating.technique_name);
        nonet_rating rated;
        // nonet_rate must agree with the rating that nonet_explain returns.
        ASSERT_EQ(nonet_rate(puzzle.c_str(), &rated), NONET_OK);
        EXPECT_EQ(rated.rating, rating.rating);
        EXPECT_STREQ(rated.technique_name, rating.technique_name);
    }
}

TEST(ApiExplain, StopsWhenTheCallbackAsks) {
    Path whole, first;
    ASSERT_EQ(nonet_explain(hiddenPairPuzzle, keepStep, &whole, nullptr), NONET_OK);
    // The walk stops after the first step but still returns NONET_OK, and that step is the full
    // walk's first step.
    first.stopAfter = 1;
    ASSERT_EQ(nonet_explain(hiddenPairPuzzle, keepStep, &first, nullptr), NONET_OK);
    ASSERT_EQ(first.steps.size(), 1u);
    EXPECT_STREQ(first.steps[0].text, whole.steps[0].text);
    // A null callback and a null rating are both accepted.
    EXPECT_EQ(nonet_explain(hiddenPairPuzzle, nullptr, nullptr, nullptr), NONET_OK);
}

// Returns a copy of the puzzle with the given cells set to the given characters.
std::string withDigits(std::string puzzle, const std::vector<std::pair<int, char>>& digits) {
    for (auto [cell, digit] : digits) puzzle[static_cast<size_t>(cell)] = digit;
    return puzzle;
}

TEST(ApiHint, GivesTheNextStepOrTheWrongDigits) {
    Path path;
    ASSERT_EQ(nonet_explain(hiddenPairPuzzle, keepStep, &path, nullptr), NONET_OK);
    nonet_hint_result hint;
    ASSERT_EQ(nonet_hint(hiddenPairPuzzle, nullptr, &hint), NONET_OK);
    EXPECT_STREQ(hint.step.text, path.steps[0].text);
    // A position equal to the puzzle gives the same hint as no position at all.
    ASSERT_EQ(nonet_hint(hiddenPairPuzzle, hiddenPairPuzzle, &hint), NONET_OK);
    EXPECT_STREQ(hint.step.text, path.steps[0].text);

    // The first step's digit placed by the player: the hint moves on to the path's second step.
    const nonet_cell_digit first = path.steps[0].placed[0];
    const std::string afterFirst = withDigits(hiddenPairPuzzle, {{first.cell, static_cast<char>('0' + first.digit)}});
    ASSERT_EQ(nonet_hint(hiddenPairPuzzle, afterFirst.c_str(), &hint), NONET_OK);
    EXPECT_STREQ(hint.step.text, path.steps[1].text);

    // Two wrong digits (the solution has 5 in cell 2 and 6 in cell 78) beside a right one (2 in cell 3).
    const std::string wrong = withDigits(hiddenPairPuzzle, {{2, '1'}, {78, '9'}, {3, '2'}});
    ASSERT_EQ(nonet_hint(hiddenPairPuzzle, wrong.c_str(), &hint), NONET_WRONG_DIGITS);
    ASSERT_EQ(hint.wrong_count, 2);
    // Only the two wrong digits are listed, in cell order; the right 2 in cell 3 is not.
    EXPECT_EQ(hint.wrong_cells[0], 2);
    EXPECT_EQ(hint.wrong_cells[1], 78);
    EXPECT_STREQ(nonet_last_message(), "2 digits of the position are not the solution's");

    EXPECT_EQ(nonet_hint(hiddenPairPuzzle, hiddenPairSolution, &hint), NONET_SOLVED);
    // Cells are numbered from 0 and named from 1: cell 0 is r1c1 and cell 1 is r1c2. Erasing or
    // changing a given is an invalid argument, not a wrong digit.
    const std::string erased = withDigits(hiddenPairPuzzle, {{0, '.'}});
    EXPECT_EQ(nonet_hint(hiddenPairPuzzle, erased.c_str(), &hint), NONET_INVALID_ARGUMENT);
    EXPECT_STREQ(nonet_last_message(), "position erases the given 6 at r1c1");
    const std::string changed = withDigits(hiddenPairPuzzle, {{1, '9'}});
    EXPECT_EQ(nonet_hint(hiddenPairPuzzle, changed.c_str(), &hint), NONET_INVALID_ARGUMENT);
    EXPECT_STREQ(nonet_last_message(), "position changes the given 4 at r1c2");
    // A puzzle that is too short and a position that is too short both give NONET_NOT_A_PUZZLE.
    EXPECT_EQ(nonet_hint("12345", nullptr, &hint), NONET_NOT_A_PUZZLE);
    EXPECT_EQ(nonet_hint(hiddenPairPuzzle, "12", &hint), NONET_NOT_A_PUZZLE);
}

TEST(ApiHint, FollowedToTheEndSolvesThePuzzle) {
    for (const RatedPuzzle& rated : loadRatedList("top95.tsv", 30)) {
        SCOPED_TRACE(rated.puzzle);
        std::string position = rated.puzzle;
        nonet_hint_result hint;
        nonet_status status;
        int hints = 0;
        // The loop hints until the status is no longer NONET_OK. The bound of 200 ends a loop that
        // would never get there.
        while ((status = nonet_hint(rated.puzzle.c_str(), position.c_str(), &hint)) == NONET_OK) {
            ASSERT_LT(++hints, 200);
            // Each hinted step is expected to have a positive rating.
            ASSERT_GT(hint.step.rating, 0);
            // A step that only removes candidates is taken as the player would: by the digit
            // it leads to, which the position cannot hold; the next hint finds it again, so
            // place the solution's digit of the first cell it touches instead.
            const nonet_cell_digit at = hint.step.placed_count > 0 ? hint.step.placed[0] : hint.step.removed[0];
            char solution[NONET_GRID_SIZE];
            ASSERT_EQ(nonet_solve(rated.puzzle.c_str(), solution, sizeof solution), NONET_OK);
            // Places the solution's digit either at the step's first placed cell or, for a step
            // that only removes candidates, at the first cell it touches.
            position[static_cast<size_t>(at.cell)] = solution[at.cell];
        }
        // Following the hints must end in NONET_SOLVED, not in some other status.
        EXPECT_EQ(status, NONET_SOLVED) << nonet_last_message();
    }
}

TEST(ApiTables, TechniqueKeysLevelsStatusesAndVersion) {
    std::set<std::string> keys;
    // Each technique index has a key that is not null, and all the keys differ;
    // NONET_TECHNIQUE_COUNT itself is out of range and gives a null key.
    for (int t = 0; t < NONET_TECHNIQUE_COUNT; ++t) {
        ASSERT_NE(nonet_technique_key(t), nullptr);
        keys.insert(nonet_technique_key(t));
    }
    EXPECT_EQ(keys.size(), static_cast<size_t>(NONET_TECHNIQUE_COUNT));
    EXPECT_EQ(nonet_technique_key(NONET_TECHNIQUE_COUNT), nullptr);
    EXPECT_STREQ(nonet_technique_key(NONET_HIDDEN_PAIR), "hidden_pair");

    const nonet_level* levels = nullptr;
    ASSERT_EQ(nonet_levels(&levels), 5);
    EXPECT_STREQ(levels[2].name, "hard");
    EXPECT_EQ(levels[2].min_rating, 25);
    EXPECT_EQ(levels[2].max_rating, 44);
    // The levels must join up: for example, "hard" ends at 44, so the next level starts at 45.
    // nonet_level_of of each level's lowest rating names that level.
    for (int k = 0; k < 5; ++k) {
        EXPECT_STREQ(nonet_level_of(levels[k].min_rating), levels[k].name);
        if (k < 4) {
            EXPECT_EQ(levels[k + 1].min_rating, levels[k].max_rating + 1);
        }
    }

    std::set<std::string> words;
    // Every status from NONET_OK to NONET_NO_STEP_FOUND has its own text, and 15 is expected to
    // get "unknown status".
    for (int s = NONET_OK; s <= NONET_NO_STEP_FOUND; ++s) words.insert(nonet_status_text(static_cast<nonet_status>(s)));
    EXPECT_EQ(words.size(), static_cast<size_t>(NONET_NO_STEP_FOUND) + 1);
    EXPECT_STREQ(nonet_status_text(static_cast<nonet_status>(15)), "unknown status");

    EXPECT_EQ(runNonet({"--version"}).out, std::string("nonet ") + nonet_version() + "\n");
}

// The first line of `nonet ARGS -f 81` as the library writes a grid: "PUZZLE|SOLUTION".
std::string commandLinePuzzle(std::vector<std::string> args) {
    // Adds -f 81, so the line is the puzzle and its solution as 81 characters each, joined by '|'.
    args.insert(args.end(), {"-f", "81"});
    const std::string out = runNonet(args).out;
    return out.substr(0, out.find('\n'));
}

TEST(ApiPractice, GenerateGivesTheCommandLinesPuzzlesWithAnyThreads) {
    // The test runs with 0 and with 2 threads, and both must give the command line's puzzles for
    // the same seed.
    for (int threads : {0, 2}) {
        SCOPED_TRACE(threads);
        nonet_generate_options options;
        nonet_generate_options_init(&options);
        options.seed = 3;
        options.seed_given = 1;
        // The technique here is given by its name, where other tests use its key.
        options.technique = "Swordfish";
        options.threads = threads;
        nonet_puzzle made;
        ASSERT_EQ(nonet_generate(&options, &made), NONET_OK) << nonet_last_message();
        EXPECT_EQ(std::string(made.puzzle) + "|" + made.solution,
                  commandLinePuzzle({"-s", "3", "-t", "Swordfish"}));
        options.technique = "dynamic_plus_double_chain";
        options.level = "9.0-";
        nonet_generator* run = nullptr;
        // A generator made from the options hands out puzzles one by one; its first two must equal
        // the two lines of -c 2.
        ASSERT_EQ(nonet_generator_create(&options, &run), NONET_OK) << nonet_last_message();
        std::string lines;
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(nonet_generator_next(run, &made), NONET_OK);
            lines += std::string(made.puzzle) + "|" + made.solution + "\n";
        }
        nonet_generator_free(run);
        EXPECT_EQ(lines, runNonet({"-s", "3", "-t", "dynamic_plus_double_chain", "-l", "9.0-", "-c", "2",
                                   "-f", "81"})
                             .out);
    }
}

TEST(ApiPractice, TechniquesTheOptionsCannotMeetAreRefusedWithTheCommandLinesMessages) {
    struct Refused {
        const char* technique;
        const char* level;
        // The message is compared as a prefix: rfind(message, 0) == 0 holds only when the last
        // message starts with it.
        const char* message;  // the start of it
    };
    // The three ways options can fail: an unknown technique, a technique that is never a puzzle's
    // hardest step, and a technique rated outside the level.
    const Refused refused[] = {
        {"x-wings", nullptr, "Technique must be one of full_house, hidden_single_block, "},
        {"x_chain", nullptr, "Technique x_chain is never a puzzle's hardest step: "},
        {"Jellyfish", "hard", "Technique Jellyfish is rated 5.2, outside level hard"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.technique);
        nonet_generate_options options;
        nonet_generate_options_init(&options);
        options.technique = r.technique;
        options.level = r.level;
        // nonet_check_generate_options and nonet_generate must both refuse these options.
        EXPECT_EQ(nonet_check_generate_options(&options), NONET_INVALID_ARGUMENT);
        EXPECT_EQ(std::string(nonet_last_message()).rfind(r.message, 0), 0u) << nonet_last_message();
        nonet_puzzle made;
        EXPECT_EQ(nonet_generate(&options, &made), NONET_INVALID_ARGUMENT);
    }
}

TEST(ApiTables, TechniquesListTheirKeysNamesRatingsAndWhyTwoAreNeverHardest) {
    const nonet_technique_info* techniques = nullptr;
    ASSERT_EQ(nonet_techniques(&techniques), NONET_TECHNIQUE_COUNT);
    // With a null pointer the call still returns the count.
    EXPECT_EQ(nonet_techniques(nullptr), NONET_TECHNIQUE_COUNT);
    std::set<std::string> unreachable;
    for (int t = 0; t < NONET_TECHNIQUE_COUNT; ++t) {
        const nonet_technique_info& info = techniques[t];
        SCOPED_TRACE(info.key);
        EXPECT_EQ(info.technique, t);
        EXPECT_STREQ(info.key, nonet_technique_key(t));
        EXPECT_GT(std::strlen(info.looks), 10u);
        EXPECT_LE(info.min_rating, info.max_rating);
        // Each technique's level is the level of its lowest rating.
        EXPECT_STREQ(info.level, nonet_level_of(info.min_rating));
        if (info.unreachable != nullptr) unreachable.insert(info.key);
    }
    // Exactly these two techniques have an unreachable text; all the others have a null one.
    EXPECT_EQ(unreachable, (std::set<std::string>{"direct_claiming", "x_chain"}));
    EXPECT_STREQ(techniques[NONET_UNIQUE_LOOP].name, "Unique Loop");
    EXPECT_STREQ(techniques[NONET_DYNAMIC_PLUS_CELL_CHAIN].name, "Dynamic Cell Forcing Chains (+)");
    EXPECT_STREQ(techniques[NONET_NESTED_CELL_CHAIN].name, "Dynamic Cell Forcing Chains (+ Forcing Chains)");
    EXPECT_EQ(techniques[NONET_NESTED_CELL_CHAIN].max_rating, 999);
}

}  // namespace
