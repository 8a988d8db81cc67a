/*
 * Finds a 24-bit picture's average colour and moves every pixel so that the average matches a face
 * colour. Both passes walk the rows top to bottom, three bytes per pixel, and skip each row's
 * padding bytes.
 */
#include "app/logic/background_tint.h"

#include "app/logic/round_half_even.h"

#include <algorithm>
#include <array>

namespace quenlark {

namespace {

// Sums in blue, green, red order, as the bytes lie.
std::array<std::int64_t, 3> ChannelSums(const Dib24& picture)
{
    // The sums are 64-bit because 255 times a large pixel count can go past the range of a 32-bit
    // int.
    std::array<std::int64_t, 3> sums{};
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint8_t* pixel = picture.RowFromTop(y);
        for (int x = 0; x < picture.Width(); ++x, pixel += 3)
            for (int c = 0; c < 3; ++c)
                sums[static_cast<std::size_t>(c)] += pixel[c];
    }
    return sums;
}

} // namespace

platform::ColorRef AverageColor(const Dib24& picture)
{
    // An empty picture averages to black instead of dividing by a zero count.
    if (picture.IsEmpty())
        return 0;
    const std::int64_t count = static_cast<std::int64_t>(picture.Width()) * picture.Height();
    const auto sums = ChannelSums(picture);
    const auto average = [&](std::size_t c) { return static_cast<int>(DivideRoundHalfEven(sums[c], count)); };
    // The sums are in byte order, so index 2 is red and index 0 is blue.
    return platform::Rgb(average(2), average(1), average(0));
}

void TintBackground(Dib24& picture, platform::ColorRef face)
{
    if (picture.IsEmpty())
        return;
    const platform::ColorRef average = AverageColor(picture);
    // The shift is kept per channel in byte order. For example, a face blue of 200 and an average
    // blue of 180 add 20 to every blue byte, and a blue byte of 250 then clamps to 255.
    const std::array<int, 3> shift{platform::BlueOf(face) - platform::BlueOf(average),
                                   platform::GreenOf(face) - platform::GreenOf(average),
                                   platform::RedOf(face) - platform::RedOf(average)};
    for (int y = 0; y < picture.Height(); ++y) {
        std::uint8_t* pixel = picture.RowFromTop(y);
        for (int x = 0; x < picture.Width(); ++x, pixel += 3)
            for (std::size_t c = 0; c < 3; ++c)
                pixel[c] = static_cast<std::uint8_t>(std::clamp(pixel[c] + shift[c], 0, 255));
    }
}

} // namespace quenlark
