#pragma once

#include "core/line_value.h"

#include <array>
#include <string>
#include <vector>

namespace quenlark {

// One text section of one of the two hexagrams of a reading.
struct WeighedText {
    int which = 0;   // Reading::kFirst or Reading::kFinal
    int section = 0; // 1..10 as the hexagram texts number them

    bool operator==(const WeighedText&) const = default;
};

// Which texts the rules handed down under Zhu Xi's name weigh most for a
// reading, and a short paragraph that says so.
struct ReadingGuidance {
    int movingCount = 0;
    std::vector<WeighedText> texts;
    std::string paragraph;
};

// `lines` bottom first, every value 6..9; `firstNumber` and `finalNumber` are
// the numbers of the two hexagrams, named in the paragraph.
ReadingGuidance GuidanceFor(const std::array<LineValue, kLineCount>& lines, int firstNumber, int finalNumber);

} // namespace quenlark
