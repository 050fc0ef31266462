/*
 * nonet.h - the nonet library: make, solve, rate and explain 9x9 number-placement puzzles
 * (sudoku), from C or C++. This header is the library's one front door; the nonet command
 * line, the Python module and the WebAssembly module are built on it.
 *
 * THE SIMPLEST USES
 *
 *     char solution[NONET_GRID_SIZE];
 *     if (nonet_solve("..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
 *                     solution, sizeof solution) == NONET_OK)
 *         puts(solution);
 *
 *     const char* puzzle = "640090300093500008008100000030060004000805000500040090000007100300001480002080035";
 *     nonet_rating rating;
 *     if (nonet_rate(puzzle, &rating) == NONET_OK)
 *         printf("%d.%d %s %s\n", rating.rating / 10, rating.rating % 10, rating.level, rating.technique_name);
 *
 *     nonet_generate_options options;
 *     nonet_generate_options_init(&options);
 *     options.level = "hard";
 *     nonet_puzzle made;
 *     if (nonet_generate(&options, &made) == NONET_OK) puts(made.puzzle);
 *
 * WORDS
 *   grid       81 characters, row by row from the top left: '.' an empty cell, '1'..'9' a
 *              digit. Written by the library as a C string (NONET_GRID_SIZE bytes with the NUL).
 *   puzzle     the text of a puzzle in any form nonet reads: 81 characters, '0' or '.' an
 *              empty cell and '1'..'9' a given (anything after the 81st is ignored, unless
 *              the digits and dots run on past the 162nd: then it must be a position), or a
 *              line of the command line's own output: 81 fields separated by ':', each empty
 *              or one digit, optionally followed by '|' and the solution; or a line of its
 *              JSON output (-f json), an object whose first member is "puzzle" (and may be
 *              followed by "candidates", a position) or "candidates"; or text laid out for
 *              people whose digits, '.' and '0', read in order, make 81 cells (blanks, line
 *              ends, '|', '-' and '+' between them are ignored: a line of 81 cells with
 *              spaces, the board of -f grid) or a position's 729; or a position.
 *   position   a puzzle with a player's candidates: 729 characters, nine per cell in row
 *              order, the character at place d of a cell the digit d where d is a candidate
 *              and '.' or '0' where it is not (the form other raters and solvers read). A
 *              cell with one candidate holds that digit. Wherever a puzzle is read, a
 *              position is read too: it is solved within its candidates (a position that
 *              struck out a cell's only possible digit has no solution), and rated and
 *              explained as it stands, a cell counted as placed when it has one candidate
 *              that none of its peers has (other cells with one candidate are singles still
 *              to be found). A cell without a candidate, or a digit held twice in a unit,
 *              gives NONET_NO_SOLUTION with a message naming the cell.
 *   cell       0..80, row by row from the top left: cell = 9 * row + column; the step texts
 *              name it rRcC with row and column counted from 1 (cell 0 is r1c1).
 *   rating     the Sudoku Explainer (SE) rating in tenths: 72 is 7.2. The rating of a puzzle
 *              is the rating of the hardest step on its easiest solving path.
 *   bounded    the rater stopped at its work limit (or found no technique to go on with):
 *              the rating is a lower bound of the true one.
 *   level      "easy", "medium", "hard", "expert" or "extreme": a range of ratings (see
 *              nonet_levels).
 *   step       one logical step of the solving path: its rating, technique, the text the
 *              command line's -e prints, the digits it places and the candidates it removes.
 *
 * STATUSES AND MESSAGES
 * Every function that can fail returns a nonet_status; NONET_OK is 0. nonet_status_text()
 * gives a status in words; nonet_last_message() the message of the calling thread's last
 * call that did not return NONET_OK, as the command line words it ("character 5 is 'x', not
 * 0-9 or '.'", "Level must be easy, medium, hard, expert, extreme, MIN-MAX or MIN- (as
 * 7.0-7.9)"). No function prints, exits or aborts.
 *
 * THREADS AND MEMORY
 * Every function may be called from any number of threads at once; each call is
 * independent of every other. A nonet_generator is used by one thread at a time. Results
 * go into memory the caller passes. The rater's working memory (about 13 MB) belongs to
 * the calling thread: it is taken from the heap at the thread's first rating, kept for the
 * thread's next ones, and freed when the thread ends or by nonet_release_thread_memory().
 * Nothing is kept on the thread's stack beyond a few tens of kilobytes.
 *
 * VERSIONS
 * NONET_VERSION_MAJOR/MINOR/PATCH are the header's version, nonet_version() the library's.
 * The shared library is libnonet.so.MAJOR (libnonet.so.0, the file libnonet.so.0.1): the
 * releases of one major version keep its binary interface, only adding to it (functions,
 * statuses, techniques at the end), so a program built with 0.1 runs with any later 0.x; a
 * release that breaks it (a struct's layout, a function's meaning) raises the major version.
 * The static library libnonet.a is C++ inside: a program linked by the C compiler also links
 * the C++ runtime (-lstdc++ -lm with g++), which CMake's nonet::nonet_static and
 * `pkg-config --static --libs nonet` add themselves.
 *
 * WORK LIMIT
 * The hardest known puzzles need nested forcing chains whose search grows quickly, so the
 * rater bounds its work per call (a few seconds at most); a path cut short there gives a
 * bounded rating. Generation bounds the complete grids it tries per puzzle.
 */
