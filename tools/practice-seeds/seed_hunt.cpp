// Development tool: looks for puzzles whose hardest step is a technique that no thinning of
// a random grid reaches within seconds, the stored puzzles of src/generator/practice_seeds.cpp.
// Prints each one found as "PUZZLE RATING KEY SECONDS" (the seconds its rating took).
//
//   seed_hunt thin SEED SECONDS KEY CAP
//       Thins random grids (from SEED), at every step taking, of eight removals that keep one
//       solution, the one whose rating (up to CAP tenths) is highest; a puzzle whose hardest
//       step is KEY ends the grid. How the hidden quads were found (CAP 54).
//   seed_hunt vicinity SEED SECONDS KEY... < PUZZLES
//       Moves puzzles of standard input, and the hard ones found on the way (9.0 and up,
//       rated within three seconds), a given away: one taken out, cells of the solution
//       given until it is unique again. How the dynamic (+) forcing chains were found, from
//       the dynamic (+) and nested ones of data/hardest1106.txt and data/top1465.txt.
//
// Build: cmake --build build --target seed_hunt; run it niced, one at a time.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "nonet.h"
#include "rater/rater.h"
#include "solver/solver.h"

namespace {

using Puzzle = std::array<int, cellCount>;

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int techniqueOf(const char* key) {
    for (int t = 0; t < NONET_TECHNIQUE_COUNT; ++t)
        if (std::strcmp(nonet_technique_key(t), key) == 0) return t;
    std::fprintf(stderr, "seed_hunt: no technique %s\n", key);
    std::exit(2);
}

bool unique(const Puzzle& puzzle) {
    int solution[cellCount];
    return solveExactly(puzzle.data(), solution) == 1;
}

void print(const Puzzle& puzzle, const rater::Rating& rating, double took) {
    for (int digit : puzzle) std::putchar('0' + digit);
    std::printf(" %d.%d %s %.3f\n", rating.tenths / 10, rating.tenths % 10,
                nonet_technique_key(static_cast<int>(rating.hardest)), took);
    std::fflush(stdout);
}

// The greedy thinning of one grid; true when it met the technique.
bool thinGreedily(const Puzzle& grid, int technique, int cap) {
    constexpr int tried = 8;
    Puzzle puzzle = grid;
    for (;;) {
        std::vector<int> givens;
        for (int cell = 0; cell < cellCount; ++cell)
            if (puzzle[static_cast<size_t>(cell)] != 0) givens.push_back(cell);
        int best = -1, bestScore = -1;
        for (int k = 0; k < tried && !givens.empty();) {
            const size_t pick = static_cast<size_t>(drawBelow(static_cast<int>(givens.size())));
            const size_t cell = static_cast<size_t>(givens[pick]);
            givens.erase(givens.begin() + static_cast<long>(pick));
            puzzle[cell] = 0;
            if (unique(puzzle)) {
                ++k;
                rater::Rating rating;
                if (rater::ratePuzzleUpTo(puzzle.data(), cap, cap >= 65, &rating) == rater::rateDone) {
                    const int score =
                        2 * rating.tenths + (static_cast<int>(rating.hardest) == technique ? 1 : 0);
                    if (score > bestScore) {
                        bestScore = score;
                        best = static_cast<int>(cell);
                    }
                }
            }
            puzzle[cell] = grid[cell];
        }
        if (best < 0) return false;
        puzzle[static_cast<size_t>(best)] = 0;
        rater::Rating rating;
        rater::ratePuzzle(puzzle.data(), &rating);
        if (rating.hasHardest && static_cast<int>(rating.hardest) == technique) {
            print(puzzle, rating, 0.0);
            return true;
        }
    }
}

void huntByThinning(double until, int technique, int cap) {
    while (seconds() < until) {
        while (createGrid() != 1) {
        }
        Puzzle grid;
        std::copy(board.arrayFields, board.arrayFields + cellCount, grid.begin());
        thinGreedily(grid, technique, cap);
    }
}

// `puzzle` moved a given away; false when no move gave one solution.
bool moveGiven(Puzzle* puzzle) {
    int solution[cellCount];
    if (solveExactly(puzzle->data(), solution) != 1) return false;
    std::vector<int> givens;
    for (int cell = 0; cell < cellCount; ++cell)
        if ((*puzzle)[static_cast<size_t>(cell)] != 0) givens.push_back(cell);
    const int out = givens[static_cast<size_t>(drawBelow(static_cast<int>(givens.size())))];
    (*puzzle)[static_cast<size_t>(out)] = 0;
    for (int added = 0; added < 30 && !unique(*puzzle); ++added) {
        std::vector<int> empty;
        for (int cell = 0; cell < cellCount; ++cell)
            if ((*puzzle)[static_cast<size_t>(cell)] == 0 && cell != out) empty.push_back(cell);
        const int in = empty[static_cast<size_t>(drawBelow(static_cast<int>(empty.size())))];
        (*puzzle)[static_cast<size_t>(in)] = solution[in];
    }
    return unique(*puzzle);
}

void huntInVicinity(double until, const std::set<int>& techniques) {
    std::vector<Puzzle> pool;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.size() < cellCount) continue;
        Puzzle puzzle;
        for (size_t cell = 0; cell < puzzle.size(); ++cell)
            puzzle[cell] = line[cell] >= '1' && line[cell] <= '9' ? line[cell] - '0' : 0;
        pool.push_back(puzzle);
    }
    if (pool.empty()) return;
    while (seconds() < until) {
        Puzzle puzzle = pool[static_cast<size_t>(nextThreadRandom()) % pool.size()];
        if (!moveGiven(&puzzle)) continue;
        rater::Rating rating;
        const double start = seconds();
        if (rater::ratePuzzle(puzzle.data(), &rating) != rater::rateDone || !rating.hasHardest) continue;
        const double took = seconds() - start;
        if (rating.tenths >= 90 && took < 3.0) pool.push_back(puzzle);
        if (techniques.count(static_cast<int>(rating.hardest)) != 0) print(puzzle, rating, took);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: seed_hunt thin SEED SECONDS KEY CAP | seed_hunt vicinity SEED SECONDS KEY...\n");
        return 2;
    }
    seedRandom(&threadRandom, static_cast<unsigned>(std::atoi(argv[2])));
    const double until = seconds() + std::atof(argv[3]);
    if (std::strcmp(argv[1], "thin") == 0 && argc == 6) {
        huntByThinning(until, techniqueOf(argv[4]), std::atoi(argv[5]));
        return 0;
    }
    std::set<int> techniques;
    for (int k = 4; k < argc; ++k) techniques.insert(techniqueOf(argv[k]));
    huntInVicinity(until, techniques);
    return 0;
}
