/*
 * Turns the saved readings into journal counts and compares them with the odds of each casting
 * method. ComputeJournalStats skips readings whose hexagram numbers fall outside 1..64. For the
 * rest it counts the first and final hexagrams, rebuilds the six line values with LineValuesOf,
 * and tallies moving lines, months and question words. FitOdds runs last, once per method, because
 * it reads the reading total and the line counts already gathered.
 */
#include "stats/journal_stats.h"

#include "stats/chi_square.h"
#include "stats/question_words.h"

#include <cmath>
#include <limits>
#include <map>

namespace quenlark {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Builds n choose k as a running product, and each step stays a whole number. For n = 6, k = 2:
// 1·5/1 = 5, then 5·6/2 = 15.
double Binomial(int n, int k)
{
    double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

} // namespace

std::array<LineValue, kLineCount> LineValuesOf(int first, int final)
{
    std::array<LineValue, kLineCount> values{};
    if (!IsHexagramNumber(first) || !IsHexagramNumber(final))
        return values;
    const int from = HexIndexByNumber[static_cast<std::size_t>(first)];
    const int to = HexIndexByNumber[static_cast<std::size_t>(final)];
    // Bit `position` of the table index tells whether that line is firm. Comparing the two
    // hexagrams bit by bit gives the value: a line firm in the first and yielding in the final
    // gives 9.
    for (int position = 0; position < kLineCount; ++position) {
        const bool firmBefore = ((from >> position) & 1) != 0;
        const bool firmAfter = ((to >> position) & 1) != 0;
        LineValue value = 0;
        if (firmBefore)
            value = firmAfter ? 7 : 9;
        else
            value = firmAfter ? 6 : 8;
        values[static_cast<std::size_t>(position)] = value;
    }
    return values;
}

std::string MonthOfDate(const std::string& date)
{
    if (date.size() < 4 || !IsDigit(date[0]) || !IsDigit(date[1]) || !IsDigit(date[2]) || !IsDigit(date[3]))
        return {};
    // The locale's date separator may be any character, several bytes long in UTF-8.
    std::size_t month = 4;
    constexpr std::size_t kLongestSeparator = 4;
    // Skips at most four non-digit bytes after the year. "2024/03/15 ..." stops at index 5, giving
    // month "03"; a longer separator leaves a non-digit there and the date is rejected.
    while (month < date.size() && month - 4 < kLongestSeparator && !IsDigit(date[month]))
        ++month;
    // With no separator at all (month still 4), or fewer than two digits after it, there is no
    // month; a third digit after it also rejects the date.
    if (month == 4 || month + 2 > date.size() || !IsDigit(date[month]) || !IsDigit(date[month + 1]))
        return {};
    if (month + 2 < date.size() && IsDigit(date[month + 2]))
        return {};
    const int number = (date[month] - '0') * 10 + (date[month + 1] - '0');
    if (number < 1 || number > 12)
        return {};
    return date.substr(0, 4) + '-' + date.substr(month, 2);
}

OddsFit FitOdds(const JournalStats& stats, LineMethod method)
{
    OddsFit fit;
    fit.method = method;
    const LineOddsTable odds = LineOdds(method);
    const double readings = stats.readings;
    const double lines = readings * kLineCount;
    for (std::size_t i = 0; i < odds.size(); ++i)
        fit.lines[i] = lines * odds[i];

    // Odds are indexed by value - 6, so [0] and [3] are the moving values 6 and 9. Each line moves
    // on its own, giving a binomial count: with a move chance of 0.25, 100 readings expect 100 ·
    // 0.75^6 ≈ 17.8 with no moving line.
    const double moves = odds[0] + odds[3];
    for (int k = 0; k < kMovingKinds; ++k)
        fit.moving[static_cast<std::size_t>(k)] = readings * Binomial(kLineCount, k) * std::pow(moves, k)
            * std::pow(1 - moves, kLineCount - k);

    // The first hexagram holds the lines as cast: 7 and 9 stand firm, 6 and 8 yielding.
    const double firm = odds[1] + odds[3];
    for (int number = 1; number <= kHexagramCount; ++number) {
        const int row = HexIndexByNumber[static_cast<std::size_t>(number)];
        double chance = 1;
        for (int position = 0; position < kLineCount; ++position)
            chance *= ((row >> position) & 1) != 0 ? firm : 1 - firm;
        fit.first[static_cast<std::size_t>(number)] = readings * chance;
    }

    // With no readings the chi-square has no meaning; the text and JSON output show NaN as n/a and
    // null.
    if (stats.readings == 0) {
        fit.chiSquare = std::numeric_limits<double>::quiet_NaN();
        fit.p = fit.chiSquare;
        return fit;
    }
    std::array<double, kLineValueKinds> observed{};
    for (std::size_t i = 0; i < observed.size(); ++i)
        observed[i] = static_cast<double>(stats.lines[i]);
    fit.chiSquare = ChiSquare(observed, fit.lines);
    fit.p = ChiSquarePValue3(fit.chiSquare);
    return fit;
}

JournalStats ComputeJournalStats(const std::vector<SavedReading>& readings)
{
    JournalStats stats;
    std::map<std::string, int> months;
    WordCounts words;
    for (const SavedReading& reading : readings) {
        if (!IsHexagramNumber(reading.first) || !IsHexagramNumber(reading.final))
            continue;
        ++stats.readings;
        ++stats.first[static_cast<std::size_t>(reading.first)];
        ++stats.final[static_cast<std::size_t>(reading.final)];
        int moving = 0;
        for (const LineValue value : LineValuesOf(reading.first, reading.final)) {
            ++stats.lines[static_cast<std::size_t>(value - 6)];
            moving += IsMovingValue(value) ? 1 : 0;
        }
        ++stats.moving[static_cast<std::size_t>(moving)];
        // A reading whose date gives no month is still counted everywhere else; only the month
        // tally leaves it out.
        if (std::string month = MonthOfDate(reading.date); !month.empty())
            ++months[std::move(month)];
        CountQuestionWords(reading.question, words);
    }
    // The map keeps "YYYY-MM" keys in text order, which is also time order, so months come out
    // oldest first.
    for (auto& [month, count] : months)
        stats.months.push_back({month, count});
    stats.words = TopWords(words, kTopWords);
    stats.yarrow = FitOdds(stats, LineMethod::Yarrow);
    stats.coins = FitOdds(stats, LineMethod::Coins);
    return stats;
}

} // namespace quenlark
