#include "core/cast_odds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace quenlark {
namespace {

// Yarrow: r = (c & 0x7FFFFFFF) % 1000000 + 1, so the counter value for r is r - 1.
TEST(CastValue, YarrowBoundsAreInclusive)
{
    const std::array<std::pair<std::int32_t, LineValue>, 8> cases = {{
        {1, 7},
        {278311, 7},
        {278312, 9},
        {500322, 9},
        {500323, 8},
        {952233, 8},
        {952234, 6},
        {1000000, 6},
    }};
    for (auto [r, expected] : cases)
        EXPECT_EQ(CastValue(LineMethod::Yarrow, r - 1), expected) << "r = " << r;
}

TEST(CastValue, TreatsTheCounterAsABitPattern)
{
    // -1 clears to 2147483647, which leaves 483648 after the modulo, so r = 483649.
    EXPECT_EQ(CastValue(LineMethod::Yarrow, -1), 9);
    EXPECT_EQ(CastValue(LineMethod::Coins, -1), 6);
    EXPECT_EQ(CastValue(LineMethod::Yarrow, 0), 7);
    EXPECT_EQ(CastValue(LineMethod::Coins, 0), 7);
    EXPECT_EQ(CastValue(LineMethod::Yarrow, 999999), 6);
    EXPECT_EQ(CastValue(LineMethod::Yarrow, 1000000), 7);
    // The sign bit is cleared before the modulo, not after.
    EXPECT_EQ(CastValue(LineMethod::Yarrow, std::numeric_limits<std::int32_t>::min()), 7);
    EXPECT_EQ(CastValue(LineMethod::Yarrow, std::numeric_limits<std::int32_t>::min() + 278311), 9);
}

TEST(CastValue, CoinsUseTheLowFourBits)
{
    const std::array<LineValue, 16> expected = {7, 7, 7, 7, 7, 7, 9, 9, 8, 8, 8, 8, 8, 8, 6, 6};
    for (std::int32_t low = 0; low < 16; ++low) {
        EXPECT_EQ(CastValue(LineMethod::Coins, low), expected[static_cast<std::size_t>(low)]) << low;
        EXPECT_EQ(CastValue(LineMethod::Coins, low + 16 * 12345), expected[static_cast<std::size_t>(low)]) << low;
        EXPECT_EQ(CastValue(LineMethod::Coins, low - 16 * 777), expected[static_cast<std::size_t>(low)]) << low;
    }
}

TEST(CastValue, OddsOverOneFullCycleAreExact)
{
    // Every r from 1 to 1,000,000 once: the counts are the odds in parts per million.
    std::array<int, 10> counts{};
    for (std::int32_t c = 0; c < 1000000; ++c)
        ++counts[static_cast<std::size_t>(CastValue(LineMethod::Yarrow, c))];
    EXPECT_EQ(counts[7], 278311);
    EXPECT_EQ(counts[9], 222011);
    EXPECT_EQ(counts[8], 451911);
    EXPECT_EQ(counts[6], 47767);
}

TEST(LineOdds, AreTheShareOfEachValueInTheCountersRange)
{
    // Indexed by value - 6: the yarrow odds in parts per million, the coin odds in sixteenths.
    const LineOddsTable yarrow = LineOdds(LineMethod::Yarrow);
    const std::array<double, 4> yarrowParts = {47767, 278311, 451911, 222011};
    const LineOddsTable coins = LineOdds(LineMethod::Coins);
    const std::array<double, 4> coinParts = {2, 6, 6, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(yarrow[i], yarrowParts[i] / 1e6) << i + 6;
        EXPECT_DOUBLE_EQ(coins[i], coinParts[i] / 16) << i + 6;
    }
    EXPECT_EQ(LineOdds(LineMethod::Manual), yarrow);
}

TEST(MethodFromInt, OutOfRangeCountsAsYarrow)
{
    EXPECT_EQ(MethodFromInt(0), LineMethod::Yarrow);
    EXPECT_EQ(MethodFromInt(1), LineMethod::Coins);
    EXPECT_EQ(MethodFromInt(2), LineMethod::Manual);
    for (std::int32_t bad : {-1, 3, 1000})
        EXPECT_EQ(MethodFromInt(bad), LineMethod::Yarrow) << bad;
}

} // namespace
} // namespace quenlark
