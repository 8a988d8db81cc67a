/*
 * Tests ComputeMainLayout and ToPixelRect. ComputeMainLayout places every main-window control in
 * twips from the frame width it is given, and ToPixelRect converts those rectangles to pixels. A
 * TwipRect holds left, top, width and height, and Right and Bottom are derived from them. Each row
 * below the toolbar moves down by the frame width, and the client height follows the last row, so
 * growing one row shifts everything below it.
 */
#include "app/logic/main_layout.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

TEST(MainLayout, TextPanelControlsStandWhereTheDesignPutsThem)
{
    const MainLayout l = ComputeMainLayout(0);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(l.textButtons[k], (TwipRect{90 + 1020 * static_cast<int>(k), 90, 990, 315})) << k;
    EXPECT_EQ(l.hexButtons[0], (TwipRect{4560, 90, 1500, 315}));
    EXPECT_EQ(l.hexButtons[1], (TwipRect{6090, 90, 1500, 315}));
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(l.lineButtons[k], (TwipRect{90 + 1020 * static_cast<int>(k), 5395, 990, 315})) << k;
    // This last line button is wider, 1380, so its right edge meets the second hex button's at
    // 6210 + 1380 = 6090 + 1500 = 7590.
    EXPECT_EQ(l.lineButtons[6], (TwipRect{6210, 5395, 1380, 315}));
    EXPECT_EQ(l.lineButtons[6].Right(), l.hexButtons[1].Right());
    EXPECT_EQ(l.picture, (TwipRect{90, 90, 7500, 5625}));
    EXPECT_EQ(l.answer, (TwipRect{90, 480, 7500, 5230}));
    EXPECT_EQ(l.answerFullHeight, 5230);
    EXPECT_EQ(l.answerShortHeight, 4900);
}

TEST(MainLayout, ToolbarSpansTheClientAreaWithNineButtons)
{
    const MainLayout l = ComputeMainLayout(0);
    EXPECT_EQ(l.clientWidth, 7995);
    // 7995 twips / 15 = 533 pixels.
    EXPECT_EQ(platform::TwipsToPixels(l.clientWidth), 533);
    EXPECT_EQ(l.toolbar, (TwipRect{-15, -15, 8025, 945}));
    for (std::size_t k = 0; k < 9; ++k)
        EXPECT_EQ(l.toolbarButtons[k], (TwipRect{30 + 870 * static_cast<int>(k), 45, 795, 810})) << k;
    // The toolbar starts and ends 15 twips outside the client area, and the ninth button ends
    // inside it at 30 + 870 x 8 + 795 = 7785.
    EXPECT_LT(l.toolbarButtons[8].Right(), l.toolbar.Right());
}

TEST(MainLayout, RowsFollowTheFrameWidth)
{
    for (const int b : {0, 60}) {
        const MainLayout l = ComputeMainLayout(b);
        EXPECT_EQ(l.question, (TwipRect{150, 930 + 120 + b, 7695, 315})) << b;
        EXPECT_EQ(l.figure, (TwipRect{150, l.question.Bottom() + 120 + b, 7695, 1980})) << b;
        EXPECT_EQ(l.textPanel, (TwipRect{150, l.figure.Bottom() + 135 + b, 7695, 5815})) << b;
        EXPECT_EQ(l.clientHeight, l.textPanel.Bottom() + 150) << b;
    }
}

TEST(MainLayout, EdgesThatMeetInTwipsMeetInPixels)
{
    const MainLayout l = ComputeMainLayout(0);
    // Each rectangle is converted on its own, so rounding must not split edges that coincide in
    // twips.
    EXPECT_EQ(ToPixelRect(l.lineButtons[6]).right, ToPixelRect(l.hexButtons[1]).right);
    EXPECT_EQ(ToPixelRect(l.answer), (platform::Rect{6, 32, 506, 381}));
    EXPECT_EQ(ToPixelRect(l.toolbar), (platform::Rect{-1, -1, 534, 62}));
}

} // namespace
} // namespace quenlark
