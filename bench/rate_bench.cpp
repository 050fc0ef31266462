// BM_RatePuzzle/<kind>: one rater::ratePuzzle call on a fixed puzzle, the whole path from the
// givens to the rating. The puzzles carry the reference rater's rating (data/rated/): an easy
// one (hidden singles), a hard one (a hidden pair) and a chain one (a forcing chain). The
// label gives nonet's rating, "+" where the work bound ended the path.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "rater/rater.h"

namespace {

struct RateCase {
    const char* puzzle;  // 81 characters, '0' an empty cell
};

// Reference 1.2 Hidden Single (nonet_default_s11.tsv).
const RateCase easyCase = {"700500806069040500200008070000005009001074083470000000040801030000000901003720008"};
// Reference 3.4 Hidden Pair (sudoku_exchange_sample.tsv).
const RateCase hardCase = {"640090300093500008008100000030060004000805000500040090000007100300001480002080035"};
// Reference 7.2 Forcing Chain (sudoku_exchange_sample.tsv).
const RateCase chainCase = {"000054090700090600020700000500000100370080024004000003000006070005040008010520000"};

void BM_RatePuzzle(benchmark::State& state, const RateCase& c) {
    int values[81];
    for (int cell = 0; cell < 81; ++cell) values[cell] = c.puzzle[cell] - '0';
    rater::Rating rating{};
    int status = 0;
    for (auto _ : state) {
        status = rater::ratePuzzle(values, &rating);
        benchmark::DoNotOptimize(rating);
    }
    if (status == rater::rateNotUnique) {
        state.SkipWithError("the rater calls the puzzle not unique");
        return;
    }
    char label[sizeof rating.technique + 16];  // the rating, a "+" and the name
    std::snprintf(label, sizeof label, "%d.%d%s %s", rating.tenths / 10, rating.tenths % 10,
                  rating.bounded ? "+" : "", rating.technique);
    state.SetLabel(label);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_RatePuzzle, easy, easyCase)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RatePuzzle, hard, hardCase)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RatePuzzle, chain, chainCase)->Unit(benchmark::kMicrosecond);

}  // namespace
