/*
 * Tests the pure parts of the options window. FontInfoText builds the text describing a font.
 * ChoiceFromOptions and OptionsFromChoice map between the stored AppOptions and the window's
 * OptionsChoice in both directions. ComputeOptionsLayout sizes the frames and buttons in twips
 * from the widest and tallest choice caption. In the braces, AppOptions reads blank, fade, tool
 * tips, method, and OptionsChoice reads method followed by the same three ticks.
 */
#include "app/logic/font_info.h"
#include "app/logic/options_choice.h"
#include "app/logic/options_layout.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quenlark {
namespace {

struct FontInfoCase {
    const char* name;
    double size;
    bool bold;
    bool italic;
    std::string text;
};

void PrintTo(const FontInfoCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("size", c.size)("bold", c.bold)("italic", c.italic)("text", c.text);
}

class FontInfo : public ::testing::TestWithParam<FontInfoCase> {};

TEST_P(FontInfo, NamesTheFaceTheWholeSizeAndTheStyleLines)
{
    const FontInfoCase& c = GetParam();
    EXPECT_EQ(FontInfoText("Verdana", c.size, c.bold, c.italic), c.text);
}

// Sizes round half to even: 10.5 gives 10 and 11.5 gives 12, while 9.75 and 12.4999 go to the
// nearer whole number. Each style adds a line after a CR LF, Bold before Italic.
INSTANTIATE_TEST_SUITE_P(Sizes, FontInfo,
                         ::testing::Values(FontInfoCase{"QuarterUp", 9.75, false, false, "Verdana (10)"},
                                           FontInfoCase{"HalfToEvenDown", 10.5, false, false, "Verdana (10)"},
                                           FontInfoCase{"HalfToEvenUp", 11.5, false, false, "Verdana (12)"},
                                           FontInfoCase{"JustBelowHalf", 12.4999, false, false, "Verdana (12)"},
                                           FontInfoCase{"Bold", 12, true, false, "Verdana (12)\r\nBold"},
                                           FontInfoCase{"Italic", 8.25, false, true, "Verdana (8)\r\nItalic"},
                                           FontInfoCase{"BoldItalic", 14, true, true,
                                                        "Verdana (14)\r\nBold\r\nItalic"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsChoice, OpensOnTheOptionsInForce)
{
    const AppOptions options{false, true, true, 1};
    // With opacity changeable the fade tick follows the stored Fade; here it is false because the
    // stored Fade is false.
    EXPECT_EQ(ChoiceFromOptions(options, true), (OptionsChoice{1, false, true, true}));
    // Nothing can fade where opacity cannot change, whatever Fade says.
    EXPECT_EQ(ChoiceFromOptions(options, false), (OptionsChoice{1, false, false, true}));
}

TEST(OptionsChoice, AMethodOutsideTheThreePicksNoButtonAndOkKeepsIt)
{
    // A stored method outside 0 to 2 checks no option button and leaves Blank enabled. If OK is
    // pressed with no button picked, the method is written back unchanged.
    for (const int method : {-1, 3, 42}) {
        const AppOptions options{true, true, true, method};
        const OptionsChoice choice = ChoiceFromOptions(options, true);
        EXPECT_EQ(choice.method, OptionsChoice::kNoMethod) << method;
        EXPECT_TRUE(choice.BlankApplies()) << method;
        EXPECT_EQ(OptionsFromChoice(options, choice).Method, method);
    }
}

TEST(OptionsChoice, OkTakesTheTicksAsTheyStandAndTheMethodPicked)
{
    const AppOptions before{true, true, true, 0};
    // Manual makes Blank meaningless, but its tick is still what OK stores.
    const OptionsChoice manual{2, true, false, false};
    EXPECT_FALSE(manual.BlankApplies());
    EXPECT_EQ(OptionsFromChoice(before, manual), (AppOptions{true, false, false, 2}));
    // Each tick comes from the choice, so a stored true is dropped when the choice holds false.
    EXPECT_EQ(OptionsFromChoice(before, OptionsChoice{1, false, true, true}), (AppOptions{false, true, true, 1}));
}

TEST(OptionsLayout, TheDesignedSizesGiveTheDesignedWindow)
{
    // Choices that fit the design: 1815-twip frames, 255-twip rows.
    const OptionsLayout l = ComputeOptionsLayout(1200, 200);
    // The method rows start at 450 and each sits 405 twips below the last. The 1515-wide buttons
    // plus 150 on each side fill the 1815 frame. The frame's 1665 height is the last row's bottom,
    // 1515, plus 150.
    EXPECT_EQ(l.methods[0], (TwipRect{150, 450, 1515, 255}));
    EXPECT_EQ(l.methods[1], (TwipRect{150, 855, 1515, 255}));
    EXPECT_EQ(l.methods[2], (TwipRect{150, 1260, 1515, 255}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(l.checks[i], (TwipRect{180, l.methods[i].top, 1485, 255})) << i;
    EXPECT_EQ(l.lineFrame, (TwipRect{150, 150, 1815, 1665}));
    EXPECT_EQ(l.miscFrame, (TwipRect{2115, 150, 1815, 1665}));
    EXPECT_EQ(l.fontFrame, (TwipRect{150, 1965, 3780, 1590}));
    EXPECT_EQ(l.fontButton, (TwipRect{2715, 300, 915, 390}));
    EXPECT_EQ(l.preview, (TwipRect{150, 300, 2415, 1140}));
    EXPECT_EQ(l.cancel, (TwipRect{2730, 3855, 1200, 390}));
    EXPECT_EQ(l.ok, (TwipRect{1380, 3855, 1200, 390}));
    // 4080 is the font frame's right edge, 150 + 3780 = 3930, plus 150; 4395 is OK's bottom, 3855
    // + 390 = 4245, plus 150.
    EXPECT_EQ(l.clientWidth, 4080);
    EXPECT_EQ(l.clientHeight, 4395);
}

TEST(OptionsLayout, CaptionsWiderOrTallerThanDesignedGrowTheFramesAndTheWindow)
{
    // Captions larger than the design replace the designed sizes. The check boxes become 2400 wide
    // and the option buttons 2430, 30 more. The line frame is then 150 + 2430 + 150 = 2730. A
    // 1200-wide caption fit within the designed 1485, so nothing grew in the previous test.
    const OptionsLayout l = ComputeOptionsLayout(2400, 300);
    // Each check box, 30 right of its option button, still holds the widest caption.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(l.checks[i].width, 2400) << i;
        EXPECT_EQ(l.methods[i].height, 300) << i;
        EXPECT_EQ(l.checks[i].Right() + 150, l.miscFrame.width) << i;
    }
    EXPECT_EQ(l.lineFrame.width, 2730);
    EXPECT_EQ(l.lineFrame.height, l.methods[2].Bottom() + 150);
    EXPECT_EQ(l.miscFrame.left, l.lineFrame.Right() + 150);
    EXPECT_EQ(l.fontFrame.Right(), l.miscFrame.Right());
    EXPECT_EQ(l.cancel.Right(), l.fontFrame.Right());
    EXPECT_EQ(l.clientWidth, l.fontFrame.Right() + 150);
    EXPECT_EQ(l.clientHeight, l.ok.Bottom() + 150);
}

} // namespace
} // namespace quenlark
