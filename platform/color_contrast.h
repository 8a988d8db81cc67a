#pragma once

#include "platform/color_ref.h"

#include <algorithm>
#include <cmath>

namespace quenlark::platform {

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double RelativeLuminance(ColorRef colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(RedOf(colour)) + 0.7152 * linear(GreenOf(colour)) + 0.0722 * linear(BlueOf(colour));
}

// How far apart two colours are for reading, 1 (same) to 21 (black on white).
inline double ContrastRatio(ColorRef a, ColorRef b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Body text needs at least this much against its ground.
inline constexpr double kReadableContrast = 4.5;

// `wanted` where it reads on `ground`; else `fallback` where that reads; else
// black or white, whichever stands out more.
inline ColorRef ReadableOn(ColorRef wanted, ColorRef ground, ColorRef fallback)
{
    if (ContrastRatio(wanted, ground) >= kReadableContrast)
        return wanted;
    if (ContrastRatio(fallback, ground) >= kReadableContrast)
        return fallback;
    return ContrastRatio(kBlack, ground) >= ContrastRatio(kWhite, ground) ? kBlack : kWhite;
}

} // namespace quenlark::platform
