/*
 * Turns journal statistics into the three charts the journal view shows and into a prose summary.
 * Each chart carries panels of categories and series for drawing, plus a description that gives
 * the same figures in words. The first-hexagram and line-value charts set the counts beside what
 * the yarrow and coin odds expect. The month chart fills the gaps between the first and last saved
 * month with zeros. MonthsBetween and ScaleStep serve the month axis and the value scale.
 */
#include "stats/journal_charts.h"

#include "stats/journal_stats_text.h"

#include <algorithm>
#include <cmath>

namespace quenlark {

namespace {

constexpr const char* kYarrowExpected = "Expected by yarrow odds";
constexpr const char* kCoinExpected = "Expected by coin odds";

// Count words: 1 gives "once" and 3 gives "3 times"; Plural gives "1 reading" or "2 readings".
std::string Times(int count) { return count == 1 ? "once" : std::to_string(count) + " times"; }

std::string Plural(int count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Copies an array from index `from` on, as doubles for a chart series.
template <std::size_t N> std::vector<double> Values(const std::array<double, N>& values, std::size_t from)
{
    return std::vector<double>(values.begin() + static_cast<std::ptrdiff_t>(from), values.end());
}

template <typename Counts> std::vector<double> Counted(const Counts& counts, std::size_t from)
{
    std::vector<double> values;
    for (std::size_t i = from; i < counts.size(); ++i)
        values.push_back(static_cast<double>(counts[i]));
    return values;
}

JournalChart FirstHexagramChart(const JournalStats& stats)
{
    ChartPanel panel;
    panel.title = "First hexagrams";
    for (int number = 1; number <= kHexagramCount; ++number)
        panel.categories.push_back(std::to_string(number));
    // Index 0 of the hexagram counts is skipped, so the 64 values line up with categories 1..64.
    panel.series.push_back({"Readings", SeriesMark::Bars, Counted(stats.first, 1)});
    panel.series.push_back({kYarrowExpected, SeriesMark::Level, Values(stats.yarrow.first, 1)});

    // The description gives only the range of expected counts, from the smallest to the largest
    // over hexagrams 1..64.
    const auto [least, most] = std::minmax_element(stats.yarrow.first.begin() + 1, stats.yarrow.first.end());
    // This counts hexagrams that came at least once, not readings.
    const int came = static_cast<int>(
        std::count_if(stats.first.begin() + 1, stats.first.end(), [](int c) { return c > 0; }));
    JournalChart chart;
    chart.name = "First hexagrams";
    chart.description = "Bars for the 64 hexagrams: how often each came as the first hexagram of "
        + Plural(stats.readings, "reading", "readings") + ". " + Plural(came, "hexagram", "hexagrams")
        + " came, most often first: " + HexagramCounts(stats.first) + ". The yarrow odds expect each from "
        + FixedFigure(*least, 2) + " to " + FixedFigure(*most, 2) + " times.";
    chart.panels.push_back(std::move(panel));
    return chart;
}

JournalChart LineValueChart(const JournalStats& stats)
{
    ChartPanel lines;
    lines.title = "Line values";
    // Count indexes 0..3 stand for line values 6..9, which is why the description uses i + 6.
    lines.categories = {"6", "7", "8", "9"};
    lines.series.push_back({"Counted", SeriesMark::Bars, Counted(stats.lines, 0)});
    lines.series.push_back({kYarrowExpected, SeriesMark::SolidMarks, Values(stats.yarrow.lines, 0)});
    lines.series.push_back({kCoinExpected, SeriesMark::DashedMarks, Values(stats.coins.lines, 0)});

    ChartPanel moving;
    moving.title = "Moving lines per reading";
    // Categories 0 to kMovingKinds - 1 are numbers of moving lines in one reading.
    for (int k = 0; k < kMovingKinds; ++k)
        moving.categories.push_back(std::to_string(k));
    moving.series.push_back({"Counted", SeriesMark::Bars, Counted(stats.moving, 0)});
    moving.series.push_back({kYarrowExpected, SeriesMark::SolidMarks, Values(stats.yarrow.moving, 0)});
    moving.series.push_back({kCoinExpected, SeriesMark::DashedMarks, Values(stats.coins.moving, 0)});

    JournalChart chart;
    chart.name = "Line values and moving lines";
    std::string text = "Line values, with what the yarrow odds and the coin odds expect:";
    for (std::size_t i = 0; i < stats.lines.size(); ++i)
        text += std::string(i == 0 ? " " : "; ") + std::to_string(i + 6) + " came "
            + Times(static_cast<int>(stats.lines[i])) + " (" + FixedFigure(stats.yarrow.lines[i], 1) + " and "
            + FixedFigure(stats.coins.lines[i], 1) + ")";
    text += ". Readings by their number of moving lines, likewise:";
    for (std::size_t k = 0; k < stats.moving.size(); ++k)
        text += std::string(k == 0 ? " " : "; ") + std::to_string(k)
            + " moving: " + Plural(stats.moving[k], "reading", "readings") + " ("
            + FixedFigure(stats.yarrow.moving[k], 1) + " and " + FixedFigure(stats.coins.moving[k], 1) + ")";
    chart.description = text + ".";
    chart.panels.push_back(std::move(lines));
    chart.panels.push_back(std::move(moving));
    return chart;
}

JournalChart MonthChart(const JournalStats& stats)
{
    ChartPanel panel;
    panel.title = "Readings per month";
    std::vector<double> counts;
    if (!stats.months.empty())
        panel.categories = MonthsBetween(stats.months.front().month, stats.months.back().month);
    // The stored months and the categories are walked in step. A category that matches the next
    // stored month takes its count and advances the walk; any other category gets 0. This needs
    // stats.months to be ascending, without duplicates.
    auto stored = stats.months.begin();
    for (const std::string& month : panel.categories) {
        const bool has = stored != stats.months.end() && stored->month == month;
        counts.push_back(has ? stored->readings : 0);
        if (has)
            ++stored;
    }
    panel.series.push_back({"Readings", SeriesMark::Bars, std::move(counts)});

    JournalChart chart;
    chart.name = "Readings per month";
    // With no readable month there are no categories; MonthsBetween also returns none for an
    // unreadable or reversed pair.
    if (panel.categories.empty()) {
        chart.description = "No reading carries a date that can be read.";
    } else {
        std::string text = "Readings per month from " + panel.categories.front() + " to " + panel.categories.back()
            + ":";
        for (std::size_t i = 0; i < panel.categories.size(); ++i)
            text += std::string(i == 0 ? " " : ", ") + panel.categories[i] + " "
                + std::to_string(static_cast<int>(panel.series.front().values[i]));
        chart.description = text + ".";
    }
    chart.panels.push_back(std::move(panel));
    return chart;
}

// Accepts only "YYYY-MM", with four digits, a dash and a month 01..12, and turns it into a running
// month index, year * 12 + month - 1.
bool ParseMonth(const std::string& month, int& index)
{
    if (month.size() != 7 || month[4] != '-')
        return false;
    int year = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (month[i] < '0' || month[i] > '9')
            return false;
        year = year * 10 + (month[i] - '0');
    }
    if (month[5] < '0' || month[5] > '9' || month[6] < '0' || month[6] > '9')
        return false;
    const int number = (month[5] - '0') * 10 + (month[6] - '0');
    if (number < 1 || number > 12)
        return false;
    index = year * 12 + number - 1;
    return true;
}

} // namespace

std::vector<std::string> MonthsBetween(const std::string& first, const std::string& last)
{
    int from = 0;
    int to = 0;
    std::vector<std::string> months;
    if (!ParseMonth(first, from) || !ParseMonth(last, to) || to < from)
        return months;
    for (int index = from; index <= to; ++index) {
        // Index 23 splits into year 1, month 12, and index 24 into year 2, month 1.
        const int year = index / 12;
        const int month = index % 12 + 1;
        std::string text = std::to_string(year);
        // A year below 1000 gets leading zeros up to four digits, so the text keeps the YYYY-MM
        // form.
        text.insert(0, 4 - std::min<std::size_t>(4, text.size()), '0');
        text += month < 10 ? "-0" : "-";
        text += std::to_string(month);
        months.push_back(std::move(text));
    }
    return months;
}

double ScaleStep(double highest, int mostTicks)
{
    // A zero, negative or NaN height, or fewer than one tick, gives a step of 1.
    if (!(highest > 0) || mostTicks < 1)
        return 1;
    const double rough = highest / mostTicks;
    // Steps are 1, 2 or 5 times a power of ten. Highest 37 with 5 ticks gives rough 7.4 and power
    // 1; 1, 2 and 5 all fall short, so the next power gives 10. Highest 3 with 10 ticks gives 0.5,
    // which is raised to the floor of 1.
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (;;) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            if (factor * power >= rough)
                return std::max(1.0, factor * power);
        }
        power *= 10;
    }
}

