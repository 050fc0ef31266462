// The command-line driver: the option grammar, the grid printers and the two run modes.
// Functions here return an exit status instead of calling exit(), so that tests and
// fuzzers can drive a whole run in process; main() only returns what runNonet returns.
#pragma once

#include <climits>
#include <cstdio>

#include "api/puzzle_text.h"
#include "generator/generator.h"

namespace rater {
struct Rating;
}

/// What a run does with the puzzles it is given: -p solves, -r rates, -e explains.
enum PuzzleAction { solveAction, rateAction, explainAction };

/// What the argument list asked for.
struct Settings {
    int numberToHide = 320;    // up to 100: cells to empty; above: candidates per emptied cell, in hundredths
    int numberOfGuesses = 0;   // branchings the thinning must exceed; 0 asks for none
    bool puzzleGiven = false;  // -p, -r or -e seen: puzzle in board.arrayFields
    bool puzzlesFromInput = false;  // the last of them was given "-": puzzles come from standard input
    PuzzleAction action = solveAction;  // the last of -p, -r and -e counts
    bool seedGiven = false;    // -s seen
    int seed = 0;              // -s's value; without -s, the fresh seed the run drew
    int count = 0;             // -c: puzzles to make, each line ended by "\n"; 0: one line, no end
    bool answered = false;     // -h, --help or --version printed its answer: nothing more to do
    bool numberGiven = false;  // -n seen: with -l its target applies too
    const char* levelText = nullptr;     // -l as written (the no-puzzle message repeats it); null: none
    TenthsRange level = {0, openTenths};  // -l as a rating range
    const char* symmetryText = "none";   // -y as written
    Symmetry symmetry = symmetryNone;
};

/// How hard generate mode tries before it gives up with exit status 2.
struct GenerateLimits {
    int attemptsPerGrid;  // hideBlocks calls on one complete grid
    int gridsPerRun;      // complete grids tried
    int shapedGridsPerPuzzle = 5000;  // -l, -y: complete grids tried per puzzle, each thinned once
};
constexpr GenerateLimits defaultGenerateLimits = {100, 50};

/// `limits` without a bound on the complete grids of one puzzle (attempts per grid stay).
/// The bound ends runs whose target no puzzle meets; a batch that has made a puzzle has
/// met its target, so its later puzzles take as many grids as an unlucky one needs.
constexpr GenerateLimits withoutGridBound(GenerateLimits limits) {
    limits.gridsPerRun = INT_MAX;
    limits.shapedGridsPerPuzzle = INT_MAX;
    return limits;
}

/// Exit statuses.
constexpr int exitOk = 0;
constexpr int exitUsage = 1;      // an argument list error, message printed
constexpr int exitBadInput = 1;   // -p -: a line was no puzzle, or the input could not be read
constexpr int exitNoPuzzle = 2;   // generate mode gave up on its target

/// Reads argv[1..argc-1] into `settings`, loading a -p puzzle into board.arrayFields.
/// Returns exitOk, or exitUsage after printing the error's message. Help and version are
/// printed as they are read, with exitOk and settings->answered set: the run is over.
int readOptions(int argc, const char* const* argv, Settings* settings);

/// -l: reads a level name (any case) or a rating range "MIN-MAX" or "MIN-" (one decimal
/// each) into settings->level and keeps `value` as levelText. Returns exitOk, or exitUsage
/// after a message when `value` is malformed or no puzzle can have a rating in the range.
int readLevel(const char* value, Settings* settings);

/// -y: reads a symmetry name (any case) into settings->symmetry. Returns exitOk, or
/// exitUsage after a message naming the symmetries.
int readSymmetry(const char* value, Settings* settings);

/// The synopsis with the option table, for -h and --help.
void printHelp();

/// "nonet VERSION", for --version.
void printVersion();

/// Solves board.arrayFields and prints the solution when it is the only one. Returns exitOk.
int runSolveMode();

/// Rates board.arrayFields (-r): prints its rating line, or only "\n" when it has not
/// exactly one solution. Returns exitOk.
int runRateMode();

/// Explains board.arrayFields (-e): one line per step of the rater's path, then the rating
/// line; only "\n" when it has not exactly one solution. Returns exitOk.
int runExplainMode();

/// Writes the answer `action` gives for `puzzle` (81 values, 0 an empty cell; any other
/// value out of 0..9 makes it no puzzle with one solution), without the final line end:
/// the solution's fields, or the rating line "RATING|LEVEL|TECHNIQUE" (RATING with one
/// decimal, followed by '+' when the rater stopped at its work limit), or the step lines
/// each ended by "\n" and then the rating line; nothing when the puzzle has not exactly
/// one solution.
void writeAnswer(PuzzleAction action, const int* puzzle);