#ifndef NONET_H
#define NONET_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(NONET_BUILDING_SHARED) && defined(__GNUC__)
#define NONET_API __attribute__((visibility("default")))
#else
#define NONET_API
#endif

#define NONET_VERSION_MAJOR 0
#define NONET_VERSION_MINOR 1
#define NONET_VERSION_PATCH 0

/* Bytes of a grid written by the library: 81 characters and a NUL. */
#define NONET_GRID_SIZE 82
/* Bytes of a position written by the library: 729 characters and a NUL. */
#define NONET_POSITION_SIZE 730
/* Bytes of a technique name with its NUL (the longest name has 64 characters). */
#define NONET_TECHNIQUE_SIZE 96
/* Bytes of a step's text with its NUL (the longest chains take about 1,500 characters). */
#define NONET_STEP_TEXT_SIZE 2048

/* What a call came to. */
typedef enum nonet_status {
    NONET_OK = 0,                /* done: for a puzzle, it has exactly one solution */
    NONET_NO_SOLUTION = 1,       /* the puzzle has no solution (givens that break the rules too) */
    NONET_SEVERAL_SOLUTIONS = 2, /* the puzzle has more than one solution */
    NONET_NOT_A_PUZZLE = 3,      /* the text is no puzzle: too short, or a character other than
                                    0-9 and '.' among its first 81 */
    NONET_INVALID_ARGUMENT = 4,  /* a NULL pointer, a buffer too small, an unknown level or
                                    symmetry, a position that changes a given */
    NONET_NO_PUZZLE_FOUND = 5,   /* generation gave up: the options cannot be met together, or
                                    the grids it may try ran out */
    NONET_WRONG_DIGITS = 6,      /* hint: the position holds digits the solution does not, or
                                    struck out a cell's answer */
    NONET_SOLVED = 7,            /* hint: the position is the solution: no step is left */
    NONET_OUT_OF_MEMORY = 8,     /* the thread's working memory could not be made */
    NONET_NO_STEP_FOUND = 9      /* hint: no technique makes progress within the work limit */
} nonet_status;

/* The status in words, as "no solution"; "unknown status" for a value not listed above. */
NONET_API const char* nonet_status_text(nonet_status status);

/* The message of the calling thread's last call that did not return NONET_OK, in the
 * command line's words, without a line end; "" when there was none. Valid until the
 * thread's next call. */
NONET_API const char* nonet_last_message(void);

/* The library's version, "0.1": what `nonet --version` prints after "nonet ". */
NONET_API const char* nonet_version(void);

