/*
 * Times moving generated readings between a store on disk and a file's bytes, in JSON and in CSV:
 * export reads back one store filled once, and import writes a file built once into a new empty
 * store each iteration.
 */
#include "bench/support/store_on_disk.h"
#include "report/journal_transfer.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

std::vector<quenlark::SavedReading> Readings(int count)
{
    std::vector<quenlark::SavedReading> readings;
    for (int i = 0; i < count; ++i) {
        char date[32];
        // For i = 3661 this gives month 1, day 2, 01:01:01; up to 86,400 readings, each gets its
        // own time.
        std::snprintf(date, sizeof date, "2026/%02d/%02d %02d:%02d:%02d", 1 + i / 100000 % 12, 1 + i / 3600 % 28,
                      i / 60 / 60 % 24, i / 60 % 60, i % 60);
        // First and final numbers run in opposite directions, so i = 0 gives 1 and 64 and both
        // stay within 1 to 64.
        readings.push_back({date, 1 + i % 64, 64 - i % 64, "Should I take the new position that was offered to me?",
                            "Read this again in spring; the second line spoke clearly, \"wait\"."});
    }
    return readings;
}

using quenlark::bench::StoreOnDisk;

quenlark::JournalFormat FormatOf(const benchmark::State& state)
{
    // The second argument picks the format: 0 is JSON, any other value CSV.
    return state.range(1) == 0 ? quenlark::JournalFormat::Json : quenlark::JournalFormat::Csv;
}

// Target: 200 ms to read 10,000 stored readings and write them as a file's bytes.
static void BM_ExportJournal(benchmark::State& state)
{
    StoreOnDisk fixture;
    quenlark::SaveAnswers(fixture.store(), Readings(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            quenlark::ExportJournal(quenlark::ReadAnswers(fixture.store()), FormatOf(state)).size());
}
BENCHMARK(BM_ExportJournal)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

// Target: 200 ms to check 10,000 readings of a file and add them to an empty
// journal on disk, in one transaction.
static void BM_ImportJournal(benchmark::State& state)
{
    const std::string file = quenlark::ExportJournal(Readings(static_cast<int>(state.range(0))), FormatOf(state));
    for (auto _ : state) {
        // Making and removing the store stay outside the timing, so only the import into an empty
        // journal is measured.
        state.PauseTiming();
        auto fixture = std::make_unique<StoreOnDisk>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(quenlark::ImportJournal(fixture->store(), file).added);
        state.PauseTiming();
        fixture.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportJournal)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

} // namespace
