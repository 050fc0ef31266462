// The C API's cost over the engine's: BM_ApiRatePuzzle/<kind> is nonet_rate on the puzzles of
// BM_RatePuzzle (text read, rated, result copied), BM_ApiSolve/<list> nonet_solve over the
// lists of BM_SolveExact (text read, solved, solution written as text). Side by side with
// those two they show what going through nonet.h costs one thread.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "nonet.h"
#include "puzzle_lists.h"

namespace {

void BM_ApiRatePuzzle(benchmark::State& state, const char* puzzle) {
    nonet_rating rating{};
    nonet_status status = NONET_OK;
    for (auto _ : state) {
        status = nonet_rate(puzzle, &rating);
        benchmark::DoNotOptimize(rating);
    }
    if (status != NONET_OK) return state.SkipWithError(nonet_last_message());
    state.SetLabel(std::to_string(rating.rating) + " " + rating.technique_name);
    state.SetItemsProcessed(state.iterations());
}
// The puzzles of BM_RatePuzzle: reference 1.2 Hidden Single, 3.4 Hidden Pair, 7.2 Forcing Chain.
BENCHMARK_CAPTURE(BM_ApiRatePuzzle, easy, "700500806069040500200008070000005009001074083470000000040801030000000901003720008")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ApiRatePuzzle, hard, "640090300093500008008100000030060004000805000500040090000007100300001480002080035")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ApiRatePuzzle, chain, "000054090700090600020700000500000100370080024004000003000006070005040008010520000")
    ->Unit(benchmark::kMicrosecond);

// The puzzles of `file` as the text a program passes: 81 characters, '.' an empty cell.
std::vector<std::string> puzzleTexts(const char* file) {
    std::vector<std::string> texts;
    for (const BenchGrid& grid : puzzleList(file)) {
        std::string text(81, '.');
        for (int cell = 0; cell < 81; ++cell)
            if (grid[static_cast<size_t>(cell)] != 0) text[static_cast<size_t>(cell)] = static_cast<char>('0' + grid[static_cast<size_t>(cell)]);
        texts.push_back(text);
    }
    return texts;
}

void BM_ApiSolve(benchmark::State& state, const char* file) {
    const std::vector<std::string> puzzles = puzzleTexts(file);
    if (puzzles.empty()) return state.SkipWithError("list not found (set NONET_DATA_DIR)");
    char solution[NONET_GRID_SIZE];
    while (state.KeepRunningBatch(static_cast<benchmark::IterationCount>(puzzles.size())))
        for (const std::string& puzzle : puzzles)
            benchmark::DoNotOptimize(nonet_solve(puzzle.c_str(), solution, sizeof solution));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_ApiSolve, top95, "top95.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ApiSolve, top1465, "top1465.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ApiSolve, hardest1106, "hardest1106.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ApiSolve, 17clue, "17clue.txt")->Unit(benchmark::kMicrosecond);

}  // namespace
