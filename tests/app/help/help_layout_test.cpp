/*
 * Tests the help window's pure helpers without any window. ComputeHelpLayout places the panel, the
 * text and the six buttons in twips. HelpSizeLimits turns the main window's twip size and a work
 * area into pixel tracking limits. HelpText decodes a resource for display.
 */
#include "app/help/help_layout.h"
#include "app/help/help_pages.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

TEST(HelpLayout, ThePanelFillsTheClientAreaAndTheTextThePanelUnderTheButtons)
{
    // The panel is inset 150 on each side: 9000 - 300 = 8700 wide. The text is inset 90 on each
    // side and starts at 480: 8700 - 180 = 8520 wide and 10200 - 480 - 90 = 9630 high.
    const HelpLayout layout = ComputeHelpLayout(9000, 10500);
    EXPECT_EQ(layout.container, (TwipRect{150, 150, 8700, 10200}));
    EXPECT_EQ(layout.text, (TwipRect{90, 480, 8520, 9630}));
    // The buttons are 1215 wide; the left edges step 1245 apart, except 1230 between the third and
    // fourth.
    const int lefts[] = {90, 1335, 2580, 3810, 5055, 6300};
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
        EXPECT_EQ(layout.buttons[i], (TwipRect{lefts[i], 90, 1215, 315})) << i;
}

TEST(HelpLayout, TheButtonsStayWhereTheyAreWhateverTheSize)
{
    EXPECT_EQ(ComputeHelpLayout(8000, 9000).buttons, ComputeHelpLayout(20000, 15000).buttons);
    // Only the text grows: 20000 - 300 - 180 = 19520 and 15000 - 300 - 480 - 90 = 14130.
    EXPECT_EQ(ComputeHelpLayout(20000, 15000).text, (TwipRect{90, 480, 19520, 14130}));
}

TEST(HelpSizeLimits, AreTheMainWindowAtLeastAndTheWorkAreaAtMost)
{
    // The work area gives pixels, then twips at 15 per pixel: 1280 x 15 = 19200 and 994 x 15 =
    // 14910.
    const platform::WorkArea area{0, 0, 1280, 994, 0, 0, 19200, 14910};
    // 8295 twips is 553 pixels; 9854 is 656.9, which the record truncates.
    const platform::MinMaxInfo limits = HelpSizeLimits(8295, 9854, area);
    EXPECT_EQ(limits.minTrackSize.x, 553);
    EXPECT_EQ(limits.minTrackSize.y, 656);
    // The largest tracking size and the maximised size are both the work area's pixel size, and
    // the maximised position is its origin.
    EXPECT_EQ(limits.maxTrackSize.x, 1280);
    EXPECT_EQ(limits.maxTrackSize.y, 994);
    EXPECT_EQ(limits.maxSize.x, 1280);
    EXPECT_EQ(limits.maxSize.y, 994);
    EXPECT_EQ(limits.maxPosition.x, 0);
    EXPECT_EQ(limits.maxPosition.y, 0);
    EXPECT_EQ(limits.reserved.x, 0);
    EXPECT_EQ(limits.reserved.y, 0);
}

TEST(HelpText, IsTheDecodedResourceWithoutPaddingAndWithALineEnd)
{
    constexpr char kPadded[] = "Caf\xE9 \x93quoted\x94\r\nend\0\0\0";
    // The trailing NULs are dropped and CR LF is added after the last text, so "end" ends its
    // line.
    EXPECT_EQ(HelpText(std::string_view(kPadded, sizeof kPadded - 1)), u"Caf\u00E9 \u201Cquoted\u201D\r\nend\r\n");
    // Even an empty resource gives one line end.
    EXPECT_EQ(HelpText(""), u"\r\n");
}

} // namespace
} // namespace quenlark
