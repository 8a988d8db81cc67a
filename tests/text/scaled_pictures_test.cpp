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

constexpr QRgb kDigitInk = 0x000000; // without its alpha, as the pixels are compared
constexpr int kNumberLeft = 21;
constexpr int kNumberWidth = 12;
constexpr int kRowPitch = 16;

double ScreenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

TEST(ScaledPictures, ComeAtTwiceTheSizeAboveScaleOneAndKeepTheirLogicalSize)
{
    const std::map<std::string, QSize> logical{{"BACKGROUND", {100, 100}}, {"QUENLARK", {173, 46}}, {"LINE_6", {68, 8}},
                                               {"LINE_9", {68, 8}},        {"TLB_0", {48, 48}},     {"TLB_8", {48, 48}},
                                               {"LIST", {64, 64}},         {"ZEN", {500, 375}}};
    const double expectedRatio = ScreenRatio() > 1.0 ? 2.0 : 1.0;
    for (const auto& [name, size] : logical) {
        const platform::Bitmap picture = platform::LoadBitmapResource(name);
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.devicePixelRatio(), expectedRatio) << name;
        EXPECT_EQ(picture.size(), size * expectedRatio) << name;
    }
}

// How often each length of horizontal run of ink occurs in a rectangle of
// device pixels.
std::map<int, int> InkRuns(const QImage& image, const QRect& area)
{
    std::map<int, int> runs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right() + 1; ++x) {
            if (x <= area.right() && (image.pixel(x, y) & 0xFFFFFF) == kDigitInk) {
                ++run;
            } else if (run > 0) {
                ++runs[run];
                run = 0;
            }
        }
    }
    return runs;
}

int MostCommon(const std::map<int, int>& runs)
{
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

TEST(ScaledPictures, TheLineNumbersOneAndFourHaveStemsOfOneWidth)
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
    // The "1" and the "4" are both drawn round one upright stem, the most
    // common run of their ink: the same width, or one of them looks bold.
    std::map<int, int> stems;
    for (const int position : {1, 4}) {
        const int top = area.ScaleHeight() - kRowPitch * position - 1;
        const QRect number(static_cast<int>(kNumberLeft * ratio), static_cast<int>(top * ratio),
                           static_cast<int>(kNumberWidth * ratio), static_cast<int>(kRowPitch * ratio));
        const std::map<int, int> runs = InkRuns(image, number);
        ASSERT_FALSE(runs.empty()) << position;
        stems[position] = MostCommon(runs);
    }
    EXPECT_EQ(stems[1], stems[4]) << "at scale " << ScreenRatio();
}

} // namespace
} // namespace quenlark
