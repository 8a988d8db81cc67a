/*
 * Tests the figure drawing routines on the kept image of a PictureBox sized like the main window's
 * figure area, using pictures built in code rather than loaded ones. SetUp sizes the area and
 * loads resources through TestBitmap. Each test then calls ResetFigure, PaintFigureBackground or
 * DrawFigureLine and reads back single pixels with At or the bounds of a colour with BoundsOf.
 * Rows are placed by RowTop and checked against BackgroundAt, which recomputes the gradient, so a
 * change to either formula must be matched in the drawing code.
 */
#include "tests/support/pixels.h"
#include "ui/figure.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quenlark::ui {
namespace {

using platform::ColorRef;
using platform::Rect;
using platform::Rgb;
using testing::BoundsOf;

constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kLineBrown = Rgb(120, 60, 30);
constexpr ColorRef kSquare = Rgb(40, 20, 10);
constexpr ColorRef kLogoInk = Rgb(150, 80, 20);
// Equals BackgroundAt(0), the colour of the gradient's first row.
constexpr ColorRef kTop = Rgb(255, 255, 64);

// Pictures drawn the way the real ones are described: brown on white, 68 x 8.
platform::Bitmap LinePicture(int value)
{
    // Rows 0 and 7 stay white and rows 1 to 6 take the brown the tests later expect as kLineBrown,
    // so a picture drawn with white left out shows the background above and below its bar.
    platform::Bitmap picture(68, 8, platform::Bitmap::Format_RGB32);
    picture.fill(0xFFFFFFFFu);
    // An even value leaves a white gap at x 30 to 37, so the picture for 6 has a broken bar.
    const bool broken = value % 2 == 0;
    for (int y = 1; y < 7; ++y)
        for (int x = 0; x < 68; ++x)
            if (!broken || x < 30 || x >= 38)
                picture.setPixel(x, y, 0xFF783C1Eu);
    // For 9 the square at x 32 to 35, rows 3 and 4, is punched white, leaving a hole in the
    // unbroken bar. For 6 it is painted in kSquare's colour inside the gap. Any other value
    // rewrites each pixel with itself.
    for (int y = 3; y < 5; ++y)
        for (int x = 32; x < 36; ++x)
            picture.setPixel(x, y, value == 9 ? 0xFFFFFFFFu : value == 6 ? 0xFF28140Au : picture.pixel(x, y));
    return picture;
}

platform::Bitmap TestBitmap(std::string_view name)
{
    // Any name starting with "LINE_" gets a picture built from its last character read as a digit,
    // so "LINE_6" gives the broken bar with the square.
    if (name.substr(0, 5) == "LINE_")
        return LinePicture(name.back() - '0');
    // The logo is 173 x 46 with one 10 x 10 ink square at x and y 10 to 19. Drawn at left 509 -
    // 173 - 8 = 328 and top 4, the ink lands on 338..347, 14..23, which the reset test expects.
    if (name == "QUENLARK") {
        platform::Bitmap logo(173, 46, platform::Bitmap::Format_RGB32);
        logo.fill(0xFFFFFFFFu);
        for (int y = 10; y < 20; ++y)
            for (int x = 10; x < 20; ++x)
                logo.setPixel(x, y, 0xFF965014u);
        return logo;
    }
    // Every other name yields an empty bitmap.
    return {};
}

// The figure area of the main window: 513 x 132 with its sunken border,
// 509 x 128 inside.
class FigureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.SetSunkenBorder(true);
        area.resize(513, 132);
        // 513 - 509 = 4 and 132 - 128 = 4, so the sunken border takes 2 pixels on each side; the
        // grab test offsets its reads by this 2.
        ASSERT_EQ(area.ScaleWidth(), 509);
        ASSERT_EQ(area.ScaleHeight(), 128);
        ASSERT_TRUE(LoadFigureResources(resources, area.hDC(), TestBitmap));
    }

    ColorRef At(int x, int y) { return area.hDC().GetPixel(x, y); }
    // Position 1 is the lowest row. Position 1 starts at y 112 and position 6 at y 32, 16 rows
    // apart, and each place is 8 rows high.
    static int RowTop(int position) { return 128 - 16 * position; }
    // The gradient's colour on a row of the background.
    static ColorRef BackgroundAt(int y) { return Rgb(255, 255, (64 * 256 + 144 * 256 * y / 128) >> 8); }

    PictureBox area;
    FigureResources resources;
};

