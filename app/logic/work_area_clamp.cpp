/*
 * Keeps a window's outer rectangle in the work area, either by moving each axis back inside it or
 * by centring a given size in it, with every value in twips.
 */
#include "app/logic/work_area_clamp.h"

namespace quenlark {

namespace {

int ClampAxis(int position, int size, int areaStart, int areaSize)
{
    if (position < areaStart)
        return areaStart;
    if (position + size > areaStart + areaSize)
        return areaStart + areaSize - size;
    return position;
}

} // namespace

WindowTwips ClampToWorkArea(WindowTwips window, const platform::WorkArea& workArea)
{
    window.left = ClampAxis(window.left, window.width, workArea.leftTwips, workArea.widthTwips);
    window.top = ClampAxis(window.top, window.height, workArea.topTwips, workArea.heightTwips);
    return window;
}

WindowTwips CentredInWorkArea(int width, int height, const platform::WorkArea& workArea)
{
    // Integer halving: (1001 - 1000) / 2 is 0, so the odd twip goes to the right, and a window 200
    // twips wider than the area starts 100 twips to the left of it.
    return WindowTwips{workArea.leftTwips + (workArea.widthTwips - width) / 2,
                       workArea.topTwips + (workArea.heightTwips - height) / 2, width, height};
}

} // namespace quenlark
