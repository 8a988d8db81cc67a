#pragma once

#include "core/reading.h"

#include <array>

namespace quenlark::testing_support {

using Lines = std::array<LineValue, 6>;

// A reading whose six lines were cast with these values, bottom line first.
inline Reading CastReading(const Lines& lines)
{
    Reading reading;
    for (int i = 1; i <= 6; ++i)
        reading.StoreLine(i, lines[static_cast<std::size_t>(i - 1)]);
    reading.CompleteReading();
    return reading;
}

} // namespace quenlark::testing_support