TEST_F(FigureTest, ResetShowsGradientLogoAndSixEmptyPlacesWithoutNumbers)
{
    ResetFigure(area, resources);
    EXPECT_EQ(At(200, 0), kTop);
    // BackgroundAt(127) is (16384 + 144 * 256 * 127 / 128) >> 8 = (16384 + 36576) >> 8 = 206, the
    // gradient's last row.
    EXPECT_EQ(At(200, 127), Rgb(255, 255, 206));
    EXPECT_EQ(At(200, 64), BackgroundAt(64));

    // Logo at the top right: left W - 173 - 8, top 4, white left out.
    EXPECT_EQ(BoundsOf(area.hDC(), kLogoInk, Rect{0, 0, 509, 128}), (Rect{338, 14, 348, 24}));
    // x 329 lies inside the logo's box but left of its ink; the white there was left out, so the
    // gradient shows.
    EXPECT_EQ(At(329, 5), BackgroundAt(5));

    for (int position = 1; position <= 6; ++position) {
        const int top = RowTop(position);
        SCOPED_TRACE(position);
        // An empty place is 68 x 8, from x 34 to 101. It has light green on its top row and dark
        // green on its bottom row, with background on either side and on the row above.
        EXPECT_EQ(At(34, top), Rgb(64, 224, 64));
        EXPECT_EQ(At(101, top), Rgb(64, 224, 64));
        EXPECT_EQ(At(34, top + 7), Rgb(8, 112, 8));
        EXPECT_EQ(At(33, top), BackgroundAt(top));
        EXPECT_EQ(At(102, top), BackgroundAt(top));
        EXPECT_EQ(At(34, top - 1), BackgroundAt(top - 1));
    }
    // A reset leaves no black anywhere, so any black found later is a number or a value that the
    // test itself drew.
    EXPECT_FALSE(BoundsOf(area.hDC(), kBlack, Rect{0, 0, 509, 128}).has_value());
}

TEST_F(FigureTest, ACoveredLineDrawsItsNumberAndBrownBarInItsOwnRowOnly)
{
    ResetFigure(area, resources);
    // The snapshot lets the test show that no row outside the drawn line changed.
    const platform::Bitmap before = area.hDC().Bitmap().copy();
    DrawFigureLine(area, resources, 3, 0, kCoveredLine);
    const int top = RowTop(3);
    EXPECT_EQ(At(34, top), Rgb(163, 119, 103));
    EXPECT_EQ(At(101, top + 7), Rgb(51, 14, 12));

    // A reset leaves no black, so these bounds cover every number or value drawn. Because they
    // must lie left of the place, a covered line draws no value.
    const auto number = BoundsOf(area.hDC(), kBlack, Rect{0, 0, 509, 128});
    ASSERT_TRUE(number.has_value());
    EXPECT_GE(number->left, 21);
    EXPECT_LE(number->right, 34);
    EXPECT_GE(number->top, top - 1);
    // RowTop(2) is 16 rows lower, so the number must end before the margin above row 2.
    EXPECT_LT(number->bottom, RowTop(2) - 1);

    const platform::Bitmap& after = area.hDC().Bitmap();
    // With top = 80, rows 79 up to max(number bottom, 88) may change. Every other row must match
    // the snapshot pixel for pixel.
    const int rowEnd = std::max(number->bottom, top + 8);
    for (int y = 0; y < 128; ++y) {
        if (y >= top - 1 && y < rowEnd)
            continue;
        for (int x = 0; x < 509; ++x)
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
    }
}

