#include "core/cast_odds.h"
#include "counter/quenlark_counter.h"

#include <benchmark/benchmark.h>

// One draw through the library's C interface; the target is a million a second.
static void BM_ReadCount(benchmark::State& state)
{
    StartCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCount());
    EndCount();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadCount);

static void BM_CastYarrowLine(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(quenlark::CastValue(quenlark::LineMethod::Yarrow, ReadCount()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CastYarrowLine);