/* ---- Reading and solving ----------------------------------------------------------------- */

/* Reads the first `length` bytes of `text` as a puzzle in any form nonet reads and writes it
 * as a grid into `grid` (at least NONET_GRID_SIZE bytes). NONET_NOT_A_PUZZLE when it is none
 * (the message names the first bad character, or says it is short); NONET_INVALID_ARGUMENT
 * for a NULL pointer or a small buffer. `grid` is set to "" on failure where there is room.
 * Says nothing about solutions. */
NONET_API nonet_status nonet_read_puzzle(const char* text, size_t length, char* grid, size_t grid_size);

/* Reads the first `length` bytes of `text` as a puzzle or position and writes it as a
 * position (729 characters and a NUL, at least NONET_POSITION_SIZE bytes) into `position`:
 * a position's own candidates, or for a puzzle those its givens leave (a given: its digit
 * alone). `*has_candidates` (when not NULL) is set to 1 when the text was a position, 0 when
 * it was a puzzle. The statuses of nonet_read_puzzle; nonet_read_puzzle writes a position's
 * held digits (its cells with one candidate). */
NONET_API nonet_status nonet_read_position(const char* text, size_t length, char* position, size_t position_size,
                                           int* has_candidates);

/* Solves `puzzle` (a C string). NONET_OK with the solution in `solution` (at least
 * NONET_GRID_SIZE bytes) when it has exactly one; else NONET_NO_SOLUTION,
 * NONET_SEVERAL_SOLUTIONS, NONET_NOT_A_PUZZLE or NONET_INVALID_ARGUMENT, with `solution`
 * set to "" where there is room. The search is complete: it answers every puzzle, the
 * hardest known ones in milliseconds. */
NONET_API nonet_status nonet_solve(const char* puzzle, char* solution, size_t solution_size);

/* Counts the solutions of `puzzle` up to `limit` (1 or more) into `*count`: 0..limit, limit
 * meaning that many or more. NONET_OK whatever the count; NONET_NOT_A_PUZZLE or
 * NONET_INVALID_ARGUMENT (limit below 1, a NULL pointer). Time grows with the limit on
 * puzzles with many solutions. */
NONET_API nonet_status nonet_count(const char* puzzle, long limit, long* count);

/* ---- Rating and explaining --------------------------------------------------------------- */

/* Techniques, in the order the rater tries them (easiest first). The values are stable: a
 * technique keeps its number in later versions. */
typedef enum nonet_technique {
    NONET_TECHNIQUE_NONE = -1, /* no step: the puzzle is a complete grid */
    NONET_FULL_HOUSE = 0,
    NONET_HIDDEN_SINGLE_BLOCK = 1,
    NONET_HIDDEN_SINGLE_LINE = 2,
    NONET_DIRECT_POINTING = 3,
    NONET_DIRECT_CLAIMING = 4,
    NONET_DIRECT_HIDDEN_PAIR = 5,
    NONET_NAKED_SINGLE = 6,
    NONET_DIRECT_HIDDEN_TRIPLET = 7,
    NONET_POINTING = 8,
    NONET_CLAIMING = 9,
    NONET_NAKED_PAIR = 10,
    NONET_X_WING = 11,
    NONET_HIDDEN_PAIR = 12,
    NONET_NAKED_TRIPLET = 13,
    NONET_SWORDFISH = 14,
    NONET_HIDDEN_TRIPLET = 15,
    NONET_XY_WING = 16,
    NONET_XYZ_WING = 17,
    NONET_UNIQUE_RECTANGLE = 18,
    NONET_UNIQUE_LOOP = 19,
    NONET_NAKED_QUAD = 20,
    NONET_JELLYFISH = 21,
    NONET_HIDDEN_QUAD = 22,
    NONET_BUG = 23,
    NONET_ALIGNED_PAIR_EXCLUSION = 24,
    NONET_TURBOT_FISH = 25,
    NONET_X_CHAIN = 26,
    NONET_FORCING_X_CHAIN = 27,
    NONET_X_CYCLE = 28,
    NONET_Y_CYCLE = 29,
    NONET_BIDIRECTIONAL_CYCLE = 30,
    NONET_FORCING_CHAIN = 31,
    NONET_ALIGNED_TRIPLET_EXCLUSION = 32,
    NONET_NISHIO_FORCING_CHAIN = 33,
    NONET_CELL_FORCING_CHAIN = 34,
    NONET_REGION_FORCING_CHAIN = 35,
    NONET_DYNAMIC_CONTRADICTION_CHAIN = 36,
    NONET_DYNAMIC_DOUBLE_CHAIN = 37,
    NONET_DYNAMIC_CELL_CHAIN = 38,
    NONET_DYNAMIC_REGION_CHAIN = 39,
    NONET_DYNAMIC_PLUS_CONTRADICTION_CHAIN = 40,
    NONET_DYNAMIC_PLUS_DOUBLE_CHAIN = 41,
    NONET_DYNAMIC_PLUS_CELL_CHAIN = 42,
    NONET_DYNAMIC_PLUS_REGION_CHAIN = 43,
    NONET_NESTED_CONTRADICTION_CHAIN = 44,
    NONET_NESTED_DOUBLE_CHAIN = 45,
    NONET_NESTED_CELL_CHAIN = 46,
    NONET_NESTED_REGION_CHAIN = 47,
    NONET_TECHNIQUE_COUNT = 48
} nonet_technique;