TEST_F(FigureTest, AShownNineDrawsNumberPictureWithItsHoleAndValue)
{
    PaintFigureBackground(area);
    DrawFigureLine(area, resources, 1, 9, kShownLine);
    const int top = RowTop(1);
    EXPECT_EQ(At(34 + 5, top + 3), kLineBrown);
    EXPECT_EQ(At(34 + 33, top + 3), BackgroundAt(top + 3)); // white hole lets the background through
    EXPECT_EQ(At(34 + 5, top), BackgroundAt(top));          // white border rows likewise

    // The number is searched only left of the place (x below 34) and the value only right of it (x
    // from 102), so each box can hold only one of them.
    const auto number = BoundsOf(area.hDC(), kBlack, Rect{0, 0, 34, 128});
    const auto value = BoundsOf(area.hDC(), kBlack, Rect{102, 0, 509, 128});
    ASSERT_TRUE(number.has_value());
    ASSERT_TRUE(value.has_value());
    EXPECT_GE(number->left, 21);
    EXPECT_GE(number->top, top - 1);
    EXPECT_GE(value->left, 109);
    EXPECT_LE(value->right, 109 + 10);
    EXPECT_GE(value->top, top - 1);
}

TEST_F(FigureTest, AShownSixOverAnEmptyPlaceKeepsTheBarInItsGap)
{
    ResetFigure(area, resources);
    const int top = RowTop(2);
    // This green is read before drawing, so the next check can show that the white gap in the
    // picture lets this exact pixel through.
    const ColorRef barRow1 = At(64, top + 1);
    DrawFigureLine(area, resources, 2, 6, kShownLine);
    EXPECT_EQ(At(34 + 33, top + 3), kSquare);
    EXPECT_EQ(At(34 + 31, top + 1), barRow1); // the gap is white: the green bar shows through
    EXPECT_EQ(At(34, top + 1), kLineBrown);
}

TEST_F(FigureTest, TheBackgroundErasesEverythingDrawn)
{
    ResetFigure(area, resources);
    DrawFigureLine(area, resources, 4, 7, kShownLine);
    PaintFigureBackground(area);
    for (int y : {0, 20, 64, 127})
        for (int x : {0, 30, 60, 110, 340, 508})
            EXPECT_EQ(At(x, y), BackgroundAt(y)) << x << "," << y;
}

TEST_F(FigureTest, AValueWithoutAPictureDrawsNoPicture)
{
    PaintFigureBackground(area);
    DrawFigureLine(area, resources, 5, 5, kShownLine);
    const int top = RowTop(5);
    // x 40 lies where a picture would sit, so finding the gradient there shows that nothing was
    // drawn for value 5.
    EXPECT_EQ(At(40, top + 3), BackgroundAt(top + 3));
}

TEST_F(FigureTest, TheAreaShowsItsKeptImageInsideItsBorder)
{
    ResetFigure(area, resources);
    const platform::Bitmap shown = area.grab().toImage().convertToFormat(platform::Bitmap::Format_RGB32);
    // The grab includes the border, so kept-image coordinates are shifted by 2. The expected
    // values are kTop and the empty place's top green in 32-bit form.
    EXPECT_EQ(shown.pixel(2 + 200, 2 + 0), 0xFFFFFF40u);
    EXPECT_EQ(shown.pixel(2 + 34, 2 + RowTop(6)), 0xFF40E040u);
    EXPECT_NE(shown.pixel(0, 0), 0xFFFFFF40u); // the border
}

TEST(FigureResources, MissingPicturesAreReportedAndTheFontsStillMade)
{
    const auto figure = testing::MakeCanvas(10, 10, 0);
    FigureResources resources;
    // The loader returns an empty bitmap for every name, so loading reports failure while the
    // fonts are still expected to exist.
    EXPECT_FALSE(LoadFigureResources(resources, *figure, [](std::string_view) { return platform::Bitmap(); }));
    EXPECT_NE(resources.legendFont.Font(), nullptr);
    EXPECT_NE(resources.markFont.Font(), nullptr);
    // These pin the mark font's weight and the title font's height exactly as they are stored in
    // the font record.
    EXPECT_EQ(resources.markFont.Font()->Record().weight, 100);
    EXPECT_EQ(resources.titleFont.Font()->Record().height, -13);
    EXPECT_EQ(resources.LinePicture(5), nullptr);
}

} // namespace
} // namespace quenlark::ui
