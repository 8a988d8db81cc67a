/*
 * Tests the size grip in a window's bottom-right corner. SizeGripSquare places a 16-pixel square
 * there, and SizeGripLines gives the black and white lines drawn inside it. SizeGripHitTest turns
 * a point in the square into a bottom-right resize. SizeGripRepaint chooses how to redraw after a
 * resize. Rects are left, top, right, bottom.
 */
#include "app/logic/size_grip.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

using namespace platform;

TEST(SizeGrip, SquareAndLinesSitInTheBottomRightCorner)
{
    const Rect square = SizeGripSquare(Rect{0, 0, 300, 200});
    EXPECT_EQ(square, (Rect{284, 184, 300, 200}));
    const auto lines = SizeGripLines(square);
    EXPECT_EQ(lines[0].from, (Point{299, 199}));
    EXPECT_EQ(lines[0].to, (Point{285, 199}));
    EXPECT_EQ(lines[1].to, (Point{299, 185}));
    EXPECT_EQ(lines[2].from, (Point{298, 186}));
    EXPECT_EQ(lines[2].to, (Point{285, 199}));
    EXPECT_EQ(lines[0].color, Rgb(0, 0, 0));
    EXPECT_EQ(lines[2].color, Rgb(255, 255, 255));
}

TEST(SizeGrip, HitTestResizesFromTheCornerOnlyInsideTheSquare)
{
    const Rect square{284, 184, 300, 200};
    EXPECT_EQ(SizeGripHitTest(square, Point{284, 184}, HTCLIENT), HTBOTTOMRIGHT);
    EXPECT_EQ(SizeGripHitTest(square, Point{299, 199}, HTCLIENT), HTBOTTOMRIGHT);
    // Right and bottom are exclusive, so x 300 is outside and the caller's code comes back
    // unchanged.
    EXPECT_EQ(SizeGripHitTest(square, Point{300, 199}, HTRIGHT), HTRIGHT);
    EXPECT_EQ(SizeGripHitTest(square, Point{283, 190}, HTCLIENT), HTCLIENT);
    // An empty square contains nothing, so the code passes through.
    EXPECT_EQ(SizeGripHitTest(Rect{}, Point{0, 0}, HTCLIENT), HTCLIENT); // never drawn yet
}

TEST(SizeGrip, RepaintInvalidatesTheOldSquareOnlyWhileItIsInside)
{
    const Rect square{284, 184, 300, 200};
    EXPECT_EQ(SizeGripRepaint(square, Rect{0, 0, 400, 300}), GripRepaint::InvalidateSquare);
    // When the old square is no longer wholly inside the new client area, a posted paint is chosen
    // instead of invalidating it.
    EXPECT_EQ(SizeGripRepaint(square, Rect{0, 0, 284, 300}), GripRepaint::PostPaint);
    EXPECT_EQ(SizeGripRepaint(square, Rect{0, 0, 300, 150}), GripRepaint::PostPaint);
}

} // namespace
} // namespace quenlark
