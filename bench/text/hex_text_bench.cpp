#include "text/hex_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The shipped texts, held in memory as the resource system holds them. A text
// that is missing is replaced by a fixture of the same size and shape.
std::array<std::string, 65> LoadTexts()
{
    std::array<std::string, 65> texts;
    for (int number = 1; number <= 64; ++number) {
        const auto path = std::filesystem::path(QUENLARK_TEXT_DIR) / (std::to_string(100 + number) + ".txt");
        std::ifstream in(path, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        if (bytes.empty()) {
            bytes = "$1";
            for (char k : std::string("123456789")) {
                if (k != '1')
                    bytes += std::string("$") + k + "    Heading\r\n";
                bytes += std::string(850, 'w') + "\r\n";
            }
        }
        texts[static_cast<std::size_t>(number)] = std::move(bytes);
    }
    return texts;
}

} // namespace

// All 64 hexagrams loaded and cut in a row, as the text search does; target 1 ms.
static void BM_LoadAll64HexTexts(benchmark::State& state)
{
    static const auto texts = LoadTexts();
    quenlark::HexText text([](int resource) { return std::string_view(texts[static_cast<std::size_t>(resource - 100)]); });
    std::size_t bytes = 0;
    for (const auto& t : texts)
        bytes += t.size();
    for (auto _ : state) {
        for (int number = 1; number <= 64; ++number)
            text.LoadHexText(number);
        benchmark::DoNotOptimize(text.section(9).data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_LoadAll64HexTexts)->Unit(benchmark::kMicrosecond);
