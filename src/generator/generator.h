// The generator: a random complete grid, then random clue removal under a uniqueness test.
#pragma once

#include <climits>
#include <cstdint>

#include "board/board.h"

/// A random sequence of nonet's own: values 0..2147483647, for a seed the same as glibc's
/// random() after srandom(seed), on every platform (random.cpp says how).
struct RandomState {
    std::uint32_t table[31];
    int front, rear;  // the table entries the next value adds
};

/// Starts `state`'s sequence for `seed`. None.
void seedRandom(RandomState* state, unsigned seed);

/// The next value of `state`'s sequence, 0..2147483647.
long nextRandom(RandomState* state);

/// The calling thread's sequence, which the generator draws from (seed it with seedRandom).
extern constinit thread_local RandomState threadRandom;

/// Where freshSeedFrom looks for a seed, in this order; whatever fails, the process itself
/// (the clock in nanoseconds, the process id, the stack's address) gives one.
struct SeedSources {
    bool systemCall = true;                // getrandom(2)
    const char* device = "/dev/urandom";   // null: none
};

/// A seed for a run given none: different for every run, also for runs started together.
/// None (it always gives one).
unsigned freshSeedFrom(const SeedSources& sources);

/// freshSeedFrom the system's sources: what a run without -s is seeded with.
unsigned freshSeed();

/// nextRandom(&threadRandom).
long nextThreadRandom();

/// Where the generator's random values come from, per thread: values 0..2147483647.
/// Tests point it at a scripted source; everything else leaves it at nextThreadRandom.
using RandomSourceFunction = long (*)();
extern constinit thread_local RandomSourceFunction randomSource;

/// A uniform position in 0..n-1 for 1 <= n <= 9: a random value divided by 2147483647 / n,
/// drawn again while the quotient is n or more. Calls randomSource even for n = 1.
int drawCandidatePosition(int n);

/// A uniform cell 0..80 among the cells whose entry in `untried` is not -1; at least one
/// must be. A value that gives 81 or a tried cell is drawn again.
int drawUntriedCell(const int* untried);

/// Fills board.arrayFields with a random complete grid, row by row, restarting the current
/// row at a dead end. Returns 1 on success; 0 at the 16th dead end of the call, with the
/// rows above that dead end's row filled and every other cell 0.
int createGrid();

/// Candidate ratio: `candidateSum` / `emptiedCells` * 100 in single precision, truncated
/// (210 over 50 is 419). `emptiedCells` is at least 1.
int candidateRatio(int candidateSum, int emptiedCells);

/// What a difficulty target makes of a ratio: stop, go on removing, or fail the attempt.
enum DifficultyVerdict { targetMet, keepRemoving, overshot };
DifficultyVerdict judgeDifficulty(int ratio, int numberToHide);

/// Thins the complete grid in board.arrayFields into a puzzle with exactly one solution.
/// `numberToHide` up to 100 is a count of cells to empty; above 100 a candidate ratio to
/// meet within 9. A non-zero `numberOfGuesses` N also asks for more than N branchings of the
/// uniqueness tests in all. Returns 1 when the puzzle meets everything asked, 0 when the
/// attempt failed (arrayFields partly thinned). Resets board.guesses at entry.
int hideBlocks(int numberToHide, int numberOfGuesses);

/// How hard generation tries before it gives up on a puzzle.
struct GenerateLimits {
    int attemptsPerGrid;  // hideBlocks calls on one complete grid
    int gridsPerRun;      // complete grids tried
    int shapedGridsPerPuzzle = 5000;  // -l, -y: complete grids tried per puzzle, each thinned once
    int practiceGridsPerPuzzle = 0;   // -t: the same; 0 takes the technique's own (practiceGridBound)
};
constexpr GenerateLimits defaultGenerateLimits = {100, 50};

/// `limits` without a bound on the complete grids of one puzzle (attempts per grid stay).
/// The bound ends runs whose target no puzzle meets; a batch that has made a puzzle has
/// met its target, so its later puzzles take as many grids as an unlucky one needs.
constexpr GenerateLimits withoutGridBound(GenerateLimits limits) {
    limits.gridsPerRun = INT_MAX;
    limits.shapedGridsPerPuzzle = INT_MAX;
    limits.practiceGridsPerPuzzle = INT_MAX;
    return limits;
}

