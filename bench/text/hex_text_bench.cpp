/*
 * Times loading and cutting all 64 hexagram texts in turn through one HexText fed from memory.
 * Throughput is reported as the bytes of all texts per pass.
 */
#include "text/hex_text.h"

#include "bench/text/shipped_texts.h"

#include <benchmark/benchmark.h>

// All 64 hexagrams loaded and cut in a row, as the text search does; target 1 ms.
static void BM_LoadAll64HexTexts(benchmark::State& state)
{
    static const auto texts = quenlark::bench::LoadShippedTexts();
    quenlark::HexText text(
        [](int resource) { return std::string_view(texts[static_cast<std::size_t>(resource - 100)]); });
    std::size_t bytes = 0;
    for (const auto& t : texts)
        bytes += t.size();
    for (auto _ : state) {
        for (int number = 1; number <= 64; ++number)
            text.LoadHexText(number);
        // Reading a section after the loop keeps the loads from being optimized away.
        benchmark::DoNotOptimize(text.section(9).data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_LoadAll64HexTexts)->Unit(benchmark::kMicrosecond);
