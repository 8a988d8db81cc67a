#pragma once

#include <cstdint>

namespace quenlark::platform {

// A colour as 0x00BBGGRR: red in the low byte.
using ColorRef = std::uint32_t;

// What GetPixel answers where there is no pixel to read.
constexpr ColorRef CLR_INVALID = 0xFFFFFFFFu;

constexpr ColorRef Rgb(int red, int green, int blue)
{
    return static_cast<ColorRef>(red & 0xFF) | (static_cast<ColorRef>(green & 0xFF) << 8)
        | (static_cast<ColorRef>(blue & 0xFF) << 16);
}

constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);

constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

} // namespace quenlark::platform
