#pragma once

#include <cstdint>

namespace quenlark {

// numerator / denominator rounded to the nearest integer, halves to the even
// neighbour, done in integers so that no quotient is off by a float's error.
// The denominator must be positive.
constexpr std::int64_t DivideRoundHalfEven(std::int64_t numerator, std::int64_t denominator)
{
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    if (remainder < 0) { // floor division, so the remainder counts up from the quotient
        quotient -= 1;
        remainder += denominator;
    }
    const std::int64_t twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += 1;
    return quotient;
}

} // namespace quenlark
