#pragma once

#include "platform/geometry.h"

#include <vector>

namespace quenlark {

// Where copies of a tile go to cover a client area: at every multiple of the
// tile's size up to and including the client size. A tile without size
// covers nothing.
std::vector<platform::Point> TileOrigins(platform::Size tile, platform::Size client);

} // namespace quenlark
