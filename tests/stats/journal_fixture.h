#pragma once

#include "core/line_value.h"
#include "store/saved_readings.h"

#include <array>
#include <string>
#include <vector>

namespace quenlark::testing_stats {

// Four readable readings and one unreadable record, as the store holds them:
//   2026/01/05  1 -> 2   six 9s              "Should I take the new job?"
//   2026/01/20 24 -> 2   one 9, five 8s      "The job, or the move?"
//   2026/03/02 11 -> 11  three 7s, three 8s  "Will the MOVE go well?"
//   2026.03.09  2 -> 1   six 6s              ""
std::string FixtureJournalValue();
std::vector<SavedReading> FixtureJournal();

// The reading whose lines are `values` (bottom first), dated in `month`.
SavedReading ReadingOfLines(const std::array<LineValue, kLineCount>& values, const std::string& month = "2026/02");

// `readings` readings holding the four line values (6, 7, 8, 9) in the given
// numbers, which must add up to six lines each.
std::vector<SavedReading> JournalWithLineCounts(int readings, const std::array<int, 4>& counts);

} // namespace quenlark::testing_stats
