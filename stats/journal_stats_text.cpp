/*
 * Renders JournalStats for the command line, as aligned plain text or as one JSON object, and
 * words the verdict on the odds. Numbers go through Figure, whose std::to_chars keeps the decimal
 * point independent of the locale and which turns NaN or infinity into "n/a". The JSON output
 * swaps such figures for null. Everything here reads finished stats and keeps no state of its own.
 */
#include "stats/journal_stats_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace quenlark {

namespace {

// to_chars with an explicit format and precision: 3.14159 fixed at 1 gives "3.1". The text runs
// from the buffer start to the returned end pointer.
std::string Figure(double value, std::chars_format format, int precision)
{
    if (!std::isfinite(value))
        return "n/a";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

// A NaN p-value, as an empty journal has, compares false and so never fits.
bool Fits(const OddsFit& fit) { return fit.p >= kOddsLevel; }

// Right-aligns by padding on the left. Text already at or over `width` is returned unchanged, so a
// wide number pushes the columns out rather than being cut.
std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

// The figure is formatted even for NaN (as "n/a") and then dropped in favour of null, which JSON
// can hold.
std::string JsonNumber(double value, std::string figure) { return std::isfinite(value) ? figure : "null"; }

void AppendJsonFit(std::string& json, std::string_view name, const OddsFit& fit)
{
    json += "\"";
    json += name;
    json += "\": {\"chi_square\": " + JsonNumber(fit.chiSquare, FixedFigure(fit.chiSquare, 4))
        + ", \"p\": " + JsonNumber(fit.p, ProbabilityFigure(fit.p)) + "}";
}

// Months are "YYYY-MM" and numbers digits, so no key needs escaping.
template <typename Key, typename Count>
void AppendJsonEntry(std::string& json, bool& firstEntry, const Key& key, Count count)
{
    // The caller's flag decides whether a comma goes before the entry. Each object resets it, so
    // its first pair gets none.
    json += firstEntry ? "" : ", ";
    firstEntry = false;
    json += "\"" + std::string(key) + "\": " + std::to_string(count);
}

} // namespace

std::string EmptyJournalSentence() { return "The journal holds no saved readings yet."; }

std::string FixedFigure(double value, int decimals) { return Figure(value, std::chars_format::fixed, decimals); }

std::string ProbabilityFigure(double value) { return Figure(value, std::chars_format::general, 6); }

std::string OddsSentence(const JournalStats& stats)
{
    // Below the threshold the verdict is withheld whatever the p-values say; the count also picks
    // "reading" or "readings".
    if (stats.readings < kFewestReadingsForOdds)
        return "With " + std::to_string(stats.readings) + (stats.readings == 1 ? " reading" : " readings")
            + " the journal is too small to judge the odds; at least " + std::to_string(kFewestReadingsForOdds)
            + " are needed.";
    // Each method fits when its p-value is at least the 1 % level. The two checks are independent,
    // so the four sentences cover every combination.
    const bool yarrow = Fits(stats.yarrow);
    const bool coins = Fits(stats.coins);
    if (yarrow && coins)
        return "The line values are consistent with the yarrow odds and with the coin odds (1 % level).";
    if (yarrow)
        return "The line values are consistent with the yarrow odds, not with the coin odds (1 % level).";
    if (coins)
        return "The line values are consistent with the coin odds, not with the yarrow odds (1 % level).";
    return "The line values are consistent with neither the yarrow odds nor the coin odds (1 % level).";
}

std::string HexagramCounts(const std::array<int, kHexagramCount + 1>& counts)
{
    std::vector<int> numbers;
    for (int number = 1; number <= kHexagramCount; ++number) {
        if (counts[static_cast<std::size_t>(number)] > 0)
            numbers.push_back(number);
    }
    // Numbers start in ascending order and the stable sort keeps that order among equal counts, so
    // ties list the lower number first. Counts 2:5, 11:5, 30:7 give "30 (7), 2 (5), 11 (5)".
    std::stable_sort(numbers.begin(), numbers.end(), [&counts](int a, int b) {
        return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
    });
    std::string text;
    for (const int number : numbers) {
        text += text.empty() ? "" : ", ";
        text += std::to_string(number) + " (" + std::to_string(counts[static_cast<std::size_t>(number)]) + ")";
    }
    return text;
}

std::string JournalStatsText(const JournalStats& stats)
{
    // An empty journal gets one sentence rather than tables of zeros and n/a.
    if (stats.readings == 0)
        return EmptyJournalSentence() + "\n";
    std::string text = "Readings: " + std::to_string(stats.readings) + "\n\n";

    text += "Line values: counted, expected by yarrow odds, expected by coin odds\n";
    // Each row is the value, then the count padded to 9 characters and the two expectations padded
    // to 11 each. Value 7 with 120 counted starts "  7      120".
    for (std::size_t i = 0; i < stats.lines.size(); ++i)
        text += "  " + std::to_string(i + 6) + Padded(std::to_string(stats.lines[i]), 9)
            + Padded(FixedFigure(stats.yarrow.lines[i], 1), 11) + Padded(FixedFigure(stats.coins.lines[i], 1), 11)
            + "\n";
    text += "Chi-square (3 degrees of freedom): yarrow odds " + FixedFigure(stats.yarrow.chiSquare, 4) + ", p "
        + ProbabilityFigure(stats.yarrow.p) + "; coin odds " + FixedFigure(stats.coins.chiSquare, 4) + ", p "
        + ProbabilityFigure(stats.coins.p) + "\n";
    text += OddsSentence(stats) + "\n\n";

    text += "Moving lines per reading: readings, expected by yarrow odds, expected by coin odds\n";
    for (std::size_t k = 0; k < stats.moving.size(); ++k)
        text += "  " + std::to_string(k) + Padded(std::to_string(stats.moving[k]), 9)
            + Padded(FixedFigure(stats.yarrow.moving[k], 1), 11) + Padded(FixedFigure(stats.coins.moving[k], 1), 11)
            + "\n";
    text += "\n";

    text += "First hexagrams, most frequent first: " + HexagramCounts(stats.first) + "\n";
    text += "Final hexagrams, most frequent first: " + HexagramCounts(stats.final) + "\n";

    std::string months;
    for (const MonthCount& month : stats.months)
        months += (months.empty() ? "" : ", ") + month.month + " (" + std::to_string(month.readings) + ")";
    // When no reading had a readable date the list is empty and shows as "none dated".
    text += "Readings per month: " + (months.empty() ? std::string("none dated") : months) + "\n";

    std::string words;
    for (const WordCount& word : stats.words)
        words += (words.empty() ? "" : ", ") + word.word + " (" + std::to_string(word.count) + ")";
    text += "Most frequent words of the questions: " + (words.empty() ? std::string("none") : words) + "\n";
    return text;
}

std::string JournalStatsJson(const JournalStats& stats)
{
    std::string json = "{\"readings\": " + std::to_string(stats.readings);
    // Iterates over two name/pointer pairs, so one loop writes both hexagram objects; only
    // hexagrams with a count above zero become keys.
    for (const auto& [name, counts] : {std::pair{"first", &stats.first}, std::pair{"final", &stats.final}}) {
        json += ", \"" + std::string(name) + "\": {";
        bool firstEntry = true;
        for (int number = 1; number <= kHexagramCount; ++number) {
            if (const int count = (*counts)[static_cast<std::size_t>(number)]; count > 0)
                AppendJsonEntry(json, firstEntry, std::to_string(number), count);
        }
        json += "}";
    }
    // Line values and moving counts list every key, zeros included, unlike the hexagram objects.
    json += ", \"lines\": {";
    bool firstEntry = true;
    for (std::size_t i = 0; i < stats.lines.size(); ++i)
        AppendJsonEntry(json, firstEntry, std::to_string(i + 6), stats.lines[i]);
    json += "}, \"moving\": {";
    firstEntry = true;
    for (std::size_t k = 0; k < stats.moving.size(); ++k)
        AppendJsonEntry(json, firstEntry, std::to_string(k), stats.moving[k]);
    json += "}, \"months\": {";
    firstEntry = true;
    for (const MonthCount& month : stats.months)
        AppendJsonEntry(json, firstEntry, month.month, month.readings);
    json += "}, \"odds\": {";
    AppendJsonFit(json, "yarrow", stats.yarrow);
    json += ", ";
    AppendJsonFit(json, "coins", stats.coins);
    json += "}}\n";
    return json;
}

} // namespace quenlark
