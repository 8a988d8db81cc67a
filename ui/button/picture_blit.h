#pragma once

#include "ui/button/button_colors.h"

#include <cstddef>
#include <cstdint>

namespace quenlark::ui::button {

// A block of 32-bit pixels laid out 0xffRRGGBB, as 32-bit device images hold
// them; stride counts pixels from one row to the next.
struct PixelView {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

struct ConstPixelView {
    const std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

enum class BlitKind {
    Plain,      // the picture's own colours
    Greyscale,  // own colours turned grey
    Blend,      // own colours two thirds over the destination
    Silhouette, // every picture pixel in the paint colour
    DarkPixels, // only the dark picture pixels, in the paint colour
};

struct BlitMode {
    BlitKind kind = BlitKind::Plain;
    ColorRef paint = 0;
    bool useMask = false;
    ColorRef mask = 0;
};

// The grey a picture pixel takes: the luminance weights, each product rounded
// the way the drawing has always rounded it (halves to even).
int GreyLevel(int red, int green, int blue);

// The colour one destination pixel takes under one picture pixel, or the
// destination itself where the picture is transparent or not painted.
ColorRef BlitPixel(ColorRef destination, ColorRef picture, const BlitMode& mode);

// Draws the whole picture with its top-left corner at (x, y); what falls
// outside the destination is left out.
void BlitPicture(PixelView destination, int x, int y, ConstPixelView picture, const BlitMode& mode);

constexpr ColorRef FromXrgb(std::uint32_t pixel)
{
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

constexpr std::uint32_t ToXrgb(ColorRef color)
{
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

} // namespace quenlark::ui::button