/* A stable lower-case key for a technique, as "hidden_single_block" or "nested_cell_chain"
 * (for programs: JSON, Python, JavaScript); "" for NONET_TECHNIQUE_NONE and NULL for a value
 * out of range. */
NONET_API const char* nonet_technique_key(int technique);

/* What rating a puzzle found. */
typedef struct nonet_rating {
    int rating;              /* in tenths: 72 is 7.2 */
    int bounded;             /* 1: the work limit ended the path early; `rating` is a lower bound */
    const char* level;       /* the level of `rating`: "easy" .. "extreme" (static text) */
    int technique;           /* the nonet_technique of the hardest step; NONET_TECHNIQUE_NONE for
                                a complete grid */
    char technique_name[NONET_TECHNIQUE_SIZE]; /* its name as the command line prints it, with
                                its subtype ("Unique Loop 6 type 2"); "" for a complete grid */
    int hardest_step;        /* nonet_explain: the index of that step on the path; -1 otherwise */
} nonet_rating;

/* Rates `puzzle`. NONET_OK with `*rating` filled (a complete grid rates 0.0, "easy", no
 * technique); else NONET_NO_SOLUTION, NONET_SEVERAL_SOLUTIONS, NONET_NOT_A_PUZZLE,
 * NONET_INVALID_ARGUMENT or NONET_OUT_OF_MEMORY, with `*rating` untouched. */
NONET_API nonet_status nonet_rate(const char* puzzle, nonet_rating* rating);

/* A cell and a digit: a placement, or a candidate removed. */
typedef struct nonet_cell_digit {
    int cell;  /* 0..80 */
    int digit; /* 1..9 */
} nonet_cell_digit;

/* One step of a solving path. */
typedef struct nonet_step {
    int rating;                                /* in tenths */
    int technique;                             /* a nonet_technique */
    char technique_name[NONET_TECHNIQUE_SIZE]; /* as the command line names it */
    char text[NONET_STEP_TEXT_SIZE];           /* the line `nonet -e` prints for it, no line end:
                                                  "3.4 Hidden Pair: 4,9 in block 4 only in ..." */
    int placed_count;                          /* 0 or 1 */
    nonet_cell_digit placed[1];                /* the digit it places */
    int removed_count;                         /* 0..729 */
    nonet_cell_digit removed[729];             /* the candidates it removes, by cell, then digit */
} nonet_step;

/* Called with each step of a path, in order; `step` is valid during the call only. Return 0
 * to go on, anything else to stop the walk after this step. */
