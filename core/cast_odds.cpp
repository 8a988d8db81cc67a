#include "core/cast_odds.h"

namespace quenlark {

namespace {

// Each method draws r from 1..range and cuts that range into four runs of
// line values; both CastValue and LineOdds read the same cuts.
struct Cut {
    std::uint32_t upTo; // last r of the run, inclusive
    LineValue value;
};
struct MethodCuts {
    std::uint32_t range;
    std::array<Cut, 4> cuts;
};

constexpr MethodCuts kYarrowCuts{1000000u, {{{278311u, 7}, {500322u, 9}, {952233u, 8}, {1000000u, 6}}}};
constexpr MethodCuts kCoinCuts{16u, {{{6u, 7}, {8u, 9}, {14u, 8}, {16u, 6}}}};

const MethodCuts& CutsOf(LineMethod method) { return method == LineMethod::Coins ? kCoinCuts : kYarrowCuts; }

} // namespace

LineMethod MethodFromInt(std::int32_t method)
{
    return method >= 0 && method <= 2 ? static_cast<LineMethod>(method) : LineMethod::Yarrow;
}

LineValue CastValue(LineMethod method, std::int32_t counter)
{
    const auto bits = static_cast<std::uint32_t>(counter);
    const std::uint32_t r = method == LineMethod::Coins ? (bits & 15u) + 1u
                                                        : (bits & 0x7FFFFFFFu) % kYarrowCuts.range + 1u;
    const MethodCuts& table = CutsOf(method);
    for (const Cut& cut : table.cuts) {
        if (r <= cut.upTo)
            return cut.value;
    }
    return table.cuts.back().value;
}

LineOddsTable LineOdds(LineMethod method)
{
    const MethodCuts& table = CutsOf(method);
    LineOddsTable odds{};
    std::uint32_t from = 0;
    for (const Cut& cut : table.cuts) {
        odds[static_cast<std::size_t>(cut.value - 6)] = static_cast<double>(cut.upTo - from) / table.range;
        from = cut.upTo;
    }
    return odds;
}

} // namespace quenlark
