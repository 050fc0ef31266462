// Practice puzzles (-t): one drawn grid judged for a puzzle whose hardest step is one of the
// asked techniques, by the method of the technique's plan (practice_plans.cpp):
//
//   search  thin the grid to a minimal puzzle, the orbits of the plan's bias first, then
//           binary-search the removals for the last puzzle rated at most the plan's cap (as
//           -l does); keep it when its hardest step is asked and its rating inside the aim.
//   lock    thin the grid, rating each puzzle on the way up to the cap. Once the technique
//           is on the path before any step above the cap, a removal stands only while it
//           stays there: the thinning keeps the pattern the technique needs. A puzzle whose
//           hardest step is asked ends the search. When the thinning ends with the technique
//           followed by harder steps, orbits are given back one at a time in a random order,
//           each kept while the technique stays on the path, until the steps after it are
//           easy enough (or the trials run out).
//   seeded  a stored puzzle of the technique (practice_seeds.cpp) under a random
//           transformation that keeps its logic (the rater's choice between steps of equal
//           rating may still change, so the transformed puzzle is rated), then moved one
//           given away: a given taken out and another given that makes the solution unique
//           again. The moved puzzle is kept when its hardest step is still asked, else the
//           transformed one.
//
// Every puzzle judged has exactly one solution, and the rater confirms the hardest step of
// the one kept. The judge draws its random values from a sequence of its own, seeded by the
// value drawn with the grid: a grid is judged the same way on any thread.
#include "generator/practice.h"

#include <cstring>

#include "generator/thinning.h"
#include "rater/rater.h"
#include "solver/solver.h"

