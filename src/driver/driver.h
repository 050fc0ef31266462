// The command-line driver: the option grammar, the run modes and what they print. It reaches
// the engine through nonet.h (and api/api.h's seam for generation limits, which tests and
// fuzzers turn down); what it prints is written by src/writers. Functions here return an exit
// status instead of calling exit(), so that tests and fuzzers can drive a whole run in
// process; main() only returns what runNonet returns.
#pragma once

#include <climits>
#include <cstdio>

#include "api/api.h"
#include "nonet.h"
#include "writers/writers.h"

using writers::Action;

/// What the argument list asked for.
struct Settings {
    int numberToHide = 320;    // up to 100: cells to empty; above: candidates per emptied cell, in hundredths
    bool numberGiven = false;  // -n seen: with -l its target applies too
    int numberOfGuesses = 0;   // branchings the thinning must exceed; 0 asks for none
    bool puzzleGiven = false;  // -p, -r or -e seen
    const char* puzzleText = nullptr;  // the last of their values, unless it was "-"
    bool puzzlesFromInput = false;     // the last of them was given "-": puzzles come from standard input
    Action action = Action::solve;     // the last of -p, -r and -e counts
    bool seedGiven = false;    // -s seen
    int seed = 0;              // -s's value; without -s, the fresh seed the run drew
    int count = 0;             // -c: puzzles to make, each line ended by "\n"; 0: one line, no end
    bool answered = false;     // -h, --help or --version printed its answer: nothing more to do
    const char* levelText = nullptr;     // -l as written; null: none
    const char* symmetryText = nullptr;  // -y as written; null: none
    const char* techniqueText = nullptr; // -t as written; null: none
    int jobs = 0;              // -j: threads that answer a stream; 0: one per core
    writers::Format format = writers::Format::fields;
    bool messagesToStandardError = false;  // -f other than fields: standard output is data alone
};

/// Exit statuses.
constexpr int exitOk = 0;
constexpr int exitUsage = 1;      // an argument list error, message printed
constexpr int exitBadInput = 1;   // -p -: a line was no puzzle, or the input could not be read
constexpr int exitNoPuzzle = 2;   // generate mode gave up on its target

/// Reads argv[1..argc-1] into `settings`. Returns exitOk, or exitUsage after printing the
/// error's message. Help and version are printed as they are read, with exitOk and
/// settings->answered set: the run is over.
int readOptions(int argc, const char* const* argv, Settings* settings);

/// The threads -j `jobs` asks for: its value (at most 256), or one per core without -j (0).
int threadsOf(int jobs);

/// The generate options of nonet.h that `settings` asks for (texts point into settings).
nonet_generate_options generateOptionsOf(const Settings& settings);

/// The synopsis with the option table, for -h and --help.
void printHelp();

/// "nonet VERSION", for --version.
void printVersion();

/// Sends `out` to standard output and empties it.
void emit(writers::Output* out);

/// What the answer to each puzzle holds beside the action's result: the puzzle read out, the
/// solution of a puzzle that -r or -e rates (as the writer of the run's format needs).
struct AnswerAsked {
    Action action;
    bool withPuzzle;
    bool withSolution;
    bool withCandidates;  // a position's candidates (Answer::candidates)
};

/// What a run of `action` in `format` asks of each answer.
AnswerAsked answerAskedOf(Action action, writers::Format format);

/// Works out the answer to the puzzle in the first `length` bytes of `text`, through
/// nonet.h, into `answer` (whose line number the caller sets).
void answerPuzzle(const AnswerAsked& asked, const char* text, std::size_t length, writers::Answer* answer);

/// -p, -r or -e with a puzzle argument: prints its answer. Returns exitOk.
int runOnePuzzle(const Settings& settings);

/// -p -, -r - and -e - over the lines of `inputFd`: for every line, in order, the answer
/// `action` gives when the line holds a puzzle (its first 81 characters, or a line of
/// nonet's own output format), then "\n". A line that is no puzzle (fewer than 81
/// characters, or one other than 0-9 and '.' among the first 81, and not an own-format
/// line) gets only the line end, and a message naming its line number on standard error.
/// A UTF-8 byte-order mark at the very start is skipped. With `jobs` above 1, that many
/// threads answer the lines, the output byte for byte what one thread writes. Returns exitOk,
/// or exitBadInput when a line was no puzzle or the input could not be read.
int runPuzzleStream(int inputFd, Action action, int jobs, writers::Format format);

/// Generate mode: makes and prints the puzzles `settings` asks for (settings.count lines each
/// ended by "\n"; count 0: one line without a line end), each written as it is made, the
/// first within `limits`, the later ones as long as they need. Returns exitOk, or
/// exitNoPuzzle after the lines made so far and the no-puzzle message: on standard output
/// for a run of one puzzle, on standard error for a -c run. Draws a progress line on
/// standard error while it is a terminal and count > 1.
int runGenerate(const Settings& settings, GenerateLimits limits);

/// A whole run: options, one mode. Returns the exit status.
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
