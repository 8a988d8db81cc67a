// The journal's statistics over 10,000 saved readings:
//   build/bench/stats/bench_journal_stats
// Target: every figure (counts, months, words, both odds' expectations and
// chi-squares) at most 10 ms; the text and the JSON of the command line too.

#include "bench/stats/bench_journal.h"
#include "stats/journal_charts.h"
#include "stats/journal_stats.h"
#include "stats/journal_stats_text.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ComputeJournalStats(benchmark::State& state)
{
    const auto journal = quenlark::bench::CastJournal(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(quenlark::ComputeJournalStats(journal));
}
BENCHMARK(BM_ComputeJournalStats)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_JournalStatsOutput(benchmark::State& state)
{
    const auto stats = quenlark::ComputeJournalStats(quenlark::bench::CastJournal(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(quenlark::JournalStatsText(stats));
        benchmark::DoNotOptimize(quenlark::JournalStatsJson(stats));
        benchmark::DoNotOptimize(quenlark::JournalCharts(stats));
    }
}
BENCHMARK(BM_JournalStatsOutput)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