namespace {

// Chain propagations one rating of a judge may spend (a whole rating may spend 800 million):
// a puzzle that needs more is too slow to rate for a player waiting for a hint anyway.
constexpr long chainWorkPerRating = 40'000'000;
constexpr long seededChainWork = 150'000'000;
constexpr int firstChainTenths = 65;

// The locked thinning rates nothing before this many cells are empty: such puzzles need
// singles only.
constexpr int emptyBeforeRating = 20;
// Orbits the ease-off may give back and ratings it may spend before it gives up on a grid.
constexpr int easeOffGivenBack = 40;
constexpr int easeOffRatings = 400;
// Moves tried from a transformed stored puzzle whose hardest step is asked: a move keeps
// the technique about once in eight, and the ratings of these puzzles take tenths of a
// second, so the transformed puzzle itself is kept when the move misses.
constexpr int seededMoves = 1;

struct Judge {
    const ShapeRequest* request;
    const Orbits* orbits;
    const int* grid;  // the drawn grid: the solution of every puzzle thinned from it
    TenthsRange aim;  // the rating the kept puzzle must have
    int capTenths;    // the steering cap: no path is rated past it
    long chainWork;
    RandomState random;
};

enum class Verdict { hit, seen, missed };

bool isAsked(const Judge& judge, rater::Technique technique) {
    return (judge.request->techniques >> static_cast<int>(technique) & 1) != 0;
}

// Rates `puzzle` up to the cap: a hit when its hardest step is asked and its rating inside
// the aim; seen when an asked technique is on the path before any step above the cap.
Verdict verdictOf(const Judge& judge, const int* puzzle) {
    rater::Rating rating;
    const int status = rater::ratePuzzleUpToWithin(puzzle, judge.capTenths, judge.chainWork, &rating);
    if (status == rater::rateNoMemory || status == rater::rateNotUnique) return Verdict::missed;
    if (status == rater::rateDone && rating.hasHardest && isAsked(judge, rating.hardest) &&
        rating.tenths >= judge.aim.minTenths && rating.tenths <= judge.aim.maxTenths)
        return Verdict::hit;
    return (rating.techniquesTaken & judge.request->techniques) != 0 ? Verdict::seen : Verdict::missed;
}

// True when the rating of `puzzle` stays at or below the cap (the path finishes within it).
bool staysUnderCap(const Judge& judge, const int* puzzle) {
    rater::Rating rating;
    return rater::ratePuzzleUpToWithin(puzzle, judge.capTenths, judge.chainWork, &rating) == rater::rateDone;
}

bool hasOneSolution(const int* puzzle) {
    int solution[cellCount];
    return solveExactly(puzzle, solution) == 1;
}

void setOrbit(const Judge& judge, int orbit, bool given, int* puzzle) {
    for (int m = 0; m < judge.orbits->size[orbit]; ++m) {
        const int cell = judge.orbits->cells[orbit][m];
        puzzle[cell] = given ? judge.grid[cell] : 0;
    }
}

// ---- The bias: which orbits come first ----

// The cells the bias opens first: every cell of two digits of the grid, or of a row or column.
void biasedCells(Judge* judge, PracticeBias bias, bool* first) {
    for (int cell = 0; cell < cellCount; ++cell) first[cell] = false;
    if (bias == PracticeBias::twoDigits) {
        const int one = 1 + drawBelowFrom(&judge->random, 9);
        const int other = 1 + (one + drawBelowFrom(&judge->random, 8)) % 9;  // 1..9 but `one`
        for (int cell = 0; cell < cellCount; ++cell)
            first[cell] = judge->grid[cell] == one || judge->grid[cell] == other;
    } else if (bias == PracticeBias::line) {
        const int line = drawBelowFrom(&judge->random, 18);  // rows 0..8, columns 9..17
        for (int cell = 0; cell < cellCount; ++cell)
            first[cell] = line < 9 ? rowOf(cell) == line : columnOf(cell) == line - 9;
    }
}

// The drawn order with the orbits that hold a biased cell moved to the front, each part in
// its drawn order.
void biasOrder(Judge* judge, PracticeBias bias, const int* order, int* biased) {
    bool first[cellCount];
    biasedCells(judge, bias, first);
    const Orbits& orbits = *judge->orbits;
    const auto holdsFirst = [&](int orbit) {
        for (int m = 0; m < orbits.size[orbit]; ++m)
            if (first[orbits.cells[orbit][m]]) return true;
        return false;
    };
    int count = 0;
    for (int k = 0; k < orbits.count; ++k)
        if (holdsFirst(order[k])) biased[count++] = order[k];
    for (int k = 0; k < orbits.count; ++k)
        if (!holdsFirst(order[k])) biased[count++] = order[k];
}

// ---- search ----

// The last removal count whose puzzle stays under the cap (ratings grow, with few
// exceptions, as givens go), or 0 when none does.
int lastUnderCap(const Judge& judge, const Thinning& thinning) {
    int puzzle[cellCount];
    puzzleAfter(thinning, *judge.orbits, thinning.removedCount, puzzle);
    if (staysUnderCap(judge, puzzle)) return thinning.removedCount;
    int low = 1, high = thinning.removedCount - 1, best = 0;
    while (low <= high) {
        const int middle = (low + high) / 2;
        puzzleAfter(thinning, *judge.orbits, middle, puzzle);
        if (staysUnderCap(judge, puzzle)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

bool searchThinning(Judge* judge, const int* order, int* puzzle) {
    Thinning thinning;
    thinOrbitsInOrder(judge->grid, *judge->orbits, order, {thinToMinimal, 0}, &thinning);
    const int stop = lastUnderCap(*judge, thinning);
    if (stop == 0) return false;
    puzzleAfter(thinning, *judge->orbits, stop, puzzle);
    return verdictOf(*judge, puzzle) == Verdict::hit;
}

// ---- lock ----

// Gives orbits back to `puzzle` (which has an asked technique on its path, then harder
// steps) one at a time, each kept while the technique stays on the path. Returns true when
// the puzzle's hardest step became an asked one.
bool easeOff(Judge* judge, int* puzzle) {
    const Orbits& orbits = *judge->orbits;
    int ratings = 0;
    for (int givenBack = 0; givenBack < easeOffGivenBack; ++givenBack) {
        int empty[cellCount], count = 0;
        for (int orbit = 0; orbit < orbits.count; ++orbit)
            if (puzzle[orbits.cells[orbit][0]] == 0) empty[count++] = orbit;
        bool kept = false;
        while (count > 0 && !kept) {
            if (++ratings > easeOffRatings) return false;
            const int pick = drawBelowFrom(&judge->random, count);
            const int orbit = empty[pick];
            empty[pick] = empty[--count];
            setOrbit(*judge, orbit, true, puzzle);
            const Verdict verdict = verdictOf(*judge, puzzle);
            if (verdict == Verdict::hit) return true;
            kept = verdict == Verdict::seen;
            if (!kept) setOrbit(*judge, orbit, false, puzzle);
        }
        if (!kept) return false;
    }
    return false;
}

bool lockedThinning(Judge* judge, const int* order, int* puzzle) {
    const Orbits& orbits = *judge->orbits;
    std::memcpy(puzzle, judge->grid, sizeof(int) * cellCount);
    int emptied = 0;
    bool seen = false;
    for (int k = 0; k < orbits.count; ++k) {
        const int orbit = order[k];
        setOrbit(*judge, orbit, false, puzzle);
        if (!hasOneSolution(puzzle)) {
            setOrbit(*judge, orbit, true, puzzle);
            continue;
        }
        emptied += orbits.size[orbit];
        if (!seen && emptied < emptyBeforeRating) continue;
        const Verdict verdict = verdictOf(*judge, puzzle);
        if (verdict == Verdict::hit) return true;
        if (seen && verdict == Verdict::missed) {  // the removal lost the technique: undo it
            setOrbit(*judge, orbit, true, puzzle);
            emptied -= orbits.size[orbit];
            continue;
        }
        seen = verdict == Verdict::seen;
    }
    return seen && easeOff(judge, puzzle);
}

// ---- seeded ----

// Reads 81 characters of digits and '.' or '0' into a grid.
void readSeed(const char* text, int* puzzle) {
    for (int cell = 0; cell < cellCount; ++cell)
        puzzle[cell] = text[cell] >= '1' && text[cell] <= '9' ? text[cell] - '0' : 0;
}

// The digits 1..9 in `values` shuffled (Fisher-Yates from the last place), or any list.
void shuffleFrom(RandomState* random, int* values, int count) {
    for (int k = count - 1; k > 0; --k) {
        const int other = drawBelowFrom(random, k + 1);
        const int kept = values[k];
        values[k] = values[other];
        values[other] = kept;
    }
}

// A random line order that keeps bands together: the bands shuffled, and the lines within
// each band shuffled.
void shuffleLines(RandomState* random, int* lines) {
    int bands[3] = {0, 1, 2};
    shuffleFrom(random, bands, 3);
    for (int band = 0; band < 3; ++band) {
        int within[3] = {0, 1, 2};
        shuffleFrom(random, within, 3);
        for (int k = 0; k < 3; ++k) lines[band * 3 + k] = bands[band] * 3 + within[k];
    }
}

// `from` under a random transformation that keeps every rule of the puzzle: digits
// relabelled, rows and columns permuted within bands and stacks, bands and stacks
// permuted, and the whole transposed or not.
void transformSeed(RandomState* random, const int* from, int* to) {
    int digits[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    shuffleFrom(random, digits + 1, 9);
    int rows[9], columns[9];
    shuffleLines(random, rows);
    shuffleLines(random, columns);
    const bool transposed = drawBelowFrom(random, 2) == 1;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const int source = transposed ? columns[column] * 9 + rows[row] : rows[row] * 9 + columns[column];
            to[row * 9 + column] = digits[from[source]];
        }
}

// Moves `puzzle` (whose solution is `solution`) one given away: a given taken out, and the
// first cell of the solution, in a random order, that makes the solution unique again
// given in its place. Returns false when a dozen givens taken out found no such cell.
bool moveGiven(RandomState* random, const int* solution, int* puzzle) {
    for (int tries = 0; tries < 12; ++tries) {
        int cells[cellCount], count = 0;
        for (int cell = 0; cell < cellCount; ++cell)
            if (puzzle[cell] != 0) cells[count++] = cell;
        const int out = cells[drawBelowFrom(random, count)];
        puzzle[out] = 0;
        count = 0;
        for (int cell = 0; cell < cellCount; ++cell)
            if (puzzle[cell] == 0 && cell != out) cells[count++] = cell;
        while (count > 0) {
            const int pick = drawBelowFrom(random, count);
            const int in = cells[pick];
            cells[pick] = cells[--count];
            puzzle[in] = solution[in];
            if (hasOneSolution(puzzle)) return true;
            puzzle[in] = 0;
        }
        puzzle[out] = solution[out];
    }
    return false;
}

bool fromSeed(Judge* judge, int* puzzle, int* solution) {
    const int seeds = seedCount(judge->request->techniques);
    if (seeds == 0) return false;
    int stored[cellCount], start[cellCount];
    readSeed(seedPuzzle(judge->request->techniques, drawBelowFrom(&judge->random, seeds)), stored);
    transformSeed(&judge->random, stored, start);
    if (solveExactly(start, solution) != 1 || verdictOf(*judge, start) != Verdict::hit) return false;
    std::memcpy(puzzle, start, sizeof start);
    for (int move = 0; move < seededMoves; ++move) {
        if (moveGiven(&judge->random, solution, puzzle) && verdictOf(*judge, puzzle) == Verdict::hit)
            return true;
        std::memcpy(puzzle, start, sizeof start);
    }
    return true;
}

}  // namespace

TenthsRange practiceAim(const ShapeRequest& request) {
    TenthsRange aim = practiceRatings(request.techniques);
    if (!request.levelAsked) return aim;
    if (request.level.minTenths > aim.minTenths) aim.minTenths = request.level.minTenths;
    if (request.level.maxTenths < aim.maxTenths) aim.maxTenths = request.level.maxTenths;
    return aim;
}

void judgePracticeCandidate(ShapedCandidate* candidate) {
    const ShapeRequest& request = candidate->request;
    candidate->kept = false;
    const PracticePlan plan = practicePlanOf(request.techniques);
    Judge judge;
    judge.request = &request;
    judge.orbits = &candidate->orbits;
    judge.grid = candidate->grid;
    judge.aim = practiceAim(request);
    judge.capTenths = plan.capTenths < judge.aim.maxTenths ? plan.capTenths : judge.aim.maxTenths;
    if (judge.capTenths < judge.aim.minTenths)
        judge.capTenths = judge.aim.maxTenths;  // a level above the usual cap
    judge.chainWork = judge.capTenths < firstChainTenths ? 0 : chainWorkPerRating;
    seedRandom(&judge.random, candidate->judgeSeed);
    PracticeMethod method = plan.method;
    if (method == PracticeMethod::seeded && request.symmetry != symmetryNone) method = PracticeMethod::lock;
    bool found = false;
    if (method == PracticeMethod::seeded) {
        judge.chainWork = seededChainWork;
        int solution[cellCount];
        found = fromSeed(&judge, candidate->puzzle, solution);
        if (found) std::memcpy(candidate->grid, solution, sizeof solution);
    } else {
        int order[cellCount];
        biasOrder(&judge, plan.bias, candidate->order, order);
        found = method == PracticeMethod::search ? searchThinning(&judge, order, candidate->puzzle)
                                                 : lockedThinning(&judge, order, candidate->puzzle);
    }
    candidate->kept = found && branchesEnough(candidate->puzzle, request.numberOfGuesses);
}
