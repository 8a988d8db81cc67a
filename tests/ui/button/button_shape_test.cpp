/*
 * Checks the shape helpers directly on small sizes with no widget. ShapeOf gives each button type
 * a plain rectangle, an ellipse, or a list of corner pixels to cut. FocusRectOf gives the
 * rectangle the focus mark is drawn on.
 */
#include "ui/button/button_shape.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quenlark::ui::button {
namespace {

TEST(ButtonShape, CornerCutsPerType)
{
    // 10 x 8 keeps the corners at columns 0 and 9 and rows 0 and 7.
    const Size s{10, 8};
    using K = WindowShape::Kind;
    for (int type : {2, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_EQ(ShapeOf(type, s).kind, K::Rectangle) << type;
    EXPECT_EQ(ShapeOf(13, s).kind, K::Ellipse);

    const auto cut = [&](int type) {
        std::vector<Point> pixels = ShapeOf(type, s).cut;
        // Sorts row by row, then by column, so the comparison does not depend on the order ShapeOf
        // lists the pixels.
        std::sort(pixels.begin(), pixels.end(), [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return pixels;
    };
    const std::vector<Point> fourCorners{{0, 0}, {9, 0}, {0, 7}, {9, 7}};
    EXPECT_EQ(cut(1), fourCorners);
    EXPECT_EQ(cut(14), fourCorners);
    EXPECT_EQ(cut(5), (std::vector<Point>{{9, 0}, {0, 7}}));
    // Each corner loses three pixels, the same pattern windowShape checks on the 40 x 20 widget.
    const std::vector<Point> rounded{{0, 0}, {1, 0}, {8, 0}, {9, 0}, {0, 1}, {9, 1},
                                     {0, 6}, {9, 6}, {0, 7}, {1, 7}, {8, 7}, {9, 7}};
    EXPECT_EQ(cut(3), rounded);
    EXPECT_EQ(cut(4), rounded);
}

TEST(ButtonShape, FocusRectangleInsetPerType)
{
    const Size s{60, 30};
    // On 60 x 30 the numbers fit an inset of 4 from every side for types 1 to 6, 3 for types 7 to
    // 13, and for type 14, 6 at the top left but 4 at the bottom right.
    for (int type = 1; type <= 6; ++type)
        EXPECT_EQ(FocusRectOf(type, s), (Rect{4, 4, 56, 26})) << type;
    for (int type = 7; type <= 13; ++type)
        EXPECT_EQ(FocusRectOf(type, s), (Rect{3, 3, 57, 27})) << type;
    EXPECT_EQ(FocusRectOf(14, s), (Rect{6, 6, 56, 26}));
}

} // namespace
} // namespace quenlark::ui::button
