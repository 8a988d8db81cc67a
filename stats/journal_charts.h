#pragma once

#include "stats/journal_stats.h"

#include <array>
#include <string>
#include <vector>

namespace quenlark {

// How a series is drawn: filled bars; a level across each bar (the expected
// count); a solid or a dashed mark across each bar (an expectation beside
// another).
enum class SeriesMark { Bars, Level, SolidMarks, DashedMarks };

struct ChartSeries {
    std::string name;
    SeriesMark mark = SeriesMark::Bars;
    std::vector<double> values; // one per category
};

// One plot with its own scale: categories along the bottom, counts upwards.
struct ChartPanel {
    std::string title;
    std::vector<std::string> categories;
    std::vector<ChartSeries> series;
};

// A chart as the window shows it and a screen reader says it.
struct JournalChart {
    std::string name;
    std::string description; // every figure, in words
    std::vector<ChartPanel> panels;
};

inline constexpr std::size_t kJournalChartCount = 3;

// The first hexagrams against the yarrow expectation; the line values and
// the moving lines per reading against both odds; the readings per month.
std::array<JournalChart, kJournalChartCount> JournalCharts(const JournalStats& stats);

// Every month from `first` to `last` ("YYYY-MM"), both included: a time axis
// without gaps. Empty when either is no month or `last` comes first.
std::vector<std::string> MonthsBetween(const std::string& first, const std::string& last);

// A step for the scale of counts up to `highest` that gives at most
// `mostTicks` steps: 1, 2 or 5 times a power of ten, never below 1.
double ScaleStep(double highest, int mostTicks);

// The text over the charts: how many readings, over which months, whether
// the odds hold, and the most frequent question words.
std::string JournalSummary(const JournalStats& stats);

} // namespace quenlark
