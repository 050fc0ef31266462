// Puzzles of a chosen level or symmetry (-l, -y). A complete grid is thinned orbit by
// orbit; without -l the thinning stops at the count or ratio target, with -l the rater
// chooses where to stop, aiming at a range: the puzzle's share of its level (see
// level_shares.cpp) for its first grids, then the whole level. Two stopping rules:
//
//   stopBySearch  thin to a minimal puzzle, then search the removals for the last puzzle
//                 whose rating is not above the range (ratings grow, with few exceptions,
//                 as givens go), and keep it when it is inside. About log2(60) ratings.
//   stopAtRatio   stop the thinning at the ratio target (320 unless -n says otherwise),
//                 as generate mode does, and rate that one puzzle.
//
// A grid whose choice misses the range is dropped and the next grid tried, up to the
// limit. A rating the rater could not finish (bounded: the true rating is at least the
// one it gives) counts as inside a range only when the range has no upper end and the
// bound reaches its lower end; against a closed range it counts as above.
//
// Every grid draws the same random values (its fill, then the order of all its orbits)
// whatever it aims at and whatever the rater says of it: ratings choose only which grid's
// puzzle is kept and where its thinning stops, so they can be worked out ahead.
#include <cstring>

#include "generator/shaped.h"
#include "generator/thinning.h"
#include "rater/rater.h"
#include "solver/solver.h"

namespace {

constexpr int defaultRatioTarget = 320;

enum Fit { below, inside, above };

// The rater walks the path only as far as the answer needs: against a closed range up to
// the first step above its MAX (with no chain searched when the MAX is below them: a chain
// step would pass it), against an open one up to the first step that reaches its MIN.
Fit fitOf(const int* puzzle, TenthsRange range) {
    constexpr int firstChainTenths = 65;
    rater::Rating rating;
    const bool open = range.maxTenths == openTenths;
    const int cap = open ? range.minTenths - 1 : range.maxTenths;
    const bool withChains = open || cap >= firstChainTenths;
    const int status = rater::ratePuzzleUpTo(puzzle, cap, withChains, &rating);
    if (status != rater::rateDone && status != rater::rateBounded)
        return above;  // no memory to rate with (never no single solution: the thinning keeps one)
    if (rating.bounded) {
        if (!open) return above;
        return rating.tenths >= range.minTenths ? inside : below;
    }
    if (rating.tenths < range.minTenths) return below;
    return rating.tenths > range.maxTenths ? above : inside;
}

bool isCountTarget(const ShapeRequest& request) { return request.targetAsked && request.numberToHide <= 100; }

// -l or -t: the rater decides where a thinning stops.
bool rangeAsked(const ShapeRequest& request) { return request.levelAsked || request.techniques != 0; }

ThinningGoal goalOf(const ShapeRequest& request, const Orbits& orbits, LevelStrategy strategy) {
    if (isCountTarget(request)) return {thinToCount, reachableCount(orbits, request.numberToHide)};
    if (rangeAsked(request) && strategy == stopBySearch) return {thinToMinimal, 0};
    return {thinToRatio, request.targetAsked ? request.numberToHide : defaultRatioTarget};
}

// The removal counts at which a -l puzzle may stop, ascending: every count of a minimal
// thinning, or only those whose ratio meets a -n ratio target. Returns how many.
int allowedStops(const Thinning& thinning, const Orbits& orbits, const ShapeRequest& request, int* stops) {
    int count = 0;
    for (int i = 1; i <= thinning.removedCount; ++i) {
        if (request.targetAsked) {
            int puzzle[cellCount];
            puzzleAfter(thinning, orbits, i, puzzle);
            const int ratio = candidateRatioOf(puzzle, thinning.emptiedAfter[i]);
            if (judgeDifficulty(ratio, request.numberToHide) != targetMet) continue;
        }
        stops[count++] = i;
    }
    return count;
}

Fit fitAfter(const Thinning& thinning, const Orbits& orbits, int removals, TenthsRange range) {
    int puzzle[cellCount];
    puzzleAfter(thinning, orbits, removals, puzzle);
    return fitOf(puzzle, range);
}

// Binary search over `stops` for the last stop whose puzzle is not above `range`.
// Returns its removal count when that puzzle is inside, else -1.
int searchStop(const Thinning& thinning, const Orbits& orbits, const int* stops, int count,
               TenthsRange range) {
    if (count == 0) return -1;
    const Fit last = fitAfter(thinning, orbits, stops[count - 1], range);
    if (last != above) return last == inside ? stops[count - 1] : -1;
    int low = 0, high = count - 2, best = -1;
    Fit bestFit = above;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const Fit fit = fitAfter(thinning, orbits, stops[middle], range);
        if (fit == above) {
            high = middle - 1;
        } else {
            best = middle;
            bestFit = fit;
            low = middle + 1;
        }
    }
    return best >= 0 && bestFit == inside ? stops[best] : -1;
}

// Where the thinning of one grid stops for `request` and `aim`: a removal count, or -1 for none.
int chooseStop(const Thinning& thinning, const Orbits& orbits, const ShapeRequest& request, Aim aim) {
    if (!rangeAsked(request)) return thinning.removedCount;
    if (isCountTarget(request) || aim.strategy == stopAtRatio)
        return fitAfter(thinning, orbits, thinning.removedCount, aim.range) == inside ? thinning.removedCount : -1;
    int stops[cellCount];
    const int count = allowedStops(thinning, orbits, request, stops);
    return searchStop(thinning, orbits, stops, count, aim.range);
}

