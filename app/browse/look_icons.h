#pragma once

#include "platform/bitmap.h"

#include <string_view>

namespace quenlark::platform {
class DeviceContext;
}

namespace quenlark {

// Draws the browse figure of `pattern` on `surface` (a memory context of
// ratio 1) at `ratio` device pixels per pixel and takes the drawing off it. The picture
// carries the ratio, so it shows 32 x 32 pixels big and sharp.
platform::Bitmap DrawLookFigure(platform::DeviceContext& surface, std::string_view pattern, double ratio);

} // namespace quenlark
