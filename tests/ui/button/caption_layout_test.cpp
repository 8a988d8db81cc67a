/*
 * Checks LayoutCaption, which places a measured caption and an optional picture inside a button's
 * client area. Each case fills a CaptionLayoutInput and supplies a measure callback that records
 * the bounds it was asked to measure in and returns a fixed size. The test then compares the
 * rectangles and the point in the CaptionLayout it returns.
 */
#include "tests/support/print_case.h"
#include "ui/button/caption_layout.h"

#include <gtest/gtest.h>

namespace quenlark::ui::button {
namespace {

// One picture position, with the bounds the caption must be measured in, the caption rectangle
// expected and the picture's expected top-left corner.
struct LayoutCase {
    const char* name;
    int position;
    Rect measuredIn;
    Rect caption;
    Point picture;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("position", c.position)(
        "measuredIn", std::array{c.measuredIn.left, c.measuredIn.top, c.measuredIn.right, c.measuredIn.bottom})(
        "caption", std::array{c.caption.left, c.caption.top, c.caption.right, c.caption.bottom})(
        "picture", std::pair(c.picture.x, c.picture.y));
}

class CaptionLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

// A 100 x 50 button, a 20 x 20 picture and a caption that measures 40 x 13.
TEST_P(CaptionLayoutCases, PlacesCaptionAndPicture)
{
    const LayoutCase& c = GetParam();
    Rect measuredIn;
    CaptionLayoutInput in;
    in.client = Size{100, 50};
    in.picturePosition = c.position;
    in.picture = Size{20, 20};
    in.hasPicture = true;
    in.captionBlank = false;
    // Captures the bounds LayoutCaption passes in, so each case can check how much room the
    // picture leaves: with the picture on the left, the 20-pixel picture moves the left edge from
    // 1 to 21, and on the right it moves the right edge from 98 to 78.
    in.measure = [&measuredIn](const Rect& bounds) {
        measuredIn = bounds;
        return Size{40, 13};
    };
    const CaptionLayout out = LayoutCaption(in);
    EXPECT_EQ(measuredIn, c.measuredIn);
    EXPECT_EQ(out.caption, c.caption);
    // In every case the pressed caption is the resting one moved one pixel right and one pixel
    // down.
    EXPECT_EQ(out.pressedCaption,
              (Rect{c.caption.left + 1, c.caption.top + 1, c.caption.right + 1, c.caption.bottom + 1}));
    EXPECT_EQ(out.picture, c.picture);
    EXPECT_EQ(out.captionWidth, 40);
    EXPECT_EQ(out.captionHeight, 13);
}

INSTANTIATE_TEST_SUITE_P(
    Button, CaptionLayoutCases,
    ::testing::Values(LayoutCase{"Left", kPictureLeft, Rect{21, 1, 98, 48}, Rect{40, 19, 80, 32}, Point{16, 15}},
                      LayoutCase{"Right", kPictureRight, Rect{1, 1, 78, 48}, Rect{18, 19, 58, 32}, Point{62, 15}},
                      LayoutCase{"Above", kPictureAbove, Rect{1, 21, 98, 48}, Rect{30, 29, 70, 42}, Point{40, 7}},
                      LayoutCase{"Below", kPictureBelow, Rect{1, 1, 98, 28}, Rect{30, 7, 70, 20}, Point{40, 22}},
                      LayoutCase{"Behind", kPictureBehind, Rect{1, 1, 98, 48}, Rect{30, 19, 70, 32}, Point{40, 15}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// A blank caption leaves the picture centred in the whole client area, at (53 - 48) / 2 = 2 across
// and (54 - 48) / 2 = 3 down, and reports no caption width.
TEST(CaptionLayout, BlankCaptionCentresThePicture)
{
    CaptionLayoutInput in;
    in.client = Size{53, 54};
    in.picturePosition = kPictureLeft;
    in.picture = Size{48, 48};
    in.hasPicture = true;
    in.captionBlank = true;
    in.measure = [](const Rect&) { return Size{}; };
    const CaptionLayout out = LayoutCaption(in);
    EXPECT_EQ(out.picture, (Point{2, 3}));
    EXPECT_EQ(out.captionWidth, 0);
}

TEST(CaptionLayout, WithoutAPictureTheCaptionIsCentred)
{
    CaptionLayoutInput in;
    in.client = Size{75, 25};
    in.measure = [](const Rect&) { return Size{31, 13}; };
    const CaptionLayout out = LayoutCaption(in);
    // (75 - 32) div 2 = 21, (25 - 14) div 2 = 5
    EXPECT_EQ(out.caption, (Rect{22, 6, 53, 19}));
}

// A caption wider than the button gives a negative left edge rather than a large positive one.
TEST(CaptionLayout, NarrowButtonsMoveLeftWithoutWrappingAround)
{
    CaptionLayoutInput in;
    in.client = Size{20, 20};
    in.measure = [](const Rect&) { return Size{41, 13}; };
    const CaptionLayout out = LayoutCaption(in);
    // (20 - 42) div 2 truncates toward zero: -11.
    EXPECT_EQ(out.caption.left, -10);
}

} // namespace
} // namespace quenlark::ui::button
