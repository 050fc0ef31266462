// Stored puzzles for the techniques that no thinning of a random grid reaches within seconds
// (see practice_plans.cpp): each has exactly one solution and its hardest step, by nonet's
// rater, is of the technique beside it (tests/generator/practice_test.cpp checks every one).
// A practice puzzle starts from one of them under a random transformation and a move of one
// given (practice.cpp), so the stored puzzles are never handed out as they are.
//
// Where they come from: the hidden quads were made by nonet's own generator, a thinning that
// at every step takes the hardest of eight removals rated 5.4 or less (tools/practice-seeds,
// seed_hunt.cpp thin: about one a minute); the dynamic double, dynamic (+) contradiction and
// nested forcing chains are lines of data/hardest1106.txt and data/top1465.txt (public lists,
// see data/README.md); the other dynamic (+) ones were found in their neighbourhood by
// tools/practice-seeds/seed_hunt.cpp (a given taken out, others given until the solution is
// unique). Of each technique the puzzles that rate fastest were kept, at least six givens
// apart from each other.
#include <iterator>

#include "generator/practice.h"

namespace {

struct Seed {
    int technique;
    const char* puzzle;
};

constexpr Seed seeds[] = {
    {37,
     "....74....6.29......73....12.....7....8.2..4559....8...3....98.....83......1...2."},  // dynamic_double_chain
    {37,
     ".2.....9..65.2..4.9.4.....5..6.5.......17....54.....18.....2....59...8..7...4...3"},  // dynamic_double_chain
    {37,
     ".32.....58..3.....9.428...1...4...39...6...5.....1.....2...67.8.....4....95....6."},  // dynamic_double_chain
    {37,
     ".6.3.......15.....7....1.38..7....9.52..8.1.........56.7..4.6..4..6....5.5..9..2."},  // dynamic_double_chain
    {37,
     ".5.9.86....4......3...6.8........7....683.......7.2..12..5..9...9...1..6.......35"},  // dynamic_double_chain
    {37,
     "....1.....9.2.87.6.....685...54.....6.43...7..89...5...........3....728..4.1....."},  // dynamic_double_chain
    {37,
     "..19...3..3...2..78..........3.6..4.2........4.53....1.1..49.....4.1.86....5..9.."},  // dynamic_double_chain
    {22, "...527.6..8.4.15......3.....3...9.4.2...8..1.....4.95.6.......4.7...32..82..741.."},  // hidden_quad
    {22, "8.462...56.3.1...........6.1...6.9....9..5..3....7..514..8...7...6.315......9421."},  // hidden_quad
    {22, ".47.98..........2..857...9..68.3.2....9....83.5..2.97..7.5.9.3...2..........1.4.."},  // hidden_quad
    {22, "..3..9.4..7....9..89.1.....14....3..3...8.62.6...7.41........3....2..8..984.3..6."},  // hidden_quad
    {22, ".8.54.73.....1648.54..7.....3...8.767...3..4..15.64..3......32....38.1.4.......5."},  // hidden_quad
    {22, "8....75..3.2..5.71.5..1.9..9683.1..2.3.6.......1.5..8...............6...78.523..."},  // hidden_quad
    {40,
     ".....1.....7.2.....9.6.8..5..1..7....6.9....42.9.........8...59.8....4....6.3...8"},  // dynamic_plus_contradiction_chain
    {40,
     "1.......2....1..3...5..34....2..1..4....8.7..6..9.......1..5.4.8.....5..9...6...."},  // dynamic_plus_contradiction_chain
    {41,
     "8.......3..1..9.6..5..864.....9.........7....61...829...6..7.2..3.8..5..4.......8"},  // dynamic_plus_double_chain
    {41,
     "8.......3..1..9.6.953...4.....9...8....67.....1...82....6..7.2..3....5..4.......8"},  // dynamic_plus_double_chain
    {41,
     "8.....9.3..1..986..5..8.4.....9...8...8.7....61...82....6..732..3....5..4........"},  // dynamic_plus_double_chain
    {42,
     "8.2.....3..1..986..5..8.4.....9.......8.7....61...82....6..7.2..3....5..4.......8"},  // dynamic_plus_cell_chain
    {42,
     "8...1.9.3..1..9.6..5..8.4.....9...8...8.7....61...82....6..732..3....5..4........"},  // dynamic_plus_cell_chain
    {42,
     "........94.1...6...5..7..4....4.7.8...3.8...5.8...2....7..2..5..39...1..6........"},  // dynamic_plus_cell_chain
    {42,
     "........3..1..9.6..5...64.....9.......8.7....61...82....6..7.2..3..9.5..4.....7.8"},  // dynamic_plus_cell_chain
    {42,
     "8.2.....3.41..9.6..5....4....49.......867.....1...82....6..7.2..3....5..4.......8"},  // dynamic_plus_cell_chain
    {43,
     "........3..1..9.6..5....4....49...8...867....61...82....6..7.2..3.8..5..4.......8"},  // dynamic_plus_region_chain
    {43,
     "8.......3..1..9.6..5...64.....9.......867....61...82....6..7.2..3..9.5..4.......8"},  // dynamic_plus_region_chain
    {43,
     "8.......3..1..986..53...4.....9.......867.....1...82...86..7.2..3....5..4.......8"},  // dynamic_plus_region_chain
    {43,
     "8.....9.3..1..9.6..5..8.4.....9...8...8.7....61...82....6..732..3....5..4........"},  // dynamic_plus_region_chain
    {43,
     "....1...3..1..986..5....4.....9...8...8.7....61...82....6..732..3....5..4.......8"},  // dynamic_plus_region_chain
    {44,
     ".....6......5.8.....8.9.5......7...4..76..2...1..2..3...2...6...4..6..9.39......1"},  // nested_contradiction_chain
    {44,
     "....6...9..6..35...4..5..7......2......8.......2.1.8....5...3...9..3..1.71......4"},  // nested_contradiction_chain
    {44,
     "........7..2...6...8..1..9....9.1.3.3...8...4.9...5....3..9..4...7...2..6..5....."},  // nested_contradiction_chain
    {44,
     "........2..7...1...3..9..4......9.6.6...3.4.5.4...8....6..4..5...2...7..1..8....."},  // nested_contradiction_chain
    {44,
     ".....1..7....6..2.8..9..3...954....3..3...4..4......8......7..6.1..2....5..3..9.."},  // nested_contradiction_chain
    {44,
     "........7..4.2.6..8.....31......29...4..9..3...95.6....1......8..6.5.2..7......6."},  // nested_contradiction_chain
    {44,
     "........2..8..91..5......4....9.7.....7.3.8.....8.1.3..4..6...5..97..3..2........"},  // nested_contradiction_chain
    {44,
     "..6.....1.8...7.5.9...5.8.......4....4..3..2....2.8.....3.7...9.7.....8.1.....6.3"},  // nested_contradiction_chain
    {44,
     "........5..6..87..3......9....1.7.4...7...8...4...6....9..8...3..16..4..5...2...."},  // nested_contradiction_chain
    {44,
     "..6.......3...7..11.7.............9.3....6..5.5.8..2....3..5..6...2...4..4..9.8.."},  // nested_contradiction_chain
    {44,
     ".....5..3..9....4..81.4.......7.......4..2..68...14.3.......2...4...6..79...5..1."},  // nested_contradiction_chain
    {44,
     "...2....871......9..6.9.5....8.6...5.....23...4....6....9.3..5.4....1........7..."},  // nested_contradiction_chain
    {44,
     "........9..1...6...5..7..4....4.7.8...3.8...5.8...2....78.2..5..39...1..6........"},  // nested_contradiction_chain
    {44,
     ".....4.....2.3.....5.7....9..4..2.8..985....63.........8....79....8...6...5.1...8"},  // nested_contradiction_chain
    {44,
     "..8.......5...8..11.9.4........3......5..9..4.4.6...7.......6..5....4.29.2..7..3."},  // nested_contradiction_chain
    {45,
     "........3..1..9.6..5..8.4.....9...8...867.....1....2....6..7.2..3.8..5..4.......8"},  // nested_double_chain
    {45,
     ".......1......4.32.2..3.5.......7....4..2...5..89..4....78..6...3..1..5.9........"},  // nested_double_chain
    {46,
     "........6..9...4...1..7..8....7.1.3.1.8.3.5...3...2....8..2..1...6...9..4..3....."},  // nested_cell_chain
    {46,
     ".....5.....3.7...8.9.8...4...5.....2.8.6..4..7...3......2...69...4...1...1.9....4"},  // nested_cell_chain
    {47,
     "........8..3.9.4..6....7.1....5.97...3.....2...74........7....6..4.5.3..81......."},  // nested_region_chain
    {47,
     "..2...7...1.....6.5......18....37.......49.....41.23....3.2.9...8.....5.6.......2"},  // nested_region_chain
    {47,
     "..9.......6...3...1...7...54...52..7.....6.4..3.9.....2......1.....2.57...48....2"},  // nested_region_chain
    {47,
     "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3"},  // nested_region_chain
    {47,
     "........2..8.1.9..5....3.4....1.93...6..3..8...37......4......53.1.7.8..2........"},  // nested_region_chain
    {47,
     "........9..6.1.7.24......3......12...6..2..5...28.7....3......4..8.7.6..9..1....."},  // nested_region_chain
    {47,
     ".......12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..47...6..."},  // nested_region_chain
};

bool isAsked(std::uint64_t techniques, const Seed& seed) { return (techniques >> seed.technique & 1) != 0; }

}  // namespace

int seedCount(std::uint64_t techniques) {
    int count = 0;
    for (const Seed& seed : seeds) count += isAsked(techniques, seed) ? 1 : 0;
    return count;
}

const char* seedPuzzle(std::uint64_t techniques, int index) {
    for (const Seed& seed : seeds)
        if (isAsked(techniques, seed) && index-- == 0) return seed.puzzle;
    return nullptr;
}
