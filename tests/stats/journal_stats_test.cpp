/*
 * Checks how journal figures are derived. LineValuesOf rebuilds the six line values from a first
 * and a final hexagram number, and MonthOfDate turns a stored date into a year-month key.
 * ComputeJournalStats tallies readings, hexagrams, line values, moving lines, months and question
 * words over the parsed fixture. Readings with numbers outside 1 to 64 are left out of every
 * tally, while an unreadable date keeps a reading out of the months only.
 */
#include "stats/journal_stats.h"

#include "journal_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quenlark {
namespace {

using testing_stats::FixtureJournal;

TEST(LineValuesOf, RecoversEachLineFromTheTwoHexagrams)
{
    using Lines = std::array<LineValue, kLineCount>;
    struct Case {
        int first;
        int final;
        Lines lines;
    };
    const Case cases[] = {
        {1, 2, {9, 9, 9, 9, 9, 9}},                                 // every firm line turned
        {2, 1, {6, 6, 6, 6, 6, 6}},                                 // every yielding line turned
        {24, 2, {9, 8, 8, 8, 8, 8}},                                // only the bottom line moved
        {11, 11, {7, 7, 7, 8, 8, 8}}, {63, 64, {9, 6, 9, 6, 9, 6}}, // every line turned, firm at the bottom
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineValuesOf(c.first, c.final), c.lines) << c.first << " -> " << c.final;
    // A number outside 1 to 64 on either side gives an all-zero array instead of line values.
    EXPECT_EQ(LineValuesOf(0, 1), Lines{});
    EXPECT_EQ(LineValuesOf(1, 65), Lines{});
}

TEST(MonthOfDate, TakesYearAndMonthWhateverTheSeparator)
{
    // The expected keys show the rule: four digits, a separator of any length but not none,
    // exactly two month digits from 01 to 12, then a separator or the end.
    const std::pair<std::string, std::string> cases[] = {
        {"2026/01/05 09:12:00", "2026-01"},
        {"2026.12.31 23:59:59", "2026-12"},
        {"2026\xE5\xB9\xB4"
         "03\xE6\x9C\x88"
         "02 07:00:00",
         "2026-03"}, // a separator of three bytes
        {"2026/13/01 00:00:00", ""},
        {"2026/00/01 00:00:00", ""},
        {"2026/1/05 09:12:00", ""},
        {"2026/123/05", ""},
        {"2026/01", "2026-01"},
        {"202/01/05", ""},
        {"20260105", ""},
        {"", ""},
        {"broken", ""},
    };
    for (const auto& [date, month] : cases)
        EXPECT_EQ(MonthOfDate(date), month) << date;
}

TEST(ComputeJournalStats, CountsTheReadableReadingsOfTheFixture)
{
    const JournalStats stats = ComputeJournalStats(FixtureJournal());
    EXPECT_EQ(stats.readings, 4);

    // Indexed by hexagram number, so slot 0 stays unused.
    std::array<int, kHexagramCount + 1> first{};
    first[1] = first[24] = first[11] = first[2] = 1;
    EXPECT_EQ(stats.first, first);
    std::array<int, kHexagramCount + 1> final{};
    final[2] = 2;
    final[11] = final[1] = 1;
    EXPECT_EQ(stats.final, final);

    // 6s: six; 7s: three; 8s: five and three; 9s: six and one.
    EXPECT_EQ(stats.lines, (std::array<std::int64_t, 4>{6, 3, 8, 7}));
    // Slot n counts readings with n moving lines: 11 -> 11 has none, 24 -> 2 has one, and 1 -> 2
    // and 2 -> 1 have all six.
    EXPECT_EQ(stats.moving, (std::array<int, 7>{1, 1, 0, 0, 0, 0, 2}));
    // The date with dots still falls in 2026-03, so that month counts two readings.
    EXPECT_EQ(stats.months, (std::vector<MonthCount>{{"2026-01", 2}, {"2026-03", 2}}));
    // MOVE is folded to lower case and stop words are dropped; higher counts come first, and ties
    // are listed alphabetically.
    EXPECT_EQ(stats.words,
              (std::vector<WordCount>{{"job", 2}, {"move", 2}, {"go", 1}, {"new", 1}, {"take", 1}, {"well", 1}}));
}

TEST(ComputeJournalStats, SkipsReadingsWhoseNumbersAreNoHexagrams)
{
    std::vector<SavedReading> journal = FixtureJournal();
    journal.push_back(SavedReading{"2026/04/01 00:00:00", 0, 1, "lost", ""});
    journal.push_back(SavedReading{"2026/04/01 00:00:00", 5, 65, "lost", ""});
    const JournalStats stats = ComputeJournalStats(journal);
    EXPECT_EQ(stats.readings, 4);
    // The two added readings share a month that no counted reading has, so an unchanged month
    // count shows they were skipped before the months were tallied.
    EXPECT_EQ(stats.months.size(), 2u);
}

TEST(ComputeJournalStats, EmptyJournalHasNoFigures)
{
    const JournalStats stats = ComputeJournalStats({});
    EXPECT_EQ(stats.readings, 0);
    EXPECT_EQ(std::accumulate(stats.lines.begin(), stats.lines.end(), std::int64_t{0}), 0);
    EXPECT_TRUE(stats.months.empty());
    EXPECT_TRUE(stats.words.empty());
    EXPECT_TRUE(std::isnan(stats.yarrow.chiSquare));
    EXPECT_TRUE(std::isnan(stats.coins.p));
}

TEST(ComputeJournalStats, UndatedReadingsCountEverywhereButInTheMonths)
{
    const JournalStats stats = ComputeJournalStats({SavedReading{"someday", 1, 1, "", ""}});
    EXPECT_EQ(stats.readings, 1);
    // Index 1 holds the count of 7s, and 1 -> 1 gives six of them.
    EXPECT_EQ(stats.lines[1], 6);
    EXPECT_TRUE(stats.months.empty());
}

} // namespace
} // namespace quenlark
