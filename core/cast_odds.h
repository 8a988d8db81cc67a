#pragma once

#include "core/line_value.h"

#include <array>
#include <cstdint>

namespace quenlark {

// How a line is entered; stored as the option "Method".
enum class LineMethod : std::int32_t { Yarrow = 0, Coins = 1, Manual = 2 };

// A stored method outside 0..2 counts as yarrow stalks.
LineMethod MethodFromInt(std::int32_t method);

// One line value from one counter value. Yarrow: the counter with its sign bit
// cleared, modulo 1,000,000, plus 1, cut at 278311 / 500322 / 952233.
// Coins: the low four bits, cut at 5 / 7 / 13. Anything but Coins is yarrow.
LineValue CastValue(LineMethod method, std::int32_t counter);

// The chance of each line value under a method's odds, indexed by value - 6
// (6, 7, 8, 9), as CastValue cuts the counter's range. Anything but Coins is
// yarrow.
using LineOddsTable = std::array<double, 4>;
LineOddsTable LineOdds(LineMethod method);

} // namespace quenlark
