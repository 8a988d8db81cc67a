/*
 * Combines picture pixels with destination pixels. BlitPicture clips the picture to the
 * destination and turns each pair of device pixels into ColorRef. BlitPixel then picks the result
 * by mode, and the result is written back as opaque.
 */
#include "ui/button/picture_blit.h"

#include <algorithm>
#include <cmath>

namespace quenlark::ui::button {

using platform::BlueOf;
using platform::GreenOf;
using platform::RedOf;
using platform::Rgb;

int GreyLevel(int red, int green, int blue)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const double redPart = std::nearbyint(0.3 * red);
    // The red share is rounded on its own before green and blue are added, so the sum is rounded
    // twice.
    return static_cast<int>(std::nearbyint(redPart + 0.59 * green + 0.11 * blue));
}

ColorRef BlitPixel(ColorRef destination, ColorRef picture, const BlitMode& mode)
{
    picture &= 0xFFFFFFu;
    // The mask test comes before the kind, so a masked pixel keeps the destination even under
    // Silhouette; both sides are compared in 24 bits.
    if (mode.useMask && picture == (mode.mask & 0xFFFFFFu))
        return destination;
    switch (mode.kind) {
    case BlitKind::Greyscale: {
        const int g = GreyLevel(RedOf(picture), GreenOf(picture), BlueOf(picture));
        return Rgb(g, g, g);
    }
    case BlitKind::Blend: {
        // Integer mix: destination 0 and picture 255 give (0 + 510) / 3 = 170.
        const auto mix = [](int d, int p) { return (d + 2 * p) / 3; };
        return Rgb(mix(RedOf(destination), RedOf(picture)), mix(GreenOf(destination), GreenOf(picture)),
                   mix(BlueOf(destination), BlueOf(picture)));
    }
    case BlitKind::DarkPixels:
        return RedOf(picture) + GreenOf(picture) + BlueOf(picture) <= 384 ? mode.paint : destination;
    case BlitKind::Silhouette: return mode.paint;
    case BlitKind::Plain: break;
    }
    return picture;
}

void BlitPicture(PixelView destination, int x, int y, ConstPixelView picture, const BlitMode& mode)
{
    // With x = -3 and a 10-wide picture, columns 0 to 2 are skipped and columns 3 to 9 land at
    // destination columns 0 to 6.
    const int firstColumn = std::max(0, -x);
    const int firstRow = std::max(0, -y);
    const int lastColumn = std::min(picture.width, destination.width - x);
    const int lastRow = std::min(picture.height, destination.height - y);
    for (int row = firstRow; row < lastRow; ++row) {
        const std::uint32_t* source = picture.bits + row * picture.stride;
        std::uint32_t* target = destination.bits + (y + row) * destination.stride + x;
        for (int column = firstColumn; column < lastColumn; ++column) {
            const ColorRef result = BlitPixel(FromXrgb(target[column]), FromXrgb(source[column]), mode);
            target[column] = ToXrgb(result);
        }
    }
}

} // namespace quenlark::ui::button
