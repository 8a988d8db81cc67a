#pragma once

#include "app/logic/dib24.h"
#include "platform/color_ref.h"

namespace quenlark {

// The picture's average colour, each channel rounded (halves to even).
platform::ColorRef AverageColor(const Dib24& picture);

// Shifts every channel of the picture by the difference between `face` and
// the picture's average, clamped to 0..255: the texture stays, its average
// becomes the face colour. Tinting again starts from the tinted picture.
void TintBackground(Dib24& picture, platform::ColorRef face);

} // namespace quenlark
