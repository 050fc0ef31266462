// Rating a puzzle: walk the path step by step and keep the highest step rating.
#include <cstdio>
#include <iterator>
#include <cstring>

#include "rater/rater.h"
#include "rater/scratch.h"
#include "rater/techniques.h"
#include "rater/text.h"
#include "solver/solver.h"

namespace rater {
namespace {

// Chain propagations one puzzle may spend. The hardest published puzzles need nested
// chains whose search grows quickly; past this the path ends and the rating is marked as a
// lower bound. Every puzzle of the hardest list (data/hardest1106.txt) finishes within it,
// the slowest in a few seconds; a quarter of this bound left 47 of them unfinished.
constexpr long workBudgetPerPuzzle = 800'000'000;

constexpr int noCap = 1000;  // above every rating

// A budget the chain finders spend at their first propagation: they find nothing, and the
// path ends where its next step would need a chain.
constexpr long noChainBudget = 1;

// The puzzle's only solution: each cell's digit, and the same as a digit mask.
struct Solution {
    int digits[cellCount];
    std::uint16_t bits[cellCount];
};

// What a path starts from: a puzzle's givens, or (puzzle null) a position's candidates.
struct PathStart {
    const int* puzzle;
    const std::uint16_t* candidates;
};

bool loadStart(const PathStart& start, Grid* grid) {
    return start.puzzle != nullptr ? loadGrid(start.puzzle, grid)
                                   : loadGridFromCandidates(start.candidates, grid);
}

// True when the start has exactly one solution, then kept in `solution`.
bool solveUniquely(const PathStart& start, Solution* solution) {
    const int solutions = start.puzzle != nullptr ? solveExactly(start.puzzle, solution->digits)
                                                  : solveExactlyWithin(start.candidates, solution->digits);
    if (solutions != 1) return false;
    for (int cell = 0; cell < cellCount; ++cell)
        solution->bits[cell] = static_cast<std::uint16_t>(digitBit(solution->digits[cell]));
    return true;
}

// True when `step` agrees with the puzzle's only solution: what it places is the solution's
// digit and what it removes is not. A step that fails this is a fault of the rater.
bool agreesWithSolution(const Step& step, const Solution& solution) {
    if (step.placedCell >= 0 && step.placedDigit != solution.digits[step.placedCell]) return false;
    // 16 bits wide and no early exit: the compiler makes this loop a few vector operations.
    std::uint16_t removedSolution = 0;
    for (int cell = 0; cell < cellCount; ++cell) removedSolution |= step.removed[cell] & solution.bits[cell];
    return removedSolution == 0;
}

// Takes the next step, as `findStep` finds it, once it agrees with the solution.
// Returns false, the rating marked as a lower bound, when there is none (the work budget ran
// out) or it does not agree.
bool takeCheckedStep(Grid* grid, const Solution& solution, Finder findStep, Step* step, Rating* rating) {
    if (!findStep(*grid, step) || !agreesWithSolution(*step, solution)) {
        rating->bounded = true;
        return false;
    }
    applyStep(grid, *step);
    return true;
}

void startRating(Rating* rating) {
    rating->tenths = 0;
    rating->technique[0] = '\0';
    rating->bounded = false;
    rating->belowShown = false;
    rating->hasHardest = false;
    rating->hardest = Technique::fullHouse;
    rating->hardestStep = -1;
    rating->techniquesTaken = 0;
}

// A rating in the order the reference compares ratings: a step rated a hair below the rating
// it shows comes after the others that show it.
constexpr int hardnessOrder(int tenths, bool belowShown) { return 2 * tenths - (belowShown ? 1 : 0); }

// Takes `step` (the path's step number `index`, -1 when not counted) as the path's hardest
// so far when it is rated above every earlier step.
void noteStep(const Step& step, int index, Rating* rating) {
    rating->techniquesTaken |= std::uint64_t{1} << static_cast<int>(step.technique);
    if (hardnessOrder(step.rating, step.ratedBelowShown) <= hardnessOrder(rating->tenths, rating->belowShown)) return;
    rating->tenths = step.rating;
    rating->belowShown = step.ratedBelowShown;
    rating->hasHardest = true;
    rating->hardest = step.technique;
    rating->hardestStep = index;
    nameStep(step, rating->technique, sizeof rating->technique);
}

// Walks the path step by step, each shown to `sink`, until the grid is solved, the budget
// runs out or the sink stops it.
int explainPath(const PathStart& start, Rating* rating, StepSink sink, void* context, long budget) {
    if (!reserveScratch()) return rateNoMemory;
    Solution solution;
    if (!solveUniquely(start, &solution)) return rateNotUnique;
    Grid grid;
    loadStart(start, &grid);
    startRating(rating);
    resetWorkBudget(budget);
    Step step;
    for (int index = 0; grid.emptyCount > 0; ++index) {
        if (!takeCheckedStep(&grid, solution, findNextStep, &step, rating)) return rateBounded;
        noteStep(step, index, rating);
        char line[2048];
        describeStep(step, line, sizeof line);
        if (!sink(step, line, context)) break;
    }
    return rateDone;
}

// The singles that open the path, placed in sweeps: full houses, then hidden singles in
// blocks, then in rows and columns. Whichever order the path takes them in, it needs a
// kind exactly when the easier kinds alone leave a single of it; so the hardest kind
// placed is the path's hardest step so far. Stops at the first kind rated above
// `capTenths` that places anything (where the path would stop) and returns false; true
// when no kind went above the cap.
bool placeOpeningSingles(Grid* grid, Rating* rating, int capTenths) {
    struct Stage {
        SingleKinds kinds;
        Technique technique;
        int tenths;
    };
    constexpr Stage stages[] = {{SingleKinds::fullHouses, Technique::fullHouse, 10},
                                {SingleKinds::blockSingles, Technique::hiddenSingleBlock, 12},
                                {SingleKinds::allSingles, Technique::hiddenSingleLine, 15}};
    for (const Stage& stage : stages) {
        if (grid->emptyCount == 0) break;
        if (!placeSingles(grid, stage.kinds)) continue;
        Step step;
        clearStep(&step, stage.technique, stage.tenths);
        noteStep(step, -1, rating);
        if (stage.tenths > capTenths) return false;
    }
    return true;
}

// Rates the path without showing it, until the grid is solved, the budget runs out, or a
// step rated above `capTenths` is taken (that step's rating then stands as a lower bound).
// Singles are placed in sweeps (placeSingles): the path takes them before anything else,
// and after its first other step they are rated below that step, so neither their order
// nor their ratings change the result. A path that singles finish needs no solver: each
// placement was forced, so the grid they fill is the only solution.
int ratePath(const PathStart& start, Rating* rating, int capTenths, long budget) {
    if (!reserveScratch()) return rateNoMemory;
    Grid grid;
    if (!loadStart(start, &grid)) return rateNotUnique;
    startRating(rating);
    const bool withinCap = placeOpeningSingles(&grid, rating, capTenths);
    Solution solution;
    if ((grid.emptyCount > 0 || start.puzzle == nullptr) && !solveUniquely(start, &solution))
        return rateNotUnique;
    if (!withinCap) {
        rating->bounded = true;
        return rateBounded;
    }
    if (grid.emptyCount == 0) return rateDone;
    resetWorkBudget(budget);
    Step step;
    while (grid.emptyCount > 0) {
        if (!takeCheckedStep(&grid, solution, findNextStepAfterSingles, &step, rating)) return rateBounded;
        noteStep(step, -1, rating);
        if (step.rating > capTenths) {
            rating->bounded = true;
            return rateBounded;
        }
        placeSingles(&grid, SingleKinds::allSingles);
    }
    return rateDone;
}

}  // namespace

int ratePuzzle(const int* puzzle, Rating* rating) {
    return ratePath({puzzle, nullptr}, rating, noCap, workBudgetPerPuzzle);
}

int ratePosition(const std::uint16_t* candidates, Rating* rating) {
    return ratePath({nullptr, candidates}, rating, noCap, workBudgetPerPuzzle);
}

int ratePuzzleUpTo(const int* puzzle, int capTenths, bool withChains, Rating* rating) {
    return ratePath({puzzle, nullptr}, rating, capTenths, withChains ? workBudgetPerPuzzle : noChainBudget);
}

int ratePuzzleUpToWithin(const int* puzzle, int capTenths, long chainWork, Rating* rating) {
    return ratePath({puzzle, nullptr}, rating, capTenths, chainWork < noChainBudget ? noChainBudget : chainWork);
}

int explainPuzzle(const int* puzzle, Rating* rating, StepSink sink, void* context) {
    return explainPath({puzzle, nullptr}, rating, sink, context, workBudgetPerPuzzle);
}

int explainPosition(const std::uint16_t* candidates, Rating* rating, StepSink sink, void* context) {
    return explainPath({nullptr, candidates}, rating, sink, context, workBudgetPerPuzzle);
}

int nextStepFrom(const int* position, const std::uint16_t* candidates, const int* solution, Step* step) {
    if (!reserveScratch()) return rateNoMemory;
    Grid grid;
    Solution known;
    const PathStart start{candidates != nullptr ? nullptr : position, candidates};
    if (!loadStart(start, &grid)) return rateBounded;  // the caller checked it against the solution
    for (int cell = 0; cell < cellCount; ++cell) {
        known.digits[cell] = solution[cell];
        known.bits[cell] = static_cast<std::uint16_t>(digitBit(solution[cell]));
    }
    resetWorkBudget(workBudgetPerPuzzle);
    Rating unused;
    startRating(&unused);
    return takeCheckedStep(&grid, known, findNextStep, step, &unused) ? rateDone : rateBounded;
}

void releaseThreadMemory() { releaseScratch(); }

const char* levelName(int tenths) {
    for (const Level& level : levels)
        if (tenths <= level.maxTenths) return level.name;
    return levels[std::size(levels) - 1].name;
}

}  // namespace rater
