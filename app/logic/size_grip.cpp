/*
 * Computes the size grip's square from the client rectangle, the lines painted in it, the hit-test
 * answer for a pointer in it, and how to repaint once the client area has been resized.
 */
#include "app/logic/size_grip.h"

namespace quenlark {

namespace {
constexpr int kGripSize = 16;
}

platform::Rect SizeGripSquare(const platform::Rect& client)
{
    return platform::Rect{client.right - kGripSize, client.bottom - kGripSize, client.right, client.bottom};
}

std::array<GripLine, 3> SizeGripLines(const platform::Rect& s)
{
    using platform::kBlack;
    using platform::kWhite;
    using platform::Point;
    // The lines end one pixel inside the square; with a square from 84 to 100, the black lines run
    // along x and y 99, and the white diagonal goes from (98,86) to (85,99).
    return {GripLine{Point{s.right - 1, s.bottom - 1}, Point{s.left + 1, s.bottom - 1}, kBlack},
            GripLine{Point{s.right - 1, s.bottom - 1}, Point{s.right - 1, s.top + 1}, kBlack},
            GripLine{Point{s.right - 2, s.top + 2}, Point{s.left + 1, s.bottom - 1}, kWhite}};
}

platform::LResult SizeGripHitTest(const platform::Rect& square, platform::Point clientPoint, platform::LResult current)
{
    return square.Contains(clientPoint) ? platform::HTBOTTOMRIGHT : current;
}

GripRepaint SizeGripRepaint(const platform::Rect& square, const platform::Rect& newClient)
{
    return newClient.Contains(platform::Point{square.left, square.top}) ? GripRepaint::InvalidateSquare
                                                                        : GripRepaint::PostPaint;
}

} // namespace quenlark
