#pragma once

#include "platform/color_ref.h"
#include "platform/geometry.h"
#include "platform/window_types.h"

#include <array>

namespace quenlark {

// The grip of a resizable window: the bottom-right 16 x 16 pixels of its
// client area.
platform::Rect SizeGripSquare(const platform::Rect& client);

struct GripLine {
    platform::Point from;
    platform::Point to; // not painted
    platform::ColorRef color = 0;
};

// Black along the bottom and the right, and a white diagonal.
std::array<GripLine, 3> SizeGripLines(const platform::Rect& square);

// A pointer on the kept square resizes from the bottom-right corner; anywhere
// else the result stays as the window's own processing set it.
platform::LResult SizeGripHitTest(const platform::Rect& square, platform::Point clientPoint, platform::LResult current);

// After a resize the old grip must be painted over: its square is invalidated
// when it still lies in the client area, otherwise the whole window repaints.
enum class GripRepaint { InvalidateSquare, PostPaint };
GripRepaint SizeGripRepaint(const platform::Rect& square, const platform::Rect& newClient);

} // namespace quenlark
