// The generator's costs: one createGrid call, one hideBlocks call at the default target,
// a whole generate run as `nonet -s K [-n N]` makes it (through nonet.h), minus the process
// start-up and the printing, and one puzzle of a many-puzzle run (-c).
// Every case draws from fixed seeds and runs a fixed number of iterations, so a run before
// and after a change does exactly the same work when the outputs are unchanged.
#include <benchmark/benchmark.h>

#include <cstring>

#include "board/board.h"
#include "generator/generator.h"
#include "nonet.h"

namespace {

// Successive calls from one seeded sequence, failed fills (return 0) included.
void BM_CreateGrid(benchmark::State& state) {
    std::memset(&board, 0, sizeof board);
    seedRandom(&threadRandom, 1);
    int filled = 0;
    for (auto _ : state) filled += createGrid();
    state.SetItemsProcessed(state.iterations());
    state.counters["filledShare"] = benchmark::Counter(filled, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CreateGrid)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The same attempt every iteration: the whole board (grid and lists) restored from the
// state after one createGrid, the generator reseeded.
void BM_HideBlocks(benchmark::State& state) {
    std::memset(&board, 0, sizeof board);
    seedRandom(&threadRandom, 4);
    while (createGrid() != 1) {
    }
    static BoardState filled;
    std::memcpy(&filled, &board, sizeof board);
    int result = 0;
    for (auto _ : state) {
        std::memcpy(&board, &filled, sizeof board);
        seedRandom(&threadRandom, 9);
        result = hideBlocks(320, 0);
    }
    int emptied = 0;
    for (int value : board.arrayFields) emptied += value == 0;
    state.counters["result"] = result;
    state.counters["emptied"] = emptied;
    state.counters["guesses"] = board.guesses;
}
BENCHMARK(BM_HideBlocks)->Unit(benchmark::kMicrosecond);

// Iteration k is the puzzle of `nonet -s k -n numberToHide`, made through nonet_generate.
void BM_Generate(benchmark::State& state, int numberToHide) {
    nonet_generate_options options;
    nonet_generate_options_init(&options);
    options.seed_given = 1;
    options.number_to_hide = numberToHide;
    options.number_given = 1;
    unsigned seed = 1;
    int found = 0;
    nonet_puzzle made;
    for (auto _ : state) {
        options.seed = seed++;
        found += nonet_generate(&options, &made) == NONET_OK;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["foundShare"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_Generate, default, 320)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Generate, n55, 55)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Generate, n400, 400)->Iterations(50)->Unit(benchmark::kMillisecond);

// One iteration is one puzzle of a `nonet -s 1 -c 300 [-n N]` run, made by a generator of
// nonet.h: the per-puzzle cost of -c, to hold beside BM_Generate's per run.
void BM_GenerateBatch(benchmark::State& state, int numberToHide) {
    constexpr int count = 300;
    nonet_generate_options options;
    nonet_generate_options_init(&options);
    options.seed = 1;
    options.seed_given = 1;
    options.number_to_hide = numberToHide;
    options.number_given = 1;
    int status = NONET_OK;
    nonet_puzzle made;
    while (state.KeepRunningBatch(count)) {
        nonet_generator* generator = nullptr;
        nonet_generator_create(&options, &generator);
        for (int k = 0; k < count && status == NONET_OK; ++k) status = nonet_generator_next(generator, &made);
        nonet_generator_free(generator);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["status"] = status;
}
BENCHMARK_CAPTURE(BM_GenerateBatch, default, 320)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateBatch, n55, 55)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateBatch, n400, 400)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
