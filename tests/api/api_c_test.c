/* The header compiled as C99 (no C++ in sight) and each kind of call made from C: the
 * program exits 1 and names the check when one fails. */
#include <stdio.h>
#include <string.h>

#include "nonet.h"

/* Counts failed checks; main returns 1 when it is non-zero, so every check still runs after one
   fails. */
static int failures = 0;

/* A failed check goes to standard error with the library's last message, read after the checked
   call has returned, so it belongs to that call. */
static void check(int ok, const char* what) {
    if (ok) return;
    fprintf(stderr, "failed: %s (last message: %s)\n", what, nonet_last_message());
    ++failures;
}

/* The checks below expect this puzzle to have exactly this one solution, a rating of 3.4 and a
   Hidden Pair as its hardest step. */
static const char* const puzzle = "640090300093500008008100000030060004000805000500040090000007100300001480002080035";
static const char* const solution = "645298371193576248278134956837962514924815763561743892486357129359621487712489635";

/* Totals that count_step gathers over one nonet_explain walk. */
struct walk {
    int steps;
    int placed;
};

/* The nonet_explain callback: it counts each step and the digits the step places, and returns 0 to
   let the walk go on to the end. */
static int count_step(const nonet_step* step, void* context) {
    struct walk* walk = (struct walk*)context;
    walk->steps += 1;
    walk->placed += step->placed_count;
    return 0;
}

int main(void) {
    char grid[NONET_GRID_SIZE];
    char position[NONET_POSITION_SIZE];
    /* Starts at -1 so the check can tell that nonet_read_position wrote 0, not that it left the
       value alone. */
    int has_candidates = -1;
    nonet_rating rating;
    nonet_hint_result hint;
    struct walk walk = {0, 0};
    const nonet_level* levels = NULL;
    long count = 0;
    int empty = 0;
    /* Counts the '0' cells, which is the total of placed digits the explain check expects over the
       whole path. */
    for (const char* cell = puzzle; *cell != '\0'; ++cell) empty += *cell == '0';

    check(nonet_solve(puzzle, grid, sizeof grid) == NONET_OK, "solve");
    check(strcmp(grid, solution) == 0, "the solution");
    check(nonet_solve("12345", grid, sizeof grid) == NONET_NOT_A_PUZZLE, "a short puzzle");
    check(strcmp(nonet_last_message(), "puzzle must have 81 characters") == 0, "its message");
    check(nonet_count(puzzle, 5, &count) == NONET_OK && count == 1, "count");

    check(nonet_rate(puzzle, &rating) == NONET_OK, "rate");
    check(rating.rating == 34 && rating.bounded == 0, "the rating 3.4");
    check(strcmp(rating.level, "hard") == 0, "the level");
    check(strcmp(rating.technique_name, "Hidden Pair") == 0 && rating.technique == NONET_HIDDEN_PAIR, "the technique");
    check(strcmp(nonet_technique_key(rating.technique), "hidden_pair") == 0, "the technique's key");

    check(nonet_explain(puzzle, count_step, &walk, &rating) == NONET_OK, "explain");
    check(walk.steps > 0 && walk.placed == empty, "every empty cell placed once");
    check(nonet_hint(puzzle, NULL, &hint) == NONET_OK && hint.step.placed_count == 1, "hint");
    check(nonet_hint(puzzle, solution, &hint) == NONET_SOLVED, "hint on the solution");

    /* A position with candidates: r1c3 may hold 1, 5 or 7; struck out, its answer 5 is named. */
    check(nonet_read_position(puzzle, strlen(puzzle), position, sizeof position, &has_candidates) == NONET_OK,
          "read a position");
    /* A position holds 9 characters per cell, so offset 18 is cell 2 (r1c3). Character k stands
       for digit k+1 or is '.': "1...5.7.." means 1, 5 or 7. */
    check(has_candidates == 0 && strncmp(position + 18, "1...5.7..", 9) == 0, "a puzzle's candidates");
    /* Offset 18 + 4 is digit 5 of r1c3, the solution's digit there, which is now struck out. */
    position[18 + 4] = '.';
    check(nonet_hint(puzzle, position, &hint) == NONET_WRONG_DIGITS, "hint on a position");
    check(hint.wrong_count == 1 && hint.wrong_cells[0] == 2 && hint.wrong_digits[0] == 5, "the struck-out answer");
    /* With the solution's digit struck out of r1c3, no grid fits the candidates. */
    check(nonet_solve(position, grid, sizeof grid) == NONET_NO_SOLUTION, "no solution within the candidates");

    /* Five levels are expected, and index 4 is the last of them. */
    check(nonet_levels(&levels) == 5 && strcmp(levels[4].name, "extreme") == 0, "levels");
    {
        const nonet_technique_info* techniques = NULL;
        nonet_generate_options options;
        nonet_puzzle made;
        check(nonet_techniques(&techniques) == NONET_TECHNIQUE_COUNT, "techniques");
        check(strcmp(techniques[NONET_X_WING].name, "X-Wing") == 0 && techniques[NONET_X_WING].min_rating == 32,
              "X-Wing and its rating");
        /* The options are set to their defaults first, and then the fixed seed and the technique's
           key are set. */
        nonet_generate_options_init(&options);
        options.seed = 1;
        options.seed_given = 1;
        options.technique = "x_wing";
        check(nonet_generate(&options, &made) == NONET_OK && nonet_rate(made.puzzle, &rating) == NONET_OK &&
                  rating.technique == NONET_X_WING,
              "a puzzle whose hardest step is an X-wing");
    }
    check(strcmp(nonet_status_text(NONET_SEVERAL_SOLUTIONS), "several solutions") == 0, "status text");
    check(nonet_version()[0] != '\0', "version");
    /* Frees this thread's memory; the rating after it checks that the library still works from a
       fresh start. */
    nonet_release_thread_memory();
    check(nonet_rate(puzzle, &rating) == NONET_OK && rating.rating == 34, "a rating after the memory was freed");
    return failures == 0 ? 0 : 1;
}