typedef int (*nonet_step_callback)(const nonet_step* step, void* context);

/* Walks the solving path of `puzzle` step by step, handing each step to `on_step` (which
 * may be NULL), and rates it into `rating` (which may be NULL): the steps are those of
 * `nonet -e` and the rating that of `nonet -r`. A caller that stops the walk early (after
 * the first step, for a hint) pays only for the steps walked; `rating` then holds the
 * hardest step so far. The statuses of nonet_rate. */
NONET_API nonet_status nonet_explain(const char* puzzle, nonet_step_callback on_step, void* context,
                                     nonet_rating* rating);

/* What nonet_hint found. */
typedef struct nonet_hint_result {
    nonet_step step;        /* NONET_OK: the next step from the position */
    int wrong_count;        /* NONET_WRONG_DIGITS: how many mistakes the position holds */
    int wrong_cells[81];    /* and their cells, ascending */
    int wrong_digits[81];   /* and at each the digit: the wrong digit the cell holds, or the
                               cell's answer that its candidates struck out */
} nonet_hint_result;

/* The next step from a player's position: `position` is the puzzle with the digits the
 * player placed (any form nonet reads), or a position with the player's own candidates (the
 * 729 form), or NULL for the bare puzzle. NONET_OK with the step the rater takes next from
 * there: the first step nonet_explain takes from the same position (the easiest technique
 * that makes progress on those candidates, so never a step the player already made; a cell
 * whose one candidate a peer still has is a single still to be placed); NONET_WRONG_DIGITS with the mistakes: the cells whose digits differ from
 * the solution, and the cells whose candidates struck out the solution's digit, each with
 * its digit; NONET_SOLVED when the position is the complete solution; NONET_NO_STEP_FOUND
 * when no technique makes progress within the work limit; the statuses of nonet_rate for
 * the puzzle, and NONET_INVALID_ARGUMENT for a position that erases or changes a given (the
 * message names the cell). A position given as digits alone has the candidates its digits
 * leave. */
NONET_API nonet_status nonet_hint(const char* puzzle, const char* position, nonet_hint_result* result);

/* ---- Levels ------------------------------------------------------------------------------ */

/* A level: the ratings from min_rating to max_rating, in tenths, both included. */
typedef struct nonet_level {
    const char* name;
    int min_rating;
    int max_rating; /* 999 for the last level, which has no upper end */
} nonet_level;

/* The levels, easiest first, into `*levels` (static data); returns how many (5). */
NONET_API int nonet_levels(const nonet_level** levels);

/* The name of the level that holds `rating` (tenths): "easy" .. "extreme". */
NONET_API const char* nonet_level_of(int rating);

/* ---- Generating -------------------------------------------------------------------------- */

/* What to generate; the fields mirror the command line's options. Set them after
 * nonet_generate_options_init, which gives the command line's defaults. */
typedef struct nonet_generate_options {
    unsigned int seed;     /* -s: the same seed and options give the same puzzles everywhere */
    int seed_given;        /* 0: a seed is drawn from the system's random source (the seed
                              used is reported in each nonet_puzzle) */
    int number_to_hide;    /* -n: up to 100 a count of cells to empty, above 100 a difficulty
                              (candidates per empty cell, times 100), met within 9 */
    int number_given;      /* 0: -n was not given: 320 without a level, none with one */
    int number_of_guesses; /* -g: the solver must branch more than this; 0 asks for nothing */
    const char* level;     /* -l: a level name, "MIN-MAX" or "MIN-" (as "7.0-7.9"); NULL: any */
    const char* symmetry;  /* -y: "none", "rotate180", "rotate90", "mirror", "flip",
                              "diagonal"; NULL: none */
    int threads;           /* -j: with a level, symmetry or technique, threads of the library's
                              own that thin and rate grids ahead of the calling thread (the
                              puzzles are the same whatever the number), at most 256 (more gets
                              256, as -j does); 0 or 1: the calling thread alone */
    const char* technique; /* -t: the hardest step of every puzzle: a technique's key
                              ("x_wing") or the name the rater prints ("X-Wing"), in any case,
                              spaces, hyphens and underscores alike; NULL: any (see
                              nonet_techniques) */
} nonet_generate_options;

