#pragma once

#include <string>
#include <string_view>

namespace quenlark {

// How the options window describes a font in its preview: the face and the
// size in whole points, "Name (10)", then "Bold" and "Italic" each on a line
// of their own (CR LF). Halves of a point go to the even neighbour.
std::string FontInfoText(std::string_view faceName, double pointSize, bool bold, bool italic);

} // namespace quenlark
