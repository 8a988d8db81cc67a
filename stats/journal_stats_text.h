#pragma once

#include "stats/journal_stats.h"

#include <string>

namespace quenlark {

// The odds are judged only from this many readings on, at this level.
inline constexpr int kFewestReadingsForOdds = 30;
inline constexpr double kOddsLevel = 0.01;

// What the window and the command line say of an empty journal.
std::string EmptyJournalSentence();

// Whether the line values fit the yarrow odds, the coin odds, both or
// neither, as one plain sentence; with fewer than 30 readings, that there are
// too few to tell.
std::string OddsSentence(const JournalStats& stats);

// A figure with `decimals` digits after the point, whatever the locale.
std::string FixedFigure(double value, int decimals);
// A probability to six significant digits ("0.0123457", "1.2e-09").
std::string ProbabilityFigure(double value);

// The hexagrams that came, most frequent first, equal counts by number:
// "11 (15), 2 (3)".
std::string HexagramCounts(const std::array<int, kHexagramCount + 1>& counts);

// Every figure of the journal as lines of plain text, for the command line.
std::string JournalStatsText(const JournalStats& stats);

// The same as one JSON object: readings, first, final (only hexagrams that
// came, by number), lines (6..9), moving (0..6), months, and odds with the
// chi-square and p-value of each method (null for an empty journal).
std::string JournalStatsJson(const JournalStats& stats);

} // namespace quenlark