/// Makes one puzzle as plain generate mode does (no -l, no -y): complete grids from
/// createGrid, each thinned by hideBlocks up to limits.attemptsPerGrid times, at most
/// limits.gridsPerRun grids, from a board cleared first. Returns 1 with the puzzle in `puzzle`
/// and its solution in `solution`, 0 when the limits ran out. Leaves board.arrayFields and
/// board.solution holding them too.
int makePlainPuzzle(int numberToHide, int numberOfGuesses, GenerateLimits limits, int* puzzle, int* solution);

// ---- Puzzles of a chosen level or symmetry (-l, -y) -------------------------------------
// A path of its own beside the one above, which it leaves untouched: without -l and -y the
// output for a seed stays what it was. Grids still come from createGrid; thinning empties
// whole orbits of the symmetry in a random order, tests uniqueness with solveExactly, and
// the rater chooses where along the thinning to stop.

/// The symmetries the givens can have (-y). An orbit is a set of cells the symmetry maps
/// onto each other: the cells a symmetric puzzle empties or keeps together.
enum Symmetry { symmetryNone, symmetryRotate180, symmetryRotate90, symmetryMirror, symmetryFlip, symmetryDiagonal };

/// The cells of a symmetry split into orbits: orbit k holds size[k] cells (1, 2 or 4),
/// cells[k][0..size[k]-1], the lowest cell first and then its images in turn; orbits in
/// the order of their lowest cell.
struct Orbits {
    int count;
    int size[cellCount];
    int cells[cellCount][4];
};

/// The orbits of `symmetry`. none: 81 single cells; rotate180: each cell with the cell
/// opposite the centre; rotate90: the four turns of a cell; mirror: left-right pairs;
/// flip: top-bottom pairs; diagonal: pairs across the main diagonal (top left to bottom
/// right). The centre, the middle column, the middle row and the diagonal stay single.
void orbitsOf(Symmetry symmetry, Orbits* orbits);

/// The smallest count of emptied cells, at least `wanted` (at least 1), that whole orbits
/// of `orbits` can add up to; 82 when none can (wanted above 81).
int reachableCount(const Orbits& orbits, int wanted);

/// A rating range in tenths, both ends inclusive; maxTenths is openTenths for "and up".
constexpr int openTenths = 999;
struct TenthsRange {
    int minTenths, maxTenths;
};

/// True when some rating a puzzle can have lies in `range` (below 4.5 only the ratings of
/// the scale's techniques, 1.0, 1.2, 1.5 ... 4.4; from 4.5 to 11.9 every tenth).
bool rangeHoldsARating(TenthsRange range);

/// The part of `range` that puzzle number `ordinal` of a batch aims at, so that a batch
/// spreads over the ratings of its range: one of the parts the scale is cut into (the
/// README's level table gives them with their shares), clipped to `range`; parts that hold
/// no rating a puzzle can have are left out. Any stretch of consecutive ordinals takes the
/// parts about in proportion to their shares. `range` itself when no part is left.
TenthsRange shareOf(TenthsRange range, std::uint64_t ordinal);

/// What a run of -l, -y or -t asks of each puzzle.
struct ShapeRequest {
    Symmetry symmetry = symmetryNone;
    bool levelAsked = false;
    TenthsRange level = {0, openTenths};  // with levelAsked: the rater's rating must lie here
    bool targetAsked = true;   // numberToHide applies: always without -l, with -l when -n was given
    int numberToHide = 320;    // as for hideBlocks: up to 100 a count, above a candidate ratio
    int numberOfGuesses = 0;   // solve mode's search on the puzzle must try more digits than this
    std::uint64_t ordinal = 0;  // with levelAsked: the puzzle's number, which picks its shareOf the level
    // -t: bit t set for each technique of the rater (rater::Technique t) that the puzzle's
    // hardest step may be; 0 asks for none. With levelAsked the rating must lie in the level too.
    std::uint64_t techniques = 0;
};

