#include "text/reading_display.h"

#include "tests/fakes/cast_reading.h"
#include "tests/support/pixels.h"
#include "ui/figure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quenlark {
namespace {

using platform::ColorRef;
using platform::Rect;
using platform::Rgb;
using testing::BoundsOf;
using testing_support::CastReading;

constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kDarkBlue = Rgb(0, 0, 144);
constexpr ColorRef kTableFill = Rgb(255, 255, 208);
constexpr int kHeight = 128; // the inner height of the main window's figure area

Reading HexagramAlone(int number)
{
    Reading reading;
    reading.SetBrowseLines(number);
    return reading;
}

// The figure area of the main window, 509 x 128 inside its border, with the
// shipped pictures.
class ReadingDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.SetSunkenBorder(true);
        area.resize(513, 132);
        ASSERT_EQ(area.ScaleHeight(), kHeight);
        ASSERT_TRUE(ui::LoadFigureResources(resources, area.hDC()));
    }

    ColorRef At(int x, int y) { return area.hDC().GetPixel(x, y); }
    bool Has(ColorRef colour, const Rect& within) { return BoundsOf(area.hDC(), colour, within).has_value(); }
    // Where the ink of a text ends, as the font lays it out from `left`.
    int RightOfText(std::string_view text, const ui::cLogFont& font, int left)
    {
        auto canvas = testing::MakeCanvas(10, 10, kBlack);
        font.SelectFont(*canvas);
        Rect measured{left, 0, left, 0};
        canvas->DrawText(text, measured, platform::DT_CALCRECT | platform::DT_NOCLIP);
        return measured.right;
    }
    // The right edge of `colour` in a strip, to compare with RightOfText.
    int RightOfInk(ColorRef colour, const Rect& strip)
    {
        const auto bounds = BoundsOf(area.hDC(), colour, strip);
        return bounds ? bounds->right : -1;
    }

    ui::PictureBox area;
    ui::FigureResources resources;
};

// Linear from `from` at `top` towards `to` at top + height, as the
// two-point gradient fills it.
int GradientChannel(int from, int to, int top, int height, int y) { return from + (to - from) * (y - top) / height; }

TEST_F(ReadingDisplay, TheTableOfHexagram54SitsAtItsPixels)
{
    const HexRecord* shown = DrawReadingFigure(area, resources, CastReading({7, 7, 8, 7, 8, 8}), Reading::kFirst, 6);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->number, 54);

    // The fill, where no text reaches.
    for (const auto& [x, y] : {std::pair{315, 88}, {405, 88}, {318, 72}, {498, 70}})
        EXPECT_EQ(At(x, y), kTableFill) << x << "," << y;

    // The header band and the two label cells: light at the top, darker at
    // the bottom, the blue channel full.
    for (const auto& [x, top] : {std::pair{490, 41}, {125, 58}, {125, 75}}) {
        for (const int y : {top + 1, top + 15}) {
            const ColorRef colour = At(x, y);
            const int expected = GradientChannel(224, 144, top, 17, y);
            EXPECT_LE(std::abs(platform::RedOf(colour) - expected), 2) << x << "," << y;
            EXPECT_EQ(platform::RedOf(colour), platform::GreenOf(colour));
            EXPECT_EQ(platform::BlueOf(colour), 255);
        }
    }

    // The frames, the row lines and the column lines; end points excluded.
    for (const auto& [x, y] : {std::pair{160, 50},
                               {501, 50},
                               {300, 41},
                               {300, 91},
                               {124, 66},
                               {140, 58},
                               {140, 91},
                               {200, 58},
                               {130, 75},
                               {490, 75},
                               {258, 45},
                               {321, 85},
                               {413, 45},
                               {413, 91}})
        EXPECT_EQ(At(x, y), kBlack) << x << "," << y;
    for (const auto& [x, y] : {std::pair{502, 58}, {502, 75}, {258, 92}, {123, 75}, {124, 57}})
        EXPECT_NE(At(x, y), kBlack) << x << "," << y;

    // Thunder above, Lake below: each row's image ends where its own word does.
    EXPECT_NEAR(RightOfInk(kDarkBlue, Rect{261, 59, 320, 75}), RightOfText("Thunder", resources.tableFont, 261), 2);
    EXPECT_NEAR(RightOfInk(kDarkBlue, Rect{261, 76, 320, 91}), RightOfText("Lake", resources.tableFont, 261), 2);
    // The row labels and the column heads in black.
    EXPECT_NEAR(RightOfInk(kBlack, Rect{125, 59, 160, 75}), RightOfText("above", resources.tableFont, 127), 2);
    EXPECT_NEAR(RightOfInk(kBlack, Rect{322, 42, 413, 58}), RightOfText("Attribute", resources.tableFont, 324), 2);
}

