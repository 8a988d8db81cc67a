#pragma once

#include "platform/color_ref.h"

namespace quenlark::ui::button {

using platform::ColorRef;

// Moves every channel of an RGB colour by n, clamped in the direction of the
// move. A soft bevel halves the move. Blue scaling moves blue in proportion to
// its own value, which keeps bluish faces from turning grey on the type 3 look.
ColorRef OffsetColor(ColorRef color, int n, bool softBevel, bool blueScaled = false);

// Raises every channel towards white: level becomes the new black.
ColorRef LightenColor(ColorRef color, int level);

} // namespace quenlark::ui::button
