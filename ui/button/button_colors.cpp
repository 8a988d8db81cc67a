/*
 * Colour arithmetic for deriving bevel, raised and caption shades from a face colour. OffsetColor
 * shifts the channels by an amount, and LightenColor squeezes the channel range up towards white.
 */
#include "ui/button/button_colors.h"

#include <algorithm>

namespace quenlark::ui::button {

using platform::BlueOf;
using platform::GreenOf;
using platform::RedOf;
using platform::Rgb;

ColorRef OffsetColor(ColorRef color, int n, bool softBevel, bool blueScaled)
{
    if (softBevel)
        n /= 2;
    int red = RedOf(color) + n;
    int green = GreenOf(color) + n;
    // With blue scaling, blue moves by n times its own value over 192. For blue 96 and n 48, blue
    // rises by 24 while red and green rise by 48.
    int blue = BlueOf(color) + (blueScaled ? n * BlueOf(color) / 192 : n);
    if (n > 0) {
        red = std::min(red, 255);
        green = std::min(green, 255);
        blue = std::min(blue, 255);
    } else if (n < 0) {
        red = std::max(red, 0);
        green = std::max(green, 0);
        blue = std::max(blue, 0);
    }
    return Rgb(red, green, blue);
}

ColorRef LightenColor(ColorRef color, int level)
{
    // Maps 0..255 onto level..255. With level 176, a channel of 0 becomes 176 and 255 stays 255.
    const auto lift = [level](int channel) { return std::min(255, level + channel * (255 - level) / 255); };
    return Rgb(lift(RedOf(color)), lift(GreenOf(color)), lift(BlueOf(color)));
}

} // namespace quenlark::ui::button
