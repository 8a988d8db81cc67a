#include "bench/support/store_on_disk.h"
#include "store/saved_readings.h"

#include <benchmark/benchmark.h>

namespace {

// A real store on disk holding `count` readings with questions and comments of
// a realistic length.
class StoreWithReadings : public quenlark::bench::StoreOnDisk {
public:
    explicit StoreWithReadings(int count)
    {
        std::vector<quenlark::SavedReading> readings;
        for (int i = 0; i < count; ++i)
            readings.push_back({"2026/12/16 10:11:12", 1 + i % 64, 64 - i % 64,
                                "Should I take the new position that was offered to me?",
                                "Read this again in spring; the second line spoke clearly."});
        quenlark::SaveAnswers(store(), readings);
    }
};

} // namespace

// Target: 10 ms with 10,000 readings stored.
static void BM_ReadAnswers(benchmark::State& state)
{
    StoreWithReadings fixture(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(quenlark::ReadAnswers(fixture.store()).size());
}
BENCHMARK(BM_ReadAnswers)->Arg(10000)->Unit(benchmark::kMillisecond);

// Target: 30 ms with 10,000 readings stored, each append on disk when it returns.
static void BM_AppendReading(benchmark::State& state)
{
    StoreWithReadings fixture(static_cast<int>(state.range(0)));
    for (auto _ : state)
        quenlark::AppendReading(fixture.store(), 24, 2, "What now?", "", std::chrono::system_clock::now());
}
BENCHMARK(BM_AppendReading)->Arg(10000)->Unit(benchmark::kMillisecond);
