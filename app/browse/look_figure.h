#pragma once

#include "platform/geometry.h"

#include <string_view>
#include <vector>

namespace quenlark {

// The browse list's picture of a hexagram, drawn once per icon: 32 x 32
// pixels of white, one black bar two pixels high per line, the top line at
// y = 2 and each lower one 5 pixels further down. A yang line is one bar
// from x = 2, 28 wide; a yin line two bars 11 wide, from x = 2 and x = 19.
inline constexpr int kLookFigureSize = 32;

struct LookFigure {
    int size = 0;                     // width and height in device pixels
    std::vector<platform::Rect> bars; // black, in device pixels; the rest is white
};

// The figure of `pattern` (six characters, line 1 first; '7' is yang, any
// other character yin) drawn at `ratio` device pixels per pixel. Every edge
// of the 32 x 32 drawing is scaled and rounded on its own, so bars that meet
// or line up at ratio 1 still do, and at a whole ratio each pixel becomes a
// square of pixels.
LookFigure LookFigureAt(std::string_view pattern, double ratio);

} // namespace quenlark