// The measured choice: which stopping rule reaches a range fastest (BM_Range and BM_Level
// in bench/level_bench.cpp, puzzles per CPU second, search / ratio): 1.0-1.4 2,400 / 3,600,
// 1.5-2.4 2,400 / 3,500, 1.5-1.5 2,400 / 4,400, 1.0-2.0 3,200 / 10,200, 1.5-3.0 3,100 /
// 5,000; 1.7-2.4 1,300 / 720, 2.0-2.4 1,200 / 700, 2.5-3.0 510 / 110, 2.5-4.4 650 / 210,
// 3.0-4.4 380 / 200. The ratio target lands on 1.2 or 1.5 for most grids (83% at the
// default), so it wins exactly when the range holds one of them.
LevelStrategy strategyFor(TenthsRange range) {
    const auto holds = [range](int tenths) { return tenths >= range.minTenths && tenths <= range.maxTenths; };
    return holds(12) || holds(15) ? stopAtRatio : stopBySearch;
}

// Whether the hardest step of `puzzle` is one of `techniques` (0: any).
bool hardestIsAsked(const int* puzzle, std::uint64_t techniques) {
    if (techniques == 0) return true;
    rater::Rating rating;
    if (rater::ratePuzzle(puzzle, &rating) != rater::rateDone || !rating.hasHardest) return false;
    return (techniques >> static_cast<int>(rating.hardest) & 1) != 0;
}

Aims aimsOf(const ShapeRequest& request) {
    if (request.techniques != 0) {  // -t with a -n target: the ratings its techniques can have
        const Aim practice = {practiceAim(request), stopBySearch};
        return {practice, 0, practice};
    }
    const Aim whole = {request.level, strategyFor(request.level)};
    if (!request.levelAsked) return {whole, 0, whole};
    const TenthsRange share = shareOf(request.level, request.ordinal);
    return {{share, strategyFor(share)}, gridsPerShare, whole};
}

// Makes one puzzle from at most `gridLimit` complete grids on the calling thread. Returns 1
// with the puzzle, 0 when no grid gave one.
int makeFromGrids(const ShapeRequest& request, const Aims& aims, int gridLimit, int* puzzle, int* solution) {
    std::memset(&board, 0, sizeof board);  // each puzzle as a fresh run makes it
    ShapedCandidate candidate;
    candidate.request = request;
    orbitsOf(request.symmetry, &candidate.orbits);
    for (int grids = 0; grids < gridLimit; ++grids) {
        drawCandidate(aimOfGrid(aims, grids), &candidate);
        judgeCandidate(&candidate);
        if (!candidate.kept) continue;
        std::memcpy(puzzle, candidate.puzzle, sizeof candidate.puzzle);
        std::memcpy(solution, candidate.grid, sizeof candidate.grid);
        return 1;
    }
    return 0;
}

}  // namespace

void drawCandidate(Aim aim, ShapedCandidate* candidate) {
    while (createGrid() != 1) {
    }  // a failed fill is no grid
    std::memcpy(candidate->grid, board.arrayFields, sizeof candidate->grid);
    shuffleOrbits(candidate->orbits.count, candidate->order);
    candidate->aim = aim;
    candidate->judgeSeed = 0;
    if (candidate->request.techniques != 0) candidate->judgeSeed = static_cast<unsigned>(randomSource());
    candidate->randomAfter = threadRandom;
}

bool branchesEnough(const int* puzzle, int numberOfGuesses) {
    if (numberOfGuesses == 0) return true;
    int solution[cellCount];
    long guesses = 0;
    solveExactlyCountingGuesses(puzzle, solution, &guesses);
    return guesses > numberOfGuesses;
}

void judgeCandidate(ShapedCandidate* candidate) {
    const ShapeRequest& request = candidate->request;
    if (request.techniques != 0 && !request.targetAsked) return judgePracticeCandidate(candidate);
    const Orbits& orbits = candidate->orbits;
    Thinning thinning;
    candidate->kept = false;
    const ThinningGoal goal = goalOf(request, orbits, candidate->aim.strategy);
    if (thinOrbitsInOrder(candidate->grid, orbits, candidate->order, goal, &thinning) != 1) return;
    const int stop = chooseStop(thinning, orbits, request, candidate->aim);
    if (stop < 0) return;
    puzzleAfter(thinning, orbits, stop, candidate->puzzle);
    candidate->kept = hardestIsAsked(candidate->puzzle, request.techniques) &&
                      branchesEnough(candidate->puzzle, request.numberOfGuesses);
}

int makeShapedPuzzleWith(const ShapeRequest& request, LevelStrategy strategy, int gridLimit, int* puzzle,
                         int* solution) {
    const Aim whole = {request.level, strategy};
    return makeFromGrids(request, {whole, 0, whole}, gridLimit, puzzle, solution);
}

int makeShapedPuzzle(const ShapeRequest& request, int gridLimit, int* puzzle, int* solution) {
    return makeFromGrids(request, aimsOf(request), gridLimit, puzzle, solution);
}

int makeShapedPuzzleOn(ShapedWorkers* workers, const ShapeRequest& request, int gridLimit, int* puzzle,
                       int* solution) {
    if (workers == nullptr) return makeShapedPuzzle(request, gridLimit, puzzle, solution);
    const Aims aims = aimsOf(request);
    return makeWithWorkers(workers, request, aims, gridLimit, puzzle, solution);
}
