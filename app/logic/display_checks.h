#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quenlark {

// Why the program cannot start on this screen, or nothing when it can. The
// colour depth is tested first; the width is never tested.
std::optional<std::string> StartupDisplayRefusal(int bitsPerPixel, int heightPixels);

// The warnings for a screen that changed to a mode the program does not like
// while it runs; each test stands on its own, so there may be two.
std::vector<std::string> DisplayChangeWarnings(int bitsPerPixel, int heightPixels);

} // namespace quenlark
