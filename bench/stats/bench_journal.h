/*
 * Builds a journal for the statistics benchmarks; the fixed seed gives the same readings on every
 * run, so timings compare across runs.
 */
#pragma once

#include "core/cast_odds.h"
#include "core/hexagram_tables.h"
#include "store/saved_readings.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace quenlark::bench {

// A journal of some years: lines cast by the yarrow odds from a fixed
// sequence, a reading every 3 hours 7 minutes, questions of varied words.
inline std::vector<SavedReading> CastJournal(int count)
{
    static const char* const kQuestions[] = {"Should I take the position offered to me in the north?",
                                             "How will the move to the coast go?",
                                             "What of my brother's plan for the old farm?",
                                             "Is this the year to finish writing the book?",
                                             "What attitude helps the partnership now?",
                                             "Shall we sell the house by the river?"};
    std::uint32_t seed = 12345u;
    std::vector<SavedReading> readings;
    readings.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        int first = 0;
        int final = 0;
        for (int position = 0; position < kLineCount; ++position) {
            // One linear congruential step; the unsigned arithmetic wraps modulo 2^32.
            seed = seed * 1664525u + 1013904223u;
            const LineValue value = CastValue(LineMethod::Yarrow, static_cast<std::int32_t>(seed));
            // Bit `position` of first is set when the cast line is yang, and of final when its
            // FinalValue is; HexByRow maps each row to a hexagram.
            first |= IsYang(value) ? 1 << position : 0;
            final |= IsYang(FinalValue(value)) ? 1 << position : 0;
        }
        // 187 minutes is 3 hours 7 minutes; the 64-bit multiply keeps large counts from
        // overflowing int. Years count 525,600 minutes and months 43,200, so i = 8 gives minute
        // 1496: first year, month 1, day 2, 00:56.
        const long long minutes = i * 187LL;
        char date[32];
        std::snprintf(date, sizeof date, "%04lld/%02lld/%02lld %02lld:%02lld:00", 1998 + minutes / 525600,
                      1 + minutes / 43200 % 12, 1 + minutes / 1440 % 28, minutes / 60 % 24, minutes % 60);
        readings.push_back({date, HexByRow(first).number, HexByRow(final).number, kQuestions[i % 6], ""});
    }
    return readings;
}

} // namespace quenlark::bench
