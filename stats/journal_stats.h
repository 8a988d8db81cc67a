#pragma once

#include "core/cast_odds.h"
#include "core/hexagram_tables.h"
#include "store/saved_readings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quenlark {

// Line values 6..9 are kept at index value - 6; readings have 0..6 moving lines.
inline constexpr int kLineValueKinds = 4;
inline constexpr int kMovingKinds = kLineCount + 1;

// How the journal's line values compare with one method's odds: what N
// readings are expected to hold, and the chi-square of the four line-value
// counts against it (3 degrees of freedom) with its p-value. Both figures are
// NaN for an empty journal.
struct OddsFit {
    LineMethod method = LineMethod::Yarrow;
    std::array<double, kLineValueKinds> lines{};
    std::array<double, kMovingKinds> moving{};
    std::array<double, kHexagramCount + 1> first{}; // by hexagram number, [0] unused
    double chiSquare = 0;
    double p = 0;
};

struct MonthCount {
    std::string month; // "YYYY-MM"
    int readings = 0;
    bool operator==(const MonthCount&) const = default;
};

struct WordCount {
    std::string word;
    int count = 0;
    bool operator==(const WordCount&) const = default;
};

// What the readable saved readings add up to.
struct JournalStats {
    int readings = 0;
    std::array<int, kHexagramCount + 1> first{}; // by hexagram number, [0] unused
    std::array<int, kHexagramCount + 1> final{};
    std::array<std::int64_t, kLineValueKinds> lines{};
    std::array<int, kMovingKinds> moving{};
    std::vector<MonthCount> months; // oldest first; only months with readings
    std::vector<WordCount> words;   // the most frequent question words, most frequent first
    OddsFit yarrow;
    OddsFit coins;
};

// The line values of a reading follow from its two hexagrams: a line firm in
// both is 7, yielding in both 8, firm turned yielding 9, yielding turned firm 6.
// Numbers outside 1..64 give nothing (the store never lists such a reading).
std::array<LineValue, kLineCount> LineValuesOf(int first, int final);

// Month "YYYY-MM" of a stored date "YYYY/MM/DD ..." whatever the locale's date
// separator; empty when the date does not start that way.
std::string MonthOfDate(const std::string& date);

inline constexpr std::size_t kTopWords = 10;

JournalStats ComputeJournalStats(const std::vector<SavedReading>& readings);

// What N readings are expected to hold under `method`, and how the counts of
// `stats` fit it.
OddsFit FitOdds(const JournalStats& stats, LineMethod method);

} // namespace quenlark
