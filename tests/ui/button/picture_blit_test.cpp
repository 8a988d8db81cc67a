/*
 * Checks the per-pixel picture helpers: the grey level of a colour, the result of each blit kind
 * on one pixel, a masked picture copied into a clipped destination, and the conversion between
 * colours and 32-bit device words.
 */
#include "ui/button/picture_blit.h"

#include <gtest/gtest.h>

#include <vector>

namespace quenlark::ui::button {
namespace {

using platform::Rgb;

TEST(GreyLevel, RoundsEachStepHalvesToEven)
{
    EXPECT_EQ(GreyLevel(255, 0, 0), 76); // 76.5 rounds down to the even 76
    EXPECT_EQ(GreyLevel(0, 255, 0), 150);
    EXPECT_EQ(GreyLevel(0, 0, 255), 28);
    EXPECT_EQ(GreyLevel(255, 255, 255), 254); // 76 + 150.45 + 28.05
    EXPECT_EQ(GreyLevel(5, 0, 0), 2);         // 1.5 rounds up to the even 2
}

TEST(BlitPixel, EachModeOnOnePixel)
{
    const ColorRef dst = Rgb(30, 60, 90);
    const ColorRef red = Rgb(255, 0, 0);
    EXPECT_EQ(BlitPixel(dst, red, BlitMode{BlitKind::Plain}), red);
    EXPECT_EQ(BlitPixel(dst, red, BlitMode{BlitKind::Greyscale}), Rgb(76, 76, 76));
    // Blend keeps a third of the destination and two thirds of the picture: 30 / 3 + 255 * 2 / 3 =
    // 180, 60 / 3 = 20 and 90 / 3 = 30.
    EXPECT_EQ(BlitPixel(dst, red, BlitMode{BlitKind::Blend}), Rgb(180, 20, 30));
    EXPECT_EQ(BlitPixel(dst, red, BlitMode{BlitKind::Silhouette, Rgb(1, 2, 3)}), Rgb(1, 2, 3));
    // Dark means a channel sum of at most 384.
    EXPECT_EQ(BlitPixel(dst, Rgb(128, 128, 128), BlitMode{BlitKind::DarkPixels, Rgb(9, 9, 9)}), Rgb(9, 9, 9));
    // 128 + 128 + 129 = 385 is too bright to count as dark, so the destination stays.
    EXPECT_EQ(BlitPixel(dst, Rgb(128, 128, 129), BlitMode{BlitKind::DarkPixels, Rgb(9, 9, 9)}), dst);
}

TEST(BlitPixel, MaskColourLeavesTheDestinationOnlyWhenUsed)
{
    const ColorRef dst = Rgb(30, 60, 90);
    const ColorRef mask = Rgb(192, 192, 192);
    for (BlitKind kind : {BlitKind::Plain, BlitKind::Greyscale, BlitKind::Blend, BlitKind::Silhouette}) {
        EXPECT_EQ(BlitPixel(dst, mask, BlitMode{kind, 0, true, mask}), dst);
        EXPECT_NE(BlitPixel(dst, mask, BlitMode{kind, 0, false, mask}), dst);
    }
    // Only an exact match is masked: a colour one step off in blue draws as usual.
    EXPECT_EQ(BlitPixel(dst, Rgb(192, 192, 193), BlitMode{BlitKind::Plain, 0, true, mask}), Rgb(192, 192, 193));
}

TEST(BlitPicture, DrawsTheWholePictureClippedToTheDestination)
{
    std::vector<std::uint32_t> dst(4 * 3, ToXrgb(Rgb(0, 0, 0)));
    const std::uint32_t m = ToXrgb(Rgb(192, 192, 192));
    const std::uint32_t r = ToXrgb(Rgb(255, 0, 0));
    // 2 x 2 picture whose top-left pixel is the mask colour.
    const std::vector<std::uint32_t> pic{m, r, r, r};
    // The 2 x 2 picture placed at (3, -1) in a 4 x 3 destination with stride 4 has its top row
    // above the destination and its right column beyond it, so only its pixel (0, 1) lands, at
    // index 0 * 4 + 3.
    BlitPicture(PixelView{dst.data(), 4, 3, 4}, 3, -1, ConstPixelView{pic.data(), 2, 2, 2},
                BlitMode{BlitKind::Plain, 0, true, Rgb(192, 192, 192)});
    // Only the picture's bottom-left pixel lands inside, at (3, 0).
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(dst[static_cast<std::size_t>(i)], i == 3 ? r : ToXrgb(0)) << i;

    // At (0, 1) the picture covers indices 4, 5, 8 and 9, and its mask-coloured corner leaves
    // index 4 black.
    BlitPicture(PixelView{dst.data(), 4, 3, 4}, 0, 1, ConstPixelView{pic.data(), 2, 2, 2},
                BlitMode{BlitKind::Plain, 0, true, Rgb(192, 192, 192)});
    EXPECT_EQ(dst[4], ToXrgb(0)); // masked
    EXPECT_EQ(dst[5], r);
    EXPECT_EQ(dst[8], r);
    EXPECT_EQ(dst[9], r);
}

TEST(PixelWords, RoundTripBetweenColourAndDeviceLayout)
{
    EXPECT_EQ(ToXrgb(Rgb(0x12, 0x34, 0x56)), 0xFF123456u);
    EXPECT_EQ(FromXrgb(0xFF123456u), Rgb(0x12, 0x34, 0x56));
}

} // namespace
} // namespace quenlark::ui::button
