#pragma once

#include "platform/geometry.h"

#include <vector>

namespace quenlark::ui::button {

using platform::Point;
using platform::Rect;
using platform::Size;

// The window region a type asks for.
struct WindowShape {
    enum class Kind { Rectangle, Ellipse, CutCorners };
    Kind kind = Kind::Rectangle;
    std::vector<Point> cut; // pixels taken out of the client rectangle
};

WindowShape ShapeOf(int type, Size client);

// The client rectangle shrunk by the type's focus inset.
Rect FocusRectOf(int type, Size client);

} // namespace quenlark::ui::button
