// The answers to -h, --help and --version. The option table says what the README's and the
// manual page's say.
#include <cstdio>

#include "driver/driver.h"

#ifndef NONET_VERSION
#error "NONET_VERSION is set by CMake from the project version"
#endif

// Prints the text that -h and --help ask for. It writes to standard output only and returns
// nothing, so readOptions can set settings->answered and end the run with exitOk. The defaults
// stated here must stay in step with Settings and the option parser: -n 320, -f fields, -j one per
// core. The exit statuses must stay in step with exitUsage and exitBadInput (both 1) and
// exitNoPuzzle (2) in driver.h.
void printHelp() {
    // The adjacent literals join into one string at compile time, so a single fputs writes the
    // whole text. fputs adds no line end of its own, which is why the last literal ends in "\n".
    // Its result is not checked, so a failed write goes unreported.
    std::fputs(
        "Usage: nonet [-n numberToHide] [-g numberOfGuesses] [-s seed] [-c count]\n"
        "             [-l level] [-y symmetry] [-t technique] [-j jobs] [-f format]\n"
        "       nonet -p puzzle | -p - [-j jobs] [-f format]\n"
        "       nonet -r puzzle | -r - | -e puzzle | -e - [-j jobs] [-f format]\n"
        "Makes a 9x9 number-placement puzzle and prints \"puzzle|solution\" (generate mode),\n"
        "prints the solution of a puzzle when it has exactly one (solve mode, -p), or rates\n"
        "it on the Sudoku Explainer scale (-r) and shows the solving path (-e).\n"
        "\n"
        "  -n numberToHide     up to 100: cells to empty; above 100: candidates per emptied\n"
        "                      cell times 100, met within 9 (default 320)\n"
        "  -g numberOfGuesses  the solver's tests while thinning must branch more than this\n"
        "                      many times in all (default 0: no minimum)\n"
        "  -s seed             seeds the random generator (default: a fresh seed from the\n"
        "                      system, so that every run differs)\n"
        "  -c count            makes count puzzles, one line each (default: one line, no line end)\n"
        "  -l level            every puzzle rated inside the level: easy, medium, hard, expert,\n"
        "                      extreme (any case), or a rating range MIN-MAX or MIN- (as 7.0-7.9),\n"
        "                      a run's puzzles spread over it; -n then applies only when given\n"
        "                      (default: any rating)\n"
        "  -y symmetry         givens placed symmetrically: none, rotate180, rotate90, mirror,\n"
        "                      flip or diagonal (default: none)\n"
        "  -t technique        every puzzle's hardest step is this technique: its key (x_wing)\n"
        "                      or the name -r prints (X-Wing), any case; a name nonet does not\n"
        "                      know gets the list of keys (default: any technique)\n"
        "  -p puzzle           solves a puzzle: 81 characters row by row, 0 or . an empty cell,\n"
        "                      or a position with candidates: 729 characters, nine per cell\n"
        "                      (the digit d at place d where it is a candidate, else .);\n"
        "                      -p - solves one puzzle per line of standard input, or per\n"
        "                      board drawn as -f grid draws one\n"
        "  -r puzzle           rates a puzzle: prints RATING|LEVEL|TECHNIQUE, for example\n"
        "                      7.2|extreme|Forcing Chain; -r - rates one per line of input\n"
        "  -e puzzle           explains: one line per step, \"RATING TECHNIQUE: what it does\",\n"
        "                      then the -r line; -e - explains one per line of input\n"
        "  -j jobs             threads for -p -, -r -, -e - and for -l, -y and -t runs; the output\n"
        "                      is the same whatever the number (default: one per core)\n"
        "  -f format           how results are written (default fields):\n"
        "                      fields  81 fields separated by ':' (..:3::2:..|4:8:3:9:2:...)\n"
        "                      81      81 characters, . an empty cell (..3.2.6..9..3.5..1...)\n"
        "                      grid    nine rows, blocks set apart (. . 3 | . 2 . | 6 . .);\n"
        "                              a position first with its candidates\n"
        "                      json    one JSON object per line ({\"puzzle\":\"..3.2.6..\",...})\n"
        "                      pdf     A4 pages: four puzzles a page, then the solutions\n"
        "                              (pdf-letter: US Letter); never to a terminal\n"
        "                      svg     one square SVG drawing per line (-p: the solution)\n"
        "  -h, --help          prints this help\n"
        "  --version           prints the version\n"
        "\n"
        "Levels, on the Sudoku Explainer rating scale: easy 1.0-1.4, medium 1.5-2.4,\n"
        "hard 2.5-4.4, expert 4.5-6.4, extreme 6.5 and up. A '+' after a rating (8.3+)\n"
        "marks a path cut short at the work limit: the rating is at least that.\n"
        "\n"
        "Examples: nonet -l hard -c 10              ten hard puzzles, one per line\n"
        "          nonet -y rotate180 -l expert     a newspaper-style symmetric expert puzzle\n"
        "          nonet -l hard -c 60 -f pdf > hard.pdf    a book of 60 hard puzzles\n"
        "          nonet -f 81 -c 100 | nonet -r -  make puzzles and rate them\n"
        "          nonet -t x_wing -c 10            ten puzzles to practise the X-wing\n"
        "\n"
        "Exit status: 0 done; 1 an argument error, or with -p -, -r - or -e - a line that\n"
        "is no puzzle; 2 generate mode found no first puzzle (with -l or -y: in 5000\n"
        "complete grids; with -t: in twenty times what its technique needs on average).\n"
        "With -c, or -f other than fields, standard output holds only data: messages go to\n"
        "standard error.\n",
        stdout);
}

// NONET_VERSION has to expand to a string literal, because it is joined to the literals beside it
// at compile time; the #error above stops the build when it is not defined. The output is a single
// line: "nonet ", the version, then "\n".
void printVersion() { std::fputs("nonet " NONET_VERSION "\n", stdout); }
