/*
 * Checks the expected counts each odds model gives for the fixture journal, and the chi-square
 * tail probability behind their p values. The coin and yarrow fits share one shape: expected
 * counts of each line value, of each number of moving lines and of each first hexagram. Each fit
 * also holds a chi-square over the four line values and its p.
 */
#include "stats/chi_square.h"
#include "stats/journal_stats.h"

#include "journal_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace quenlark {
namespace {

// Critical values of chi-square with 3 degrees of freedom from printed tables.
TEST(ChiSquarePValue3, MatchesTheTabulatedCriticalValues)
{
    const std::pair<double, double> table[] = {
        {0.351846, 0.95}, {1.212533, 0.75},  {2.365974, 0.50},   {6.251389, 0.10},
        {7.814728, 0.05}, {11.344867, 0.01}, {16.266236, 0.001},
    };
    for (const auto& [x, p] : table)
        EXPECT_NEAR(ChiSquarePValue3(x), p, p * 1e-5) << x;
    // A zero or negative statistic gives p 1, a huge one gives a tiny positive p rather than 0,
    // and NaN passes through.
    EXPECT_DOUBLE_EQ(ChiSquarePValue3(0), 1);
    EXPECT_DOUBLE_EQ(ChiSquarePValue3(-1), 1);
    EXPECT_GT(ChiSquarePValue3(200), 0);
    EXPECT_LT(ChiSquarePValue3(200), 1e-40);
    EXPECT_TRUE(std::isnan(ChiSquarePValue3(std::nan(""))));
}

TEST(FitOdds, CoinExpectationsOfTheFixtureWorkedByHand)
{
    const JournalStats stats = ComputeJournalStats(testing_stats::FixtureJournal());
    const OddsFit& coins = stats.coins;
    // 4 readings, 24 lines at 2/16, 6/16, 6/16, 2/16.
    EXPECT_EQ(coins.lines, (std::array<double, 4>{3, 9, 9, 3}));
    // Observed 6, 3, 8, 7: 9/3 + 36/9 + 1/9 + 16/3 = 112/9.
    EXPECT_NEAR(coins.chiSquare, 112.0 / 9.0, 1e-12);
    EXPECT_NEAR(coins.p, 0.00600588, 1e-8);
    // A line moves with chance 1/4: 4 (3/4)^6, 4 * 6 (1/4) (3/4)^5, ..., 4 (1/4)^6.
    EXPECT_NEAR(coins.moving[0], 4 * 729.0 / 4096, 1e-12);
    EXPECT_NEAR(coins.moving[1], 4 * 6 * 243.0 / 4096, 1e-12);
    EXPECT_NEAR(coins.moving[6], 4 / 4096.0, 1e-12);
    // Firm and yielding are even, so every first hexagram is expected 4/64 times.
    for (int number = 1; number <= kHexagramCount; ++number)
        EXPECT_DOUBLE_EQ(coins.first[static_cast<std::size_t>(number)], 0.0625) << number;
}

TEST(FitOdds, YarrowExpectationsOfTheFixtureWorkedByHand)
{
    const JournalStats stats = ComputeJournalStats(testing_stats::FixtureJournal());
    const OddsFit& yarrow = stats.yarrow;
    // 24 lines at 0.047767, 0.278311, 0.451911, 0.222011.
    const std::array<double, 4> lines = {1.146408, 6.679464, 10.845864, 5.328264};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(yarrow.lines[i], lines[i], 1e-9) << i + 6;
    // 20.5478 + 2.0269 + 0.7467 + 0.5245
    EXPECT_NEAR(yarrow.chiSquare, 23.846954, 1e-6);
    EXPECT_NEAR(yarrow.p, 2.688686e-5, 1e-10);
    // A line moves with chance 0.269778; stands firm as cast with 0.500322.
    EXPECT_NEAR(yarrow.moving[6], 4 * std::pow(0.269778, 6), 1e-12);
    // 0.500322 is the yarrow chance of a 7 or 9 (0.278311 + 0.222011), 0.499678 that of a 6 or 8,
    // and 0.269778 that of a 6 or 9.
    EXPECT_NEAR(yarrow.first[1], 4 * std::pow(0.500322, 6), 1e-12);
    EXPECT_NEAR(yarrow.first[2], 4 * std::pow(0.499678, 6), 1e-12);
    // Both distributions cover every outcome, so each sums back to the four readings.
    const double readings = std::accumulate(yarrow.moving.begin(), yarrow.moving.end(), 0.0);
    EXPECT_NEAR(readings, 4, 1e-12);
    EXPECT_NEAR(std::accumulate(yarrow.first.begin(), yarrow.first.end(), 0.0), 4, 1e-12);
}

} // namespace
} // namespace quenlark