/* Sets the command line's defaults: no seed, no -n, -g 0, no level, no symmetry, no
 * technique; and no threads beside the caller's. */
NONET_API void nonet_generate_options_init(nonet_generate_options* options);

/* Checks `options` without generating: NONET_OK, or NONET_INVALID_ARGUMENT with the command
 * line's message for a level, symmetry or technique it does not know, a level range no
 * puzzle can have, a technique that is never a hardest step, or a technique rated outside
 * the level; NONET_NO_PUZZLE_FOUND for a count no puzzle can have (65 to 100 empty cells). */
NONET_API nonet_status nonet_check_generate_options(const nonet_generate_options* options);

/* A generated puzzle. */
typedef struct nonet_puzzle {
    char puzzle[NONET_GRID_SIZE];
    char solution[NONET_GRID_SIZE];
    unsigned int seed; /* the seed of the run that made it */
    long index;        /* its place in the run, from 0 */
} nonet_puzzle;

/* Makes one puzzle: for the same options and seed, the puzzle of `nonet` with those options
 * (the first line of a -c run). NONET_OK; NONET_INVALID_ARGUMENT or NONET_NO_PUZZLE_FOUND
 * as nonet_check_generate_options says, or NONET_NO_PUZZLE_FOUND when the grids it may try
 * ran out; NONET_OUT_OF_MEMORY. */
NONET_API nonet_status nonet_generate(const nonet_generate_options* options, nonet_puzzle* puzzle);

/* A run that makes puzzles one after another, as `nonet -c` does: the random sequence runs
 * on from one puzzle to the next, so the first N puzzles of a run are the N lines of
 * `nonet -c N` with the same options. */
typedef struct nonet_generator nonet_generator;

/* Starts a run into `*generator`; the statuses of nonet_check_generate_options, and
 * NONET_OUT_OF_MEMORY. The options are copied (their texts too). */
NONET_API nonet_status nonet_generator_create(const nonet_generate_options* options, nonet_generator** generator);

/* The run's next puzzle: the statuses of nonet_generate. After NONET_NO_PUZZLE_FOUND the
 * run is over. */
NONET_API nonet_status nonet_generator_next(nonet_generator* generator, nonet_puzzle* puzzle);

/* Ends a run; NULL does nothing. */
NONET_API void nonet_generator_free(nonet_generator* generator);

/* ---- Practice: puzzles whose hardest step is a chosen technique ------------------------- */

/* A technique as the hardest step of a puzzle (the `technique` of nonet_generate_options). */
typedef struct nonet_technique_info {
    int technique;           /* its nonet_technique */
    const char* key;         /* nonet_technique_key: what `technique` takes ("x_wing") */
    const char* name;        /* the name the rater prints, without a subtype ("Unique Rectangle");
                                nested chains end with the chains inside them, the first kind
                                here (" (+ Forcing Chains)") */
    const char* looks;       /* what the technique looks like, in one line */
    int min_rating;          /* the ratings its steps can have, in tenths */
    int max_rating;          /* 999: no upper end (a chain's rating grows with its length) */
    const char* level;       /* the level of min_rating */
    const char* unreachable; /* NULL when puzzles with it as their hardest step can be made; else
                                why no puzzle has it as its hardest step */
} nonet_technique_info;

/* Every technique, in nonet_technique order, into `*techniques` (static data, which may be
 * NULL); returns how many (NONET_TECHNIQUE_COUNT). */
NONET_API int nonet_techniques(const nonet_technique_info** techniques);

/* ---- Memory ------------------------------------------------------------------------------ */

/* Frees the calling thread's working memory now instead of when the thread ends; its next
 * rating makes it again. */
NONET_API void nonet_release_thread_memory(void);

#ifdef __cplusplus
}
#endif

#endif /* NONET_H */
