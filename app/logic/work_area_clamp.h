#pragma once

#include "platform/work_area.h"

namespace quenlark {

// A window's outer place in twips.
struct WindowTwips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const WindowTwips&, const WindowTwips&) = default;
};

// Moves a window back inside the work area. Each axis is tested once, the
// near edge first: a window larger than the work area keeps its near edge on
// the work area's when it started beyond it, and otherwise its far edge.
WindowTwips ClampToWorkArea(WindowTwips window, const platform::WorkArea& workArea);

// The left and top that centre a window of this size in the work area.
WindowTwips CentredInWorkArea(int width, int height, const platform::WorkArea& workArea);

} // namespace quenlark
