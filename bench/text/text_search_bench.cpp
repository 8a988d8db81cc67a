// A first search that finds nothing: all 64 texts loaded, cut and scanned in
// one press of Find, as the search window does it. Target: at most 3 ms.

#include "text/text_search.h"

#include "bench/text/shipped_texts.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quenlark;

void SearchFindingNothing(benchmark::State& state, LetterCase letterCase)
{
    static const auto texts = bench::LoadShippedTexts();
    HexText sections([](int resource) { return std::string_view(texts[static_cast<std::size_t>(resource - 100)]); });
    const HexTextLoad load = [&](int number) -> const HexText& {
        sections.LoadHexText(number);
        return sections;
    };
    const SearchRequest request{u"Nowhere in the book", SectionKinds{}, letterCase};
    for (auto _ : state)
        benchmark::DoNotOptimize(FindText(load, request, SearchSpot{}, false));
}

void BM_SearchFindingNothingIgnoringCase(benchmark::State& state) { SearchFindingNothing(state, LetterCase::Ignore); }
BENCHMARK(BM_SearchFindingNothingIgnoringCase)->Unit(benchmark::kMillisecond);

void BM_SearchFindingNothingMatchingCase(benchmark::State& state) { SearchFindingNothing(state, LetterCase::Match); }
BENCHMARK(BM_SearchFindingNothingMatchingCase)->Unit(benchmark::kMillisecond);

} // namespace
