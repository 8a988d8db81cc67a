/*
 * Tests the charts and summary built from ComputeJournalStats over the fixture journal. They cover
 * the length and content of each chart's series, the figures the descriptions state, month ranges,
 * the choice of axis step, and the summary text. Expected figures are written out literally, so
 * changing the fixture means changing them too.
 */
#include "stats/journal_charts.h"

#include "journal_fixture.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

// Lets one expectation compare the lengths of all series of a panel at once.
std::vector<std::size_t> SeriesLengths(const ChartPanel& panel)
{
    std::vector<std::size_t> lengths;
    for (const ChartSeries& series : panel.series)
        lengths.push_back(series.values.size());
    return lengths;
}

TEST(JournalCharts, HoldTheFixturesFiguresInSeriesOfTheRightLength)
{
    const auto charts = JournalCharts(ComputeJournalStats(testing_stats::FixtureJournal()));

    // The first chart has one panel with one category per hexagram; values are indexed by hexagram
    // number minus one.
    ASSERT_EQ(charts[0].panels.size(), 1u);
    const ChartPanel& first = charts[0].panels[0];
    EXPECT_EQ(first.categories.size(), 64u);
    EXPECT_EQ(SeriesLengths(first), (std::vector<std::size_t>{64, 64}));
    EXPECT_EQ(first.series[0].values[23], 1); // hexagram 24
    EXPECT_EQ(first.series[0].values[2], 0);
    EXPECT_EQ(first.series[1].mark, SeriesMark::Level);

    // The second chart has two panels of three series each, the first over 4 categories and the
    // second over 7.
    ASSERT_EQ(charts[1].panels.size(), 2u);
    EXPECT_EQ(SeriesLengths(charts[1].panels[0]), (std::vector<std::size_t>{4, 4, 4}));
    EXPECT_EQ(charts[1].panels[0].series[0].values, (std::vector<double>{6, 3, 8, 7}));
    EXPECT_EQ(charts[1].panels[0].series[2].values, (std::vector<double>{3, 9, 9, 3}));
    EXPECT_EQ(SeriesLengths(charts[1].panels[1]), (std::vector<std::size_t>{7, 7, 7}));

    // January to March, February without readings.
    const ChartPanel& months = charts[2].panels[0];
    EXPECT_EQ(months.categories, (std::vector<std::string>{"2026-01", "2026-02", "2026-03"}));
    EXPECT_EQ(months.series[0].values, (std::vector<double>{2, 0, 2}));
    // The description names every month in the range, including those with 0 readings.
    EXPECT_EQ(charts[2].description, "Readings per month from 2026-01 to 2026-03: 2026-01 2, 2026-02 0, 2026-03 2.");
}

TEST(JournalCharts, DescriptionsSayTheFigures)
{
    const auto charts = JournalCharts(ComputeJournalStats(testing_stats::FixtureJournal()));
    // Hexagrams that came equally often appear in numeric order here.
    EXPECT_NE(charts[0].description.find("4 hexagrams came, most often first: 1 (1), 2 (1), 11 (1), 24 (1)."),
              std::string::npos)
        << charts[0].description;
    EXPECT_NE(charts[1].description.find("6 came 6 times (1.1 and 3.0)"), std::string::npos) << charts[1].description;
    EXPECT_NE(charts[1].description.find("6 moving: 2 readings (0.0 and 0.0)"), std::string::npos)
        << charts[1].description;
}

TEST(JournalCharts, MonthsWithoutDatesLeaveTheTimeAxisEmpty)
{
    // An undatable date leaves no month, so the time panel has no categories and its one series
    // has no values.
    const auto charts = JournalCharts(ComputeJournalStats({SavedReading{"someday", 1, 1, "", ""}}));
    EXPECT_TRUE(charts[2].panels[0].categories.empty());
    EXPECT_TRUE(charts[2].panels[0].series[0].values.empty());
}

TEST(MonthsBetween, RunsOverYearEnds)
{
    // The range is inclusive and may cross a year end. A reversed range, month 13 or an empty
    // start gives nothing; four-digit years keep their leading zero.
    EXPECT_EQ(MonthsBetween("2025-11", "2026-02"),
              (std::vector<std::string>{"2025-11", "2025-12", "2026-01", "2026-02"}));
    EXPECT_EQ(MonthsBetween("2026-05", "2026-05"), (std::vector<std::string>{"2026-05"}));
    EXPECT_TRUE(MonthsBetween("2026-05", "2026-04").empty());
    EXPECT_TRUE(MonthsBetween("2026-13", "2027-01").empty());
    EXPECT_TRUE(MonthsBetween("", "2027-01").empty());
    EXPECT_EQ(MonthsBetween("0999-12", "1000-01"), (std::vector<std::string>{"0999-12", "1000-01"}));
}

TEST(ScaleStep, IsOneTwoOrFiveTimesAPowerOfTen)
{
    // Each case is (highest, ticks, expected step). For example, 12 over 5 ticks is 2.4 per tick
    // and expects 5, while 99 over 4 is 24.75 and expects 50. Each case fits the smallest 1, 2 or
    // 5 times a power of ten not below highest/ticks, with 1 as the lowest step.
    const std::tuple<double, int, double> cases[] = {
        {0, 5, 1}, {3, 5, 1}, {12, 5, 5}, {15, 5, 5}, {40, 5, 10}, {99, 4, 50}, {10000, 5, 2000}, {0.3, 5, 1},
    };
    for (const auto& [highest, ticks, step] : cases)
        EXPECT_DOUBLE_EQ(ScaleStep(highest, ticks), step) << highest << " in " << ticks;
}

TEST(JournalSummary, SaysTheReadingsTheOddsAndTheWords)
{
    // Below 30 readings the summary warns that the odds can't be judged, yet still gives both
    // chi-square figures. Question words are listed by count, ties alphabetically.
    EXPECT_EQ(JournalSummary(ComputeJournalStats(testing_stats::FixtureJournal())),
              "4 readings, saved from 2026-01 to 2026-03. With 4 readings the journal is too small to judge the odds; "
              "at least 30 are needed. Chi-square against the yarrow odds 23.85 (p 2.68869e-05), against the coin "
              "odds 12.44 (p 0.00600588).\nMost frequent words of the questions: job (2), move (2), go (1), new (1), "
              "take (1), well (1).");
    // An empty journal gets a fixed sentence instead of figures.
    EXPECT_EQ(JournalSummary(ComputeJournalStats({})), "The journal holds no saved readings yet.");
}

} // namespace
} // namespace quenlark
