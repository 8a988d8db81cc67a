/*
 * Checks the system-colour lookup against an installed palette, the screen work area in pixels and
 * twips, the display queries, and twip-to-pixel rounding. Each test calls the platform functions
 * directly and needs no window of its own.
 */
#include "platform/display.h"
#include "platform/system_colors.h"
#include "tests/support/pixels.h"

#include <gtest/gtest.h>

namespace quenlark::platform {
namespace {

using testing::ClassicPalette;

TEST(SystemColors, FollowTheApplicationPalette)
{
    // The palette object is held for the test's whole scope, so every lookup below reads its
    // colours.
    const ClassicPalette palette;
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), ClassicPalette::kFace);
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), ClassicPalette::kHighlight);
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), ClassicPalette::kLight);
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), ClassicPalette::kShadow);
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), ClassicPalette::kDarkShadow);
    EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), ClassicPalette::kButtonText);
}

TEST(SystemColors, AnUnknownIndexIsBlack)
{
    // Indices outside the known set, whether negative or far too large, all give black (0) rather
    // than failing.
    EXPECT_EQ(GetSysColor(25), 0u);
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_EQ(GetSysColor(1000), 0u);
}

TEST(Display, WorkAreaIsTheAvailableScreenInPixelsAndTwips)
{
    const WorkArea area = MeasureWorkArea();
    EXPECT_GT(area.width, 0);
    EXPECT_LE(area.width, DisplayWidth());
    EXPECT_LE(area.height, DisplayHeight());
    EXPECT_EQ(area.widthTwips, area.width * kTwipsPerPixel);
    EXPECT_EQ(area.topTwips, area.top * kTwipsPerPixel);
    EXPECT_GT(DisplayBitsPerPixel(), 8);
}

TEST(Geometry, TwipsRoundToTheNearestPixel)
{
    // The cases imply 15 twips per pixel, rounded to the nearest: 5815 / 15 is 387.67, giving 388;
    // 7 / 15 is 0.47, giving 0; 8 / 15 is 0.53, giving 1; and -8 / 15 is -0.53, giving -1.
    EXPECT_EQ(TwipsToPixels(150), 10);
    EXPECT_EQ(TwipsToPixels(5815), 388);
    EXPECT_EQ(TwipsToPixels(7), 0);
    EXPECT_EQ(TwipsToPixels(8), 1);
    EXPECT_EQ(TwipsToPixels(-15), -1);
    EXPECT_EQ(TwipsToPixels(-8), -1);
}

} // namespace
} // namespace quenlark::platform