TEST_F(ReadingDisplay, TheTitleStartsAtItsCorner)
{
    DrawReadingFigure(area, resources, HexagramAlone(1), Reading::kFirst, 6);
    const auto title = BoundsOf(area.hDC(), kBlack, Rect{0, 0, 509, 30});
    ASSERT_TRUE(title.has_value());
    EXPECT_GE(title->left, 7);
    EXPECT_LE(title->left, 9);
    EXPECT_GE(title->top, 5);
    EXPECT_NEAR(title->right, RightOfText("1. Ch'ien - The Creative", resources.titleFont, 7), 2);
}

// Marks stand at the left end of the ruling lines only; each legend is
// singular or plural by the number of its rulers.
TEST_F(ReadingDisplay, RulerMarksAndLegendsFollowTheRulers)
{
    struct Case {
        int number;
        std::string governing; // "" when there is no legend
        std::string constituting;
        std::string markedLines; // positions carrying a mark
    };
    const Case cases[] = {
        {54, "Governing ruler, rules by virtue of its position and the meaning of the time.",
         "Constituting rulers, lines that give the hexagram its characteristic meaning.", "356"},
        {1, "Governing ruler, rules by virtue of its position and the meaning of the time.", "", "5"},
        {58, "Governing rulers, rule by virtue of their position and the meaning of the time.",
         "Constituting rulers, lines that give the hexagram its characteristic meaning.", "2356"},
        {57, "Governing ruler, rules by virtue of its position and the meaning of the time.",
         "Constituting rulers, lines that give the hexagram its characteristic meaning.", "145"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        DrawReadingFigure(area, resources, HexagramAlone(c.number), Reading::kFirst, 6);
        for (int position = 1; position <= 6; ++position) {
            const int top = kHeight - 16 * position;
            const bool marked = c.markedLines.find(static_cast<char>('0' + position)) != std::string::npos;
            EXPECT_EQ(Has(kBlack, Rect{7, top, 20, top + 12}), marked) << "line " << position;
        }
        const Rect governingRow{136, 110, 509, 124};
        const Rect constitutingRow{136, 98, 509, 110};
        EXPECT_TRUE(Has(kBlack, Rect{124, 112, 136, 124}));
        EXPECT_NEAR(RightOfInk(kDarkBlue, governingRow), RightOfText(c.governing, resources.legendFont, 136), 2);
        EXPECT_EQ(Has(kBlack, Rect{124, 100, 136, 110}), !c.constituting.empty());
        if (c.constituting.empty())
            EXPECT_FALSE(Has(kDarkBlue, constitutingRow));
        else
            EXPECT_NEAR(RightOfInk(kDarkBlue, constitutingRow), RightOfText(c.constituting, resources.legendFont, 136),
                        2);
    }
}

// A reading under way: the lines so far and empty places, nothing more.
TEST_F(ReadingDisplay, FewerThanSixLinesDrawNoHeading)
{
    const Reading reading = CastReading({9, 6, 7, 8, 9, 9});
    for (const int count : {0, 3}) {
        SCOPED_TRACE(count);
        DrawReadingFigure(area, resources, HexagramAlone(2), Reading::kFirst, 6); // something to erase
        EXPECT_EQ(DrawReadingFigure(area, resources, reading, Reading::kFirst, count), nullptr);
        EXPECT_FALSE(Has(kBlack, Rect{0, 0, 509, 30}));
        EXPECT_FALSE(Has(kBlack, Rect{122, 38, 509, 128}));
        EXPECT_FALSE(Has(kDarkBlue, Rect{0, 0, 509, 128}));
        for (int position = 1; position <= 6; ++position) {
            const int top = kHeight - 16 * position;
            EXPECT_EQ(Has(kBlack, Rect{21, top - 1, 33, top + 11}), position <= count) << "number " << position;
            EXPECT_EQ(At(40, top) == Rgb(64, 224, 64), position > count) << "empty place " << position;
        }
    }
}

TEST_F(ReadingDisplay, TheFinalRowShowsTheFinalHexagram)
{
    const Reading reading = CastReading({9, 9, 9, 9, 9, 9});
    EXPECT_EQ(DrawReadingFigure(area, resources, reading, Reading::kFirst, 6)->number, 1);
    const HexRecord* final = DrawReadingFigure(area, resources, reading, Reading::kFinal, 6);
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->number, 2);
    // Earth above and below.
    EXPECT_NEAR(RightOfInk(kDarkBlue, Rect{261, 59, 320, 75}), RightOfText("Earth", resources.tableFont, 261), 2);
    EXPECT_NEAR(RightOfInk(kDarkBlue, Rect{261, 76, 320, 91}), RightOfText("Earth", resources.tableFont, 261), 2);
}

} // namespace
} // namespace quenlark