/// Writes the rating line of `rating`, without a line end: "7.2|extreme|Forcing Chain", the
/// rating with one decimal followed by '+' when the rater stopped at its work limit (the
/// rating is then a lower bound), its level and the technique that set it.
void writeRatingLine(const rater::Rating& rating);

/// -p -, -r - and -e - over the lines of `inputFd`: for every line, in order, the answer
/// `action` gives when the line holds a puzzle (its first 81 characters, or a line of
/// nonet's own output format), then "\n". A line that is no puzzle (fewer than 81
/// characters, or one other than 0-9 and '.' among the first 81, and not an own-format
/// line) gets only the line end, and a message naming its line number on standard error.
/// Returns exitOk, or exitBadInput when a line was no puzzle or the input could not be read.
int runPuzzleStream(int inputFd, PuzzleAction action);

/// Where the no-puzzle message of a run goes: standard output for a run of one puzzle
/// (where its callers have always looked), standard error for a -c run, whose standard
/// output holds only lines of data. Flushes standard output first, so that the message
/// follows the lines made before it on a shared screen or file.
std::FILE* noPuzzleStream(bool batch);

/// Makes and prints a puzzle line "puzzle|solution" for the targets. Returns exitOk, or
/// exitNoPuzzle after printing "No puzzle found ..." when the limits ran out or the count
/// target cannot be met by any puzzle.
int runGenerateMode(int numberToHide, int numberOfGuesses, GenerateLimits limits);

/// Makes and prints `count` (1 or more) puzzle lines, each ended by "\n" and written as it is
/// made. Each puzzle is made as a fresh run would make it (board cleared, limits counted
/// afresh); only the random sequence runs on. `limits` bound the first puzzle; the later
/// ones go on withoutGridBound. Returns exitOk, or exitNoPuzzle after the lines made so far
/// and the no-puzzle message on standard error. Draws a progress line on standard error
/// while it is a terminal and count > 1.
int runGenerateBatch(int numberToHide, int numberOfGuesses, int count, GenerateLimits limits);

/// -l and -y: makes and prints the puzzles `settings` asks for as runGenerateBatch does
/// (settings.count lines each ended by "\n"; count 0: one line, no line end), the first
/// from at most limits.shapedGridsPerPuzzle complete grids, the later ones unbounded.
/// Returns exitOk, or exitNoPuzzle after the lines made so far and "No puzzle found for
/// -l LEVEL" followed by the options given with it that the puzzle must meet too (-n N,
/// -g G, -y SYMMETRY; LEVEL and SYMMETRY as written), or without -l "No puzzle found for
/// -n N -g G -y SYMMETRY".
int runShapedBatch(const Settings& settings, GenerateLimits limits);

/// A whole run: options, seeding, one mode. Returns the exit status.
int runNonet(int argc, const char* const* argv, GenerateLimits limits);

/// The progress line of a run that makes many puzzles: made of total, puzzles per second
/// and time left, on standard error, redrawn at most four times a second, only while
/// standard error is a terminal. Plain data, kept by the run's loop.
struct Progress {
    bool enabled;       // standard error is a terminal and there is more than one to make
    bool sharesScreen;  // standard output is a terminal too: clear the line before output
    bool drawn;         // the line is on the screen now
    int total;
    double startSeconds;
    double lastDrawSeconds;
};

/// Starts the clock of a run that makes `total` puzzles. Writes nothing.
void startProgress(Progress* progress, int total);

/// Draws the line for `made` puzzles: the first time, then whenever a quarter of a second
/// has passed since the last drawing. Nothing when not enabled.
void showProgress(Progress* progress, int made);

/// Clears the line when it is drawn (call before output that shares its screen, and at the end).
void clearProgress(Progress* progress);

/// The text of the progress line, without the escape codes: "made/total puzzles, R/s,
/// m:ss left" (h:mm:ss from an hour on). Returns the length written (at most size - 1).
int formatProgress(char* text, int size, int made, int total, double elapsedSeconds);


/// The output format: the 81 cells separated by ":", an empty cell an empty field, no line end.
void displayJsVersion(const int* grid);

/// Diagnostics: nine lines of nine entries, each followed by a space; an empty cell shows
/// "X" when it is cell `markedCell`, else "-".
void displayGrid(const int* grid, int markedCell);

/// Diagnostics: the 81 values one after another, 0 for an empty cell, no separator.
void displayCVersion(const int* grid);

/// Diagnostics: the first `length` values separated by ",".
void displayArray(const int* list, int length);

/// Diagnostics: two spaces per level.
void tabber(int level);
