/*
 * Checks the colour helpers and the drawing primitives on an in-memory canvas. The cases cover
 * ShiftColor on each channel and its range error, ResolveColor for system colours, gradient fills,
 * lines, boxes, transparent copies and text. Pixel checks read single points or the bounding
 * rectangle of one colour, whose right and bottom are exclusive.
 */
#include "platform/system_colors.h"
#include "tests/support/pixels.h"
#include "tests/support/print_case.h"
#include "ui/colors.h"
#include "ui/drawing.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quenlark::ui {
namespace {

using platform::Rgb;
using testing::BoundsOf;
using testing::MakeCanvas;

constexpr platform::ColorRef kWhite = Rgb(255, 255, 255);
constexpr platform::ColorRef kBlack = Rgb(0, 0, 0);

struct ShiftCase {
    const char* name;
    OleColor colour;
    std::int32_t shift;
    platform::ColorRef expected;
};

void PrintTo(const ShiftCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("colour", cases::Hex{c.colour})("shift", c.shift)("expected", cases::Hex{c.expected});
}

class ShiftColorCases : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftColorCases, ShiftsEachChannelAndClamps)
{
    EXPECT_EQ(ShiftColor(GetParam().colour, GetParam().shift), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Shifts, ShiftColorCases,
                         ::testing::Values(ShiftCase{"GreenDown", Rgb(0, 160, 0), -64, Rgb(0, 96, 0)},
                                           ShiftCase{"GreenUp", Rgb(0, 160, 0), 64, Rgb(64, 224, 64)},
                                           ShiftCase{"BrownUp", Rgb(99, 55, 39), 64, Rgb(163, 119, 103)},
                                           ShiftCase{"BrownDown", Rgb(99, 55, 39), -64, Rgb(35, 0, 0)},
                                           ShiftCase{"MostUp", Rgb(1, 2, 3), 255, Rgb(255, 255, 255)},
                                           ShiftCase{"MostDown", Rgb(250, 251, 252), -255, Rgb(0, 0, 0)},
                                           ShiftCase{"HighByteIgnored", 0x8000000F, 16, Rgb(31, 16, 16)}),
                         [](const ::testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

TEST(ShiftColor, RefusesShiftsOutsideItsRangeWithItsFixedError)
{
    // Both limits are excluded: 256 and -256 throw just as 1000 does.
    for (std::int32_t shift : {256, -256, 1000}) {
        try {
            ShiftColor(Rgb(1, 2, 3), shift);
            ADD_FAILURE() << "no error for " << shift;
        } catch (const ShiftColorError& error) {
            EXPECT_EQ(error.Number(), 0x80040000u);
            EXPECT_EQ(error.Source(), "Mordavel.ShiftColor");
            EXPECT_EQ(error.Description(),
                      "Invalid value of Shift in Mordavel.ShiftFunction. The value must be "
                      "greater than -256 and less than 256");
        }
    }
}

TEST(ResolveColor, ResolvesSystemColoursOnly)
{
    // The expectations use the ClassicPalette constants, with that palette object in scope while
    // the system colours are resolved.
    const testing::ClassicPalette palette;
    EXPECT_EQ(ResolveColor(0x8000000F), testing::ClassicPalette::kFace);
    EXPECT_EQ(ResolveColor(SystemColor(platform::COLOR_BTNSHADOW)), testing::ClassicPalette::kShadow);
    EXPECT_EQ(ResolveColor(Rgb(255, 255, 64)), Rgb(255, 255, 64));
    // Zero is black and not a system colour, so it comes back as 0.
    EXPECT_EQ(ResolveColor(0), 0u);
}

TEST(FillGradient, PaintsTheFirstColourAtTheTopAndNearsTheSecondAtTheBottom)
{
    const auto dc = MakeCanvas(20, 40, kWhite);
    // A vertical gradient over the 10 x 32 box at (2, 4): its last row is y = 35 and its last
    // column is x = 11.
    FillGradient(*dc, 2, 4, 10, 32, Rgb(255, 255, 64), Rgb(255, 255, 208), true);
    EXPECT_EQ(dc->GetPixel(2, 4), Rgb(255, 255, 64));
    EXPECT_EQ(dc->GetPixel(11, 4), Rgb(255, 255, 64));
    EXPECT_EQ(dc->GetPixel(2, 35), Rgb(255, 255, 203)); // 64 + 144 * 31 / 32
    EXPECT_EQ(dc->GetPixel(12, 4), kWhite);
    EXPECT_EQ(dc->GetPixel(2, 36), kWhite);
}

TEST(FillGradient, RunsLeftToRightAndResolvesSystemColours)
{
    const testing::ClassicPalette palette;
    const auto dc = MakeCanvas(8, 2, kWhite);
    FillGradient(*dc, 0, 0, 8, 2, 0x8000000F, Rgb(0, 0, 0), false);
    EXPECT_EQ(dc->GetPixel(0, 1), testing::ClassicPalette::kFace);
    // Halfway across, each channel of the face (212, 208, 200) has fallen by half towards black,
    // giving 106, 104 and 100.
    EXPECT_EQ(dc->GetPixel(4, 0), Rgb(106, 104, 100));
}

TEST(DrawLine, LeavesTheEndPointUnpainted)
{
    const auto dc = MakeCanvas(10, 10, kWhite);
    DrawLine(*dc, 8, 8, 1, 8, kBlack);
    // The line runs from x = 8 back to x = 1, so x = 1 stays white and the ink spans x = 2 to 8.
    EXPECT_EQ(BoundsOf(*dc, kBlack, platform::Rect{0, 0, 10, 10}), (platform::Rect{2, 8, 9, 9}));
}

TEST(DrawBox, FramesOrFillsWithoutTheRightAndBottomEdges)
{
    const auto framed = MakeCanvas(12, 12, kWhite);
    // A 5 x 4 frame at (2, 3) covers x = 2 to 6 and y = 3 to 6, and its inside stays white.
    DrawBox(*framed, 2, 3, 5, 4, kBlack, true);
    EXPECT_EQ(BoundsOf(*framed, kBlack, platform::Rect{0, 0, 12, 12}), (platform::Rect{2, 3, 7, 7}));
    EXPECT_EQ(framed->GetPixel(4, 5), kWhite);

    const auto filled = MakeCanvas(12, 12, kWhite);
    DrawBox(*filled, 2, 3, 5, 4, Rgb(255, 255, 208), false);
    EXPECT_EQ(filled->GetPixel(4, 5), Rgb(255, 255, 208));
    EXPECT_EQ(filled->GetPixel(7, 5), kWhite);
}

TEST(TransparentCopy, KeepsTheDestinationUnderTheTransparentColour)
{
    const auto source = MakeCanvas(3, 1, kWhite);
    source->SetPixel(1, 0, Rgb(120, 60, 30));
    const auto dc = MakeCanvas(6, 3, Rgb(0, 160, 0));
    // White source pixels are transparent, which leaves the green beneath them at (2, 1) and (4,
    // 1).
    TransparentCopy(*dc, 2, 1, 3, 1, *source, 0, 0, 3, 1, Rgb(255, 255, 255));
    EXPECT_EQ(dc->GetPixel(2, 1), Rgb(0, 160, 0));
    EXPECT_EQ(dc->GetPixel(3, 1), Rgb(120, 60, 30));
    EXPECT_EQ(dc->GetPixel(4, 1), Rgb(0, 160, 0));
}

TEST(DrawTextAt, DrawsBlackTextFromItsCorner)
{
    cLogFont font;
    FontDescription description;
    description.name = "Small Fonts";
    description.size = 7;
    font.CreateLogFont(description);
    const auto dc = MakeCanvas(60, 30, kWhite);
    DrawTextAt(*dc, "6", font, 21, 9, Rgb(0, 0, 0));
    const auto ink = BoundsOf(*dc, kBlack, platform::Rect{0, 0, 60, 30});
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(ink->left, 21);
    EXPECT_LE(ink->right, 21 + 8);
    EXPECT_GE(ink->top, 9);
    EXPECT_LE(ink->bottom, 9 + 12);
    // The text's font stays selected in the context after drawing.
    EXPECT_EQ(dc->SelectedFont(), font.Font());
}

} // namespace
} // namespace quenlark::ui