std::array<JournalChart, kJournalChartCount> JournalCharts(const JournalStats& stats)
{
    return {FirstHexagramChart(stats), LineValueChart(stats), MonthChart(stats)};
}

std::string JournalSummary(const JournalStats& stats)
{
    // An empty journal gets its own sentence and no chi-square figures.
    if (stats.readings == 0)
        return EmptyJournalSentence();
    std::string text = Plural(stats.readings, "reading", "readings");
    // One month reads "saved in"; more read "saved from" the first to the last, which relies on
    // stats.months being in order.
    if (!stats.months.empty())
        text += stats.months.size() == 1
            ? ", saved in " + stats.months.front().month
            : ", saved from " + stats.months.front().month + " to " + stats.months.back().month;
    text += ". " + OddsSentence(stats);
    text += " Chi-square against the yarrow odds " + FixedFigure(stats.yarrow.chiSquare, 2) + " (p "
        + ProbabilityFigure(stats.yarrow.p) + "), against the coin odds " + FixedFigure(stats.coins.chiSquare, 2)
        + " (p " + ProbabilityFigure(stats.coins.p) + ").";
    // The word counts follow on a second line, in the order stats.words holds them.
    if (!stats.words.empty()) {
        text += "\nMost frequent words of the questions: ";
        for (std::size_t i = 0; i < stats.words.size(); ++i)
            text += (i == 0 ? "" : ", ") + stats.words[i].word + " (" + std::to_string(stats.words[i].count) + ")";
        text += ".";
    }
    return text;
}

} // namespace quenlark
