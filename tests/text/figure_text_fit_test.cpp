// Every text of the figure's heading stays inside its cell, for all 64
// hexagrams, at the scale the test runs at (ctest runs it at 1, 1.5 and 2):
// no text pixel lies on a frame line or next to one, and the title and the
// legends keep inside the figure area.
#include "text/reading_display.h"

#include "ui/figure.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quenlark {
namespace {

// Colours without their alpha, as the pixels are compared.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kDarkBlue = 0x000090;

// The table as the figure lays it out, in logical pixels: frame lines run
// along these rows and columns.
constexpr int kTableLeft = 160;
constexpr int kTableRight = 501; // the last column of the frame
constexpr int kTableTop = 41;
constexpr int kTableBottom = 91;
constexpr int kRowLines[] = {41, 58, 75, 91};
constexpr int kColumnLines[] = {160, 258, 321, 413, 501};
constexpr int kLabelLeft = 124;
constexpr int kLegendTop = 98;

class FigureTextFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.SetSunkenBorder(true);
        area.resize(513, 132);
        ASSERT_TRUE(ui::LoadFigureResources(resources, area.hDC()));
    }

    QImage Drawn(int number)
    {
        Reading reading;
        reading.SetBrowseLines(number);
        DrawReadingFigure(area, resources, reading, Reading::kFirst, kLineCount);
        QImage image = area.hDC().Bitmap();
        ratio = image.devicePixelRatio();
        return image;
    }

    // The device pixel at the centre of logical pixel (x, y).
    QRgb At(const QImage& image, int x, int y) const
    {
        return image.pixel(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio)) & 0xFFFFFF;
    }

    // Device pixels of `colour` in the logical rectangle from (left, top) to
    // (right, bottom) inclusive.
    int CountIn(const QImage& image, QRgb colour, int left, int top, int right, int bottom) const
    {
        int count = 0;
        const int x0 = static_cast<int>(std::floor(left * ratio));
        const int x1 = std::min(image.width(), static_cast<int>(std::ceil((right + 1) * ratio)));
        const int y0 = static_cast<int>(std::floor(top * ratio));
        const int y1 = std::min(image.height(), static_cast<int>(std::ceil((bottom + 1) * ratio)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == colour ? 1 : 0;
        return count;
    }

    ui::PictureBox area;
    ui::FigureResources resources;
    double ratio = 1;
};

TEST_F(FigureTextFit, NoTextCrossesOrTouchesAFrameLineOfItsTable)
{
    for (int number = 1; number <= kHexagramCount; ++number) {
        SCOPED_TRACE("hexagram " + std::to_string(number) + " at scale "
                     + std::to_string(QGuiApplication::primaryScreen()->devicePixelRatio()));
        const QImage image = Drawn(number);
        // The lines are whole: no text was drawn over them.
        for (const int y : kRowLines) {
            const int from = y == kTableTop ? kTableLeft : kLabelLeft;
            for (int x = from; x <= kTableRight; ++x)
                ASSERT_EQ(At(image, x, y), kBlack) << x << "," << y;
        }
        for (const int x : kColumnLines)
            for (int y = kTableTop; y <= kTableBottom; ++y)
                ASSERT_EQ(At(image, x, y), kBlack) << x << "," << y;
        // The trigram rows' texts keep a clear pixel from every line.
        for (const int x : kColumnLines)
            EXPECT_EQ(CountIn(image, kDarkBlue, x - 1, kTableTop, x + 1, kTableBottom), 0) << "column line " << x;
        for (const int y : kRowLines)
            EXPECT_EQ(CountIn(image, kDarkBlue, kLabelLeft, y - 1, kTableRight, y + 1), 0) << "row line " << y;
        // The title stays above the table, the legends inside the figure's frame.
        EXPECT_EQ(CountIn(image, kBlack, kTableLeft, kTableTop - 2, kTableRight, kTableTop - 1), 0);
        const int right = area.ScaleWidth() - 1;
        EXPECT_EQ(CountIn(image, kDarkBlue, right - 1, kLegendTop, right, area.ScaleHeight() - 1), 0);
        EXPECT_EQ(CountIn(image, kDarkBlue, kTableLeft, area.ScaleHeight() - 2, right, area.ScaleHeight() - 1), 0);
    }
}

} // namespace
} // namespace quenlark
