/* An example of the nonet library from C: a small tool that solves, rates, explains and
 * generates, printing what the nonet command line prints for the same request.
 *
 *   puzzle_tool solve PUZZLE              like  nonet -p PUZZLE
 *   puzzle_tool rate PUZZLE               like  nonet -r PUZZLE
 *   puzzle_tool explain PUZZLE            like  nonet -e PUZZLE
 *   puzzle_tool generate SEED [LEVEL]     like  nonet -s SEED [-l LEVEL]
 *
 * Build it against an installed nonet with either of
 *   cc puzzle_tool.c $(pkg-config --cflags --libs nonet) -o puzzle_tool
 *   cmake (find_package(nonet) and target_link_libraries(puzzle_tool PRIVATE nonet::nonet))
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <nonet.h>

/* A grid in the command line's own format: 81 fields separated by ':', an empty cell an
 * empty field. */
static void print_fields(const char* grid) {
    for (int cell = 0; cell < 81; ++cell) {
        if (cell > 0) putchar(':');
        if (grid[cell] != '.') putchar(grid[cell]);
    }
}

static void print_rating(const nonet_rating* rating) {
    printf("%d.%d%s|%s|%s", rating->rating / 10, rating->rating % 10, rating->bounded ? "+" : "", rating->level,
           rating->technique_name);
}

static int print_step(const nonet_step* step, void* context) {
    (void)context;
    printf("%s\n", step->text);
    return 0; /* go on: a hint would return 1 here, after the first step */
}

static int solve(const char* puzzle) {
    char solution[NONET_GRID_SIZE];
    if (nonet_solve(puzzle, solution, sizeof solution) == NONET_OK) print_fields(solution);
    return 0;
}

static int rate(const char* puzzle, int explain) {
    nonet_rating rating;
    const nonet_status status = explain ? nonet_explain(puzzle, print_step, NULL, &rating) : nonet_rate(puzzle, &rating);
    if (status == NONET_OK) print_rating(&rating);
    putchar('\n');
    return 0;
}

static int generate(const char* seed, const char* level) {
    nonet_generate_options options;
    nonet_generate_options_init(&options);
    options.seed = (unsigned)atoi(seed);
    options.seed_given = 1;
    options.level = level;
    nonet_puzzle made;
    const nonet_status status = nonet_generate(&options, &made);
    if (status != NONET_OK) {
        fprintf(stderr, "%s\n", nonet_last_message());
        return status == NONET_NO_PUZZLE_FOUND ? 2 : 1;
    }
    print_fields(made.puzzle);
    putchar('|');
    print_fields(made.solution);
    return 0;
}

int main(int argc, char** argv) {
    if (argc >= 3 && strcmp(argv[1], "solve") == 0) return solve(argv[2]);
    if (argc >= 3 && strcmp(argv[1], "rate") == 0) return rate(argv[2], 0);
    if (argc >= 3 && strcmp(argv[1], "explain") == 0) return rate(argv[2], 1);
    if (argc >= 3 && strcmp(argv[1], "generate") == 0) return generate(argv[2], argc >= 4 ? argv[3] : NULL);
    fprintf(stderr, "usage: %s solve|rate|explain PUZZLE, or generate SEED [LEVEL] (nonet %s)\n", argv[0],
            nonet_version());
    return 1;
}
