#pragma once

#include <cstdint>

namespace quenlark {

// A cast line: 6 old yin, 7 young yang, 8 young yin, 9 old yang.
using LineValue = std::int32_t;

constexpr int kLineCount = 6;

constexpr bool IsYang(LineValue value) { return (value & 1) != 0; }

constexpr bool IsMovingValue(LineValue value) { return value == 6 || value == 9; }

// The value a line takes in the final hexagram: moving lines turn over.
constexpr LineValue FinalValue(LineValue value)
{
    switch (value) {
    case 6: return 7;
    case 9: return 8;
    default: return value;
    }
}

constexpr bool IsLineValue(LineValue value) { return value >= 6 && value <= 9; }

} // namespace quenlark
