#include "bench/text/shipped_texts.h"
#include "report/reading_report.h"
#include "report/report_markdown.h"

#include <benchmark/benchmark.h>

namespace {

// Target: 2 ms for the report of a reading with three moving lines and its
// Markdown, texts cut from the resources as the program holds them.
static void BM_ReportAndMarkdown(benchmark::State& state)
{
    static const auto texts = quenlark::bench::LoadShippedTexts();
    const quenlark::TextResourceLoader loader = [](int resource) -> std::string_view {
        return texts[static_cast<std::size_t>(resource - 100)];
    };
    const quenlark::ReadingFacts facts{{9, 8, 6, 7, 9, 8},
                                       "Should I take the new position that was offered to me?",
                                       "2026/12/16 13:42:10",
                                       quenlark::LineMethod::Yarrow};
    for (auto _ : state) {
        const auto report = quenlark::BuildReadingReport(facts, loader);
        benchmark::DoNotOptimize(quenlark::ReportAsMarkdown(*report).size());
    }
}
BENCHMARK(BM_ReportAndMarkdown)->Unit(benchmark::kMillisecond);

} // namespace
