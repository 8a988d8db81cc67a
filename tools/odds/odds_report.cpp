// Usage: odds_report [draws]   (default 10,000,000)
//
// Draws values through StartCount / ReadCount / EndCount, casts a line from
// each by both methods, and prints the observed frequencies of 6, 7, 8 and 9
// next to the expected ones with a chi-square figure (3 degrees of freedom;
// values above 11.34 happen by chance only once in a hundred runs).
#include "core/cast_odds.h"
#include "counter/quenlark_counter.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

struct Method {
    const char* name;
    quenlark::LineMethod method;
    std::array<double, 4> expected; // for 6, 7, 8, 9
};

constexpr std::array<Method, 2> kMethods = {{
    {"Yarrow stalk odds", quenlark::LineMethod::Yarrow, {0.047767, 0.278311, 0.451911, 0.222011}},
    {"Coin odds", quenlark::LineMethod::Coins, {2.0 / 16, 6.0 / 16, 6.0 / 16, 2.0 / 16}},
}};

} // namespace

int main(int argc, char* argv[])
{
    const long long draws = argc > 1 ? std::atoll(argv[1]) : 10000000LL;
    if (draws <= 0) {
        std::fprintf(stderr, "usage: %s [draws]\n", argv[0]);
        return 2;
    }
    std::array<std::array<long long, 4>, 2> counts{};
    StartCount();
    for (long long i = 0; i < draws; ++i) {
        const int32_t value = ReadCount();
        for (std::size_t m = 0; m < kMethods.size(); ++m)
            ++counts[m][static_cast<std::size_t>(quenlark::CastValue(kMethods[m].method, value) - 6)];
    }
    EndCount();

    std::printf("%lld draws\n", draws);
    for (std::size_t m = 0; m < kMethods.size(); ++m) {
        std::printf("\n%s\n  line   observed    expected\n", kMethods[m].name);
        double chiSquare = 0;
        for (std::size_t v = 0; v < 4; ++v) {
            const double expected = kMethods[m].expected[v] * static_cast<double>(draws);
            const double observed = static_cast<double>(counts[m][v]);
            chiSquare += (observed - expected) * (observed - expected) / expected;
            std::printf("  %zu     %8.5f %%  %8.5f %%\n", v + 6, 100.0 * observed / static_cast<double>(draws),
                        100.0 * kMethods[m].expected[v]);
        }
        std::printf("  chi-square (3 degrees of freedom): %.3f\n", chiSquare);
    }
    return 0;
}
