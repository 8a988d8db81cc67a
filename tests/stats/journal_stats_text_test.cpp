/*
 * Checks the two renderings of JournalStats and the helpers that format their numbers.
 * JournalStatsJson writes every figure on one line ending in a newline, and JournalStatsText lays
 * the figures out as sentences and tables. OddsSentence judges the line values against the yarrow
 * odds and the coin odds. Journals built from exact line counts drive the odds cases, so each
 * verdict's chi-square is known in advance.
 */
#include "stats/journal_stats_text.h"

#include "journal_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quenlark {
namespace {

using testing_stats::JournalWithLineCounts;

TEST(JournalStatsJson, HoldsEveryFigureOfTheFixture)
{
    const JournalStats stats = ComputeJournalStats(testing_stats::FixtureJournal());
    // Only hexagrams that occurred appear under first and final, ordered by number (11 after 2),
    // while lines and moving list every key; chi-square takes four decimals and p takes six
    // significant digits.
    EXPECT_EQ(JournalStatsJson(stats),
              "{\"readings\": 4, \"first\": {\"1\": 1, \"2\": 1, \"11\": 1, \"24\": 1}, "
              "\"final\": {\"1\": 1, \"2\": 2, \"11\": 1}, \"lines\": {\"6\": 6, \"7\": 3, \"8\": 8, \"9\": 7}, "
              "\"moving\": {\"0\": 1, \"1\": 1, \"2\": 0, \"3\": 0, \"4\": 0, \"5\": 0, \"6\": 2}, "
              "\"months\": {\"2026-01\": 2, \"2026-03\": 2}, "
              "\"odds\": {\"yarrow\": {\"chi_square\": 23.8470, \"p\": 2.68869e-05}, "
              "\"coins\": {\"chi_square\": 12.4444, \"p\": 0.00600588}}}\n");
}

TEST(JournalStatsJson, EmptyJournalHasNullOdds)
{
    // NaN odds, which an empty journal gives, are written as null.
    EXPECT_EQ(JournalStatsJson(ComputeJournalStats({})),
              "{\"readings\": 0, \"first\": {}, \"final\": {}, \"lines\": {\"6\": 0, \"7\": 0, \"8\": 0, \"9\": 0}, "
              "\"moving\": {\"0\": 0, \"1\": 0, \"2\": 0, \"3\": 0, \"4\": 0, \"5\": 0, \"6\": 0}, \"months\": {}, "
              "\"odds\": {\"yarrow\": {\"chi_square\": null, \"p\": null}, "
              "\"coins\": {\"chi_square\": null, \"p\": null}}}\n");
}

TEST(JournalStatsText, ListsTheFiguresLineByLine)
{
    const std::string text = JournalStatsText(ComputeJournalStats(testing_stats::FixtureJournal()));
    for (const char* line : {
             "Readings: 4\n",
             "  6        6        1.1        3.0\n",
             "  9        7        5.3        3.0\n",
             "Chi-square (3 degrees of freedom): yarrow odds 23.8470, p 2.68869e-05; coin odds 12.4444, p 0.00600588\n",
             "  6        2        0.0        0.0\n",
             "First hexagrams, most frequent first: 1 (1), 2 (1), 11 (1), 24 (1)\n",
             "Final hexagrams, most frequent first: 2 (2), 1 (1), 11 (1)\n",
             "Readings per month: 2026-01 (2), 2026-03 (2)\n",
             "Most frequent words of the questions: job (2), move (2), go (1), new (1), take (1), well (1)\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    // Four readings are fewer than the thirty a verdict needs.
    EXPECT_NE(text.find("too small to judge the odds"), std::string::npos);
    // An empty journal prints only that sentence and a newline, with no tables.
    EXPECT_EQ(JournalStatsText(ComputeJournalStats({})), EmptyJournalSentence() + "\n");
}

// 30 readings hold 180 lines; the yarrow odds expect 8.6, 50.1, 81.3 and 40.0
// of 6, 7, 8 and 9, the coin odds 22.5, 67.5, 67.5 and 22.5.
TEST(OddsSentence, JudgesAtTheOnePercentLevelFromThirtyReadings)
{
    struct Case {
        const char* name;
        int readings;
        std::array<int, 4> counts;
        const char* sentence;
    };
    // Each count set is laid out in value order by JournalWithLineCounts; all firm means 180 7s,
    // far from both expectations; 29 readings miss the minimum by one, and a single reading takes
    // the singular.
    const Case cases[] = {
        {"yarrow-like",
         30,
         {9, 50, 81, 40},
         "The line values are consistent with the yarrow odds, not with the coin odds (1 % level)."},
        {"coin-like",
         30,
         {23, 67, 68, 22},
         "The line values are consistent with the coin odds, not with the yarrow odds (1 % level)."},
        {"between",
         30,
         {15, 58, 75, 32},
         "The line values are consistent with the yarrow odds and with the coin odds (1 % level)."},
        {"all firm",
         30,
         {0, 180, 0, 0},
         "The line values are consistent with neither the yarrow odds nor the coin odds (1 % level)."},
        {"one too few",
         29,
         {0, 174, 0, 0},
         "With 29 readings the journal is too small to judge the odds; at least 30 are needed."},
        {"one", 1, {0, 6, 0, 0}, "With 1 reading the journal is too small to judge the odds; at least 30 are needed."},
    };
    // An odds model is accepted when its p is at least 0.01; when both are accepted or both
    // rejected, the sentence names both.
    for (const Case& c : cases)
        EXPECT_EQ(OddsSentence(ComputeJournalStats(JournalWithLineCounts(c.readings, c.counts))), c.sentence) << c.name;
}

TEST(OddsSentence, TheLevelIsOnePercentExactly)
{
    // p just under and just over 0.01 (chi-square 11.3449 against 11.3448).
    JournalStats stats;
    // Only the readings and the two p values are set; thirty readings is the smallest journal that
    // gets a verdict.
    stats.readings = 30;
    stats.yarrow.p = 0.00999999;
    // Exactly 0.01 counts as consistent, so the comparison is p >= 0.01.
    stats.coins.p = 0.01;
    EXPECT_EQ(OddsSentence(stats),
              "The line values are consistent with the coin odds, not with the yarrow odds (1 % level).");
}

TEST(FixedFigure, IgnoresTheLocaleAndSaysWhatIsNoNumber)
{
    // The second argument fixes the decimals; the test expects 0.05 at one place to round up to
    // 0.1.
    EXPECT_EQ(FixedFigure(12.44444, 4), "12.4444");
    EXPECT_EQ(FixedFigure(0.05, 1), "0.1");
    // Probabilities use six significant digits and switch to exponent form for small values.
    EXPECT_EQ(ProbabilityFigure(1.23456789e-9), "1.23457e-09");
    EXPECT_EQ(ProbabilityFigure(0.5), "0.5");
    EXPECT_EQ(FixedFigure(std::nan(""), 2), "n/a");
}

} // namespace
} // namespace quenlark
