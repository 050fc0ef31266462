// The rater: rates a puzzle on the Sudoku Explainer (SE) scale the way a person solves it,
// one logical step at a time. At every step it applies the easiest technique that makes
// progress; a step's rating is its technique's (for chains, a base plus a length term); the
// puzzle's rating is the highest step rating on the path. The rater keeps its own candidate
// state and never touches the board of the other modes.
#pragma once

#include <cstdint>

namespace rater {

struct Step;
enum class Technique : std::uint8_t;

/// What rating a puzzle found.
struct Rating {
    int tenths;           // the highest step rating, in tenths: 72 is 7.2
    char technique[96];   // the name of the first step with that rating (the longest takes 64 characters)
    bool bounded;         // the work limit ended the path early: `tenths` is a lower bound
    bool belowShown;      // the hardest step rates a hair below `tenths` (see Step::ratedBelowShown)
    bool hasHardest;      // a step set the rating (not so for a complete grid)
    Technique hardest;    // with hasHardest: that step's technique
    int hardestStep;      // explainPuzzle: that step's index on the path; -1 otherwise
    // Bit t: the path walked took a step of Technique t. ratePuzzle and ratePuzzleUpTo place
    // the singles after the first other step in sweeps, without counting them here.
    std::uint64_t techniquesTaken;
};

/// What ratePuzzle and explainPuzzle return.
enum RateStatus {
    rateNotUnique = 0,  // the puzzle has no solution or several (or a value outside 0..9)
    rateDone = 1,       // rated to the end of the path
    rateBounded = 2,    // the work limit was reached: rating->bounded is set
    rateNoMemory = 3,   // the thread's working memory could not be made: nothing was rated
};

/// Rates `puzzle` (81 values, 0 an empty cell, 1..9 a given). Returns rateNotUnique with
/// `rating` untouched when the puzzle has not exactly one solution.
int ratePuzzle(const int* puzzle, Rating* rating);

/// ratePuzzle for a position given by each cell's candidates (81 digit masks, bit d - 1 for
/// digit d), read as the reference rater reads one (loadGridFromCandidates in grid.h): a
/// cell is placed when it has one candidate that none of its peers has. Returns
/// rateNotUnique when the position has not exactly one solution within its candidates.
int ratePosition(const std::uint16_t* candidates, Rating* rating);

/// ratePuzzle for a caller that only asks how the rating stands against `capTenths`: the
/// path stops at the first step rated above the cap, with that step's rating as a lower
/// bound (rateBounded, rating->bounded set). Without `withChains` the chain finders (6.5
/// and up) get no work budget, so the path ends bounded where its next step would need a
/// chain: enough to tell that a rating passes a cap below 6.5, and much cheaper. A path
/// that stays within the cap gives the rating ratePuzzle gives.
int ratePuzzleUpTo(const int* puzzle, int capTenths, bool withChains, Rating* rating);

/// ratePuzzleUpTo whose chain finders may spend `chainWork` propagations (ratePuzzle's
/// budget is 800 million): a caller that wants only puzzles rated quickly stops the others
/// early, bounded. A path that finishes within it gives the rating ratePuzzle gives.
int ratePuzzleUpToWithin(const int* puzzle, int capTenths, long chainWork, Rating* rating);

/// Called by explainPuzzle with each step and its line, "RATING TECHNIQUE: what it does", no
/// line end. Returns false to stop the path after this step.
using StepSink = bool (*)(const Step& step, const char* line, void* context);

/// ratePuzzle that also hands every step and its line to `sink`, in path order. A path the
/// sink stops returns rateDone with the rating of the steps so far.
int explainPuzzle(const int* puzzle, Rating* rating, StepSink sink, void* context);

/// explainPuzzle for a position given by its candidates, as ratePosition reads it.
int explainPosition(const std::uint16_t* candidates, Rating* rating, StepSink sink, void* context);

/// The step the path takes next from a player's position: `position`, 81 values (a grid with
/// some digits placed), or when `candidates` is not null each cell's candidates, read as
/// ratePosition reads them; the step explainPuzzle or explainPosition takes first. The
/// position agrees with `solution`, the only solution of its puzzle. With the work limit of a
/// rating. Returns rateDone with `step` filled, rateBounded when no step was found within
/// the limit (or none agrees with the solution), rateNoMemory.
int nextStepFrom(const int* position, const std::uint16_t* candidates, const int* solution, Step* step);

/// Frees the calling thread's working memory now; its next rating makes it again.
void releaseThreadMemory();

/// The named level of a rating in tenths: "easy", "medium", "hard", "expert" or "extreme".
const char* levelName(int tenths);

/// The levels as rating ranges in tenths, for -l and the help text.
struct Level {
    const char* name;
    int minTenths, maxTenths;  // inclusive; maxTenths of the last level is open
};
inline constexpr Level levels[] = {
    {"easy", 10, 14}, {"medium", 15, 24}, {"hard", 25, 44}, {"expert", 45, 64}, {"extreme", 65, 999},
};

}  // namespace rater