/// The stopping rule along a thinning for -l, chosen per range by measurement (bench/).
enum LevelStrategy { stopBySearch, stopAtRatio };

/// Complete grids a -l puzzle spends on the part of its level that its ordinal picks (its
/// shareOf the level) before it takes any rating of the level: a part that the other
/// options make rare (a -n count, -y rotate90) cannot hold a batch up for long.
constexpr int gridsPerShare = 1000;

/// Makes one puzzle for `request` from at most `gridLimit` complete grids, each thinned
/// once, drawing from randomSource: the one entry for a puzzle of a level, a symmetry or
/// both. With a level, the first gridsPerShare grids aim at the puzzle's shareOf it, later
/// ones at the whole level. The grids tried, their thinnings and the random values drawn
/// do not depend on any rating: ratings only decide which grid's puzzle is kept and where
/// along its thinning it stops. Returns 1 with the puzzle in `puzzle` and its solution in
/// `solution`, 0 when no grid gave one. Uses and clears the board state (createGrid).
int makeShapedPuzzle(const ShapeRequest& request, int gridLimit, int* puzzle, int* solution);

/// Threads that judge (thin and rate) the grids of a shaped run ahead of the thread that
/// draws them: that thread draws every grid and keeps the first one judged good, so the
/// puzzles and the random sequence are those of makeShapedPuzzle whatever the threads.
struct ShapedWorkers;

/// The most worker threads a run starts: more only cost memory and start-up (a thousand took
/// seconds and hundreds of megabytes for one puzzle), and two slots per thread must fit an int.
constexpr int mostWorkerThreads = 256;

/// Starts `threads` worker threads, at most mostWorkerThreads; null when none could start. None.
ShapedWorkers* startShapedWorkers(int threads);

/// Ends the workers and frees them; null does nothing.
void stopShapedWorkers(ShapedWorkers* workers);

/// makeShapedPuzzle with `workers` judging its grids (null: the calling thread alone): the
/// same result, and the random sequence left where makeShapedPuzzle leaves it.
int makeShapedPuzzleOn(ShapedWorkers* workers, const ShapeRequest& request, int gridLimit, int* puzzle, int* solution);

/// For measurements: makeShapedPuzzle aiming at the whole level (no shares) with the
/// stopping rule forced to `strategy`.
int makeShapedPuzzleWith(const ShapeRequest& request, LevelStrategy strategy, int gridLimit, int* puzzle,
                         int* solution);

/// A uniform value 0..n-1 for 1 <= n <= 81: a random value divided by 2147483647 / n,
/// drawn again while the quotient is n or more.
int drawBelow(int n);

/// drawBelow from `state` instead of randomSource, for 1 <= n <= 2147483647.
int drawBelowFrom(RandomState* state, int n);

// ---- Practice puzzles: a chosen hardest technique (-t) -----------------------------------
// A puzzle is made to order: its hardest step (the one -r names) is one of the techniques
// asked. The run draws grids as -l does (makeShapedPuzzle with request.techniques set), and
// each grid is judged by the method measured fastest for its technique (practice.cpp).

/// How a technique of the rater stands as a puzzle's hardest step.
struct PracticeTechnique {
    int technique;            // the rater's Technique, as a number (nonet_technique)
    TenthsRange ratings;      // the ratings its steps can have; maxTenths openTenths: no upper end
    const char* unreachable;  // null when -t makes puzzles of it; else why it is never a hardest step
};

/// The entry of `technique`, 0 .. practiceTechniqueCount - 1.
constexpr int practiceTechniqueCount = 48;
const PracticeTechnique& practiceTechnique(int technique);

/// The ratings a hardest step of one of `techniques` (a mask as ShapeRequest's) can have:
/// the smallest range that holds all of theirs.
TenthsRange practiceRatings(std::uint64_t techniques);

/// The ratings a -t puzzle may have: those of its techniques (practiceRatings), within the
/// level when one is asked too. Empty (min above max) when the two do not meet.
TenthsRange practiceAim(const ShapeRequest& request);

/// The complete grids the first puzzle of a -t run may try before the run gives up: many
/// times what the slowest of `techniques` needs on average.
int practiceGridBound(std::uint64_t techniques);
