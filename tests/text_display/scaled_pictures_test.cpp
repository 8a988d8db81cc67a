// At the scale the test runs at (ctest runs it at 1, 1.5 and 2): pictures
// come at the screen's ratio, drawn at twice the size above 1, and the
// figure's line numbers are drawn alike.
#include "platform/resources.h"
#include "text/reading_display.h"
#include "ui/figure.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quenlark {
namespace {

constexpr QRgb kDigitInk = qRgb(0, 0, 0);
constexpr int kNumberLeft = 21;
constexpr int kNumberWidth = 12;
constexpr int kRowPitch = 16;

double ScreenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

TEST(ScaledPictures, ComeAtTwiceTheSizeAboveScaleOneAndKeepTheirLogicalSize)
{
    const std::map<std::string, QSize> logical{
        {"BACKGROUND", {100, 100}}, {"QUENLARK", {173, 46}}, {"LINE_6", {68, 8}}, {"LINE_9", {68, 8}},
        {"TLB_0", {48, 48}},        {"TLB_8", {48, 48}},     {"LIST", {64, 64}},  {"ZEN", {500, 375}}};
    const double expectedRatio = ScreenRatio() > 1.0 ? 2.0 : 1.0;
    for (const auto& [name, size] : logical) {
        const platform::Bitmap picture = platform::LoadBitmapResource(name);
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.devicePixelRatio(), expectedRatio) << name;
        EXPECT_EQ(picture.size(), size * expectedRatio) << name;
    }
}

// The most common length of the horizontal runs of ink in a rectangle of
// device pixels: the width of the strokes that draw it.
int StrokeWidth(const QImage& image, const QRect& area)
{
    std::map<int, int> runs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right() + 1; ++x) {
            if (x <= area.right() && (image.pixel(x, y) & 0xFFFFFF) == (kDigitInk & 0xFFFFFF)) {
                ++run;
            } else if (run > 0) {
                ++runs[run];
                run = 0;
            }
        }
    }
    int best = 0;
    int count = 0;
    for (const auto& [length, seen] : runs) {
        if (seen > count) {
            best = length;
            count = seen;
        }
    }
    return best;
}

TEST(ScaledPictures, TheLineNumbersAreDrawnWithStrokesOfOneWidth)
{
    ui::PictureBox area;
    area.SetSunkenBorder(true);
    area.resize(513, 132);
    ui::FigureResources resources;
    ASSERT_TRUE(ui::LoadFigureResources(resources, area.hDC()));
    Reading reading;
    reading.SetBrowseLines(1);
    DrawReadingFigure(area, resources, reading, Reading::kFirst, kLineCount);
    const QImage image = area.hDC().Bitmap();
    const double ratio = image.devicePixelRatio();
    std::map<int, int> widths;
    for (int position = 1; position <= kLineCount; ++position) {
        const int top = area.ScaleHeight() - kRowPitch * position - 1;
        const QRect number(static_cast<int>(kNumberLeft * ratio), static_cast<int>(top * ratio),
                           static_cast<int>(kNumberWidth * ratio), static_cast<int>(kRowPitch * ratio));
        widths[position] = StrokeWidth(image, number);
        EXPECT_GT(widths[position], 0) << position;
    }
    for (int position = 2; position <= kLineCount; ++position)
        EXPECT_EQ(widths[position], widths[1]) << "line " << position << " at scale " << ScreenRatio();
}

} // namespace
} // namespace quenlark
