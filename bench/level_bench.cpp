// Puzzles of a level (-l) and symmetric puzzles (-y), in process: puzzles per second for
// each level under each stopping rule, the share of complete grids that give a puzzle, and
// -y rotate180 beside plain generate mode at the default target. The stopping rule the
// tool uses for a range (strategyFor in src/generator/levels.cpp) is the one measured
// fastest here. Fixed seeds and iteration counts: a run before and after a change does
// the same work when the outputs are unchanged.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "driver/driver.h"
#include "generator/generator.h"
#include "rater/rater.h"

namespace {

constexpr int gridLimit = 5000;  // the tool's limit per puzzle

ShapeRequest levelRequest(int level, Symmetry symmetry) {
    ShapeRequest request;
    request.symmetry = symmetry;
    request.levelAsked = true;
    request.level = {rater::levels[level].minTenths, rater::levels[level].maxTenths};
    request.targetAsked = false;
    return request;
}

// Iterations are puzzles of one seeded sequence; "found" is the share made within the limit.
void BM_Level(benchmark::State& state, int level, LevelStrategy strategy) {
    const ShapeRequest request = levelRequest(level, symmetryNone);
    seedRandom(&threadRandom, 1);
    int found = 0;
    for (auto _ : state) {
        int puzzle[cellCount], solution[cellCount];
        found += makeShapedPuzzleWith(request, strategy, gridLimit, puzzle, solution);
    }
    state.SetItemsProcessed(found);
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_Level, easy_search, 0, stopBySearch)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Level, easy_ratio, 0, stopAtRatio)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Level, medium_search, 1, stopBySearch)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Level, medium_ratio, 1, stopAtRatio)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Level, hard_search, 2, stopBySearch)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Level, hard_ratio, 2, stopAtRatio)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Level, expert_search, 3, stopBySearch)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Level, extreme_search, 4, stopBySearch)->Iterations(3)->Unit(benchmark::kMillisecond);

// What -l gives: the puzzles of a batch, each aiming at its share of the level (makeShapedPuzzle
// with the ordinal counting up), as `nonet -s 1 -l LEVEL -c N` makes them.
void BM_LevelShares(benchmark::State& state, int level) {
    ShapeRequest request = levelRequest(level, symmetryNone);
    seedRandom(&threadRandom, 1);
    int found = 0;
    for (auto _ : state) {
        int puzzle[cellCount], solution[cellCount];
        found += makeShapedPuzzle(request, gridLimit, puzzle, solution);
        ++request.ordinal;
    }
    state.SetItemsProcessed(found);
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_LevelShares, easy, 0)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelShares, medium, 1)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelShares, hard, 2)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelShares, expert, 3)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelShares, extreme, 4)->Iterations(200)->Unit(benchmark::kMillisecond);

// A rating range (tenths) under each stopping rule: the measurements behind strategyFor.
void BM_Range(benchmark::State& state) {
    ShapeRequest request = levelRequest(0, symmetryNone);
    request.level = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const LevelStrategy strategy = state.range(2) == 0 ? stopBySearch : stopAtRatio;
    seedRandom(&threadRandom, 3);
    int found = 0;
    for (auto _ : state) {
        int puzzle[cellCount], solution[cellCount];
        found += makeShapedPuzzleWith(request, strategy, gridLimit, puzzle, solution);
    }
    state.SetItemsProcessed(found);
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Range)
    ->ArgNames({"min", "max", "ratio"})
    ->ArgsProduct({{15}, {15}, {0, 1}})
    ->ArgsProduct({{17}, {24}, {0, 1}})
    ->ArgsProduct({{20}, {24}, {0, 1}})
    ->ArgsProduct({{15}, {30}, {0, 1}})
    ->ArgsProduct({{25}, {30}, {0, 1}})
    ->ArgsProduct({{30}, {44}, {0, 1}})
    ->ArgsProduct({{10}, {20}, {0, 1}})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

// One grid per call: the share of grids whose thinning gives a puzzle of the level.
void BM_LevelOneGrid(benchmark::State& state, int level, LevelStrategy strategy) {
    const ShapeRequest request = levelRequest(level, symmetryNone);
    seedRandom(&threadRandom, 2);
    int found = 0;
    for (auto _ : state) {
        int puzzle[cellCount], solution[cellCount];
        found += makeShapedPuzzleWith(request, strategy, 1, puzzle, solution);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["gridsGiving"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_LevelOneGrid, easy_search, 0, stopBySearch)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelOneGrid, easy_ratio, 0, stopAtRatio)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelOneGrid, medium_search, 1, stopBySearch)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelOneGrid, medium_ratio, 1, stopAtRatio)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelOneGrid, hard_search, 2, stopBySearch)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelOneGrid, hard_ratio, 2, stopAtRatio)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelOneGrid, expert_search, 3, stopBySearch)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelOneGrid, extreme_search, 4, stopBySearch)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// -y at the default target (no -l): one puzzle per iteration, one seeded sequence.
void BM_Symmetric(benchmark::State& state, Symmetry symmetry) {
    ShapeRequest request;
    request.symmetry = symmetry;
    seedRandom(&threadRandom, 1);
    int found = 0;
    for (auto _ : state) {
        int puzzle[cellCount], solution[cellCount];
        found += makeShapedPuzzle(request, gridLimit, puzzle, solution);
    }
    state.SetItemsProcessed(found);
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_Symmetric, none, symmetryNone)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Symmetric, rotate180, symmetryRotate180)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Symmetric, rotate90, symmetryRotate90)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Symmetric, mirror, symmetryMirror)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
