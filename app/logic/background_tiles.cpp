/*
 * Lists tile positions, column by column, that cover a client area.
 */
#include "app/logic/background_tiles.h"

namespace quenlark {

std::vector<platform::Point> TileOrigins(platform::Size tile, platform::Size client)
{
    std::vector<platform::Point> origins;
    // A step of zero or less would never move the loops forward.
    if (tile.width <= 0 || tile.height <= 0)
        return origins;
    // The bounds are inclusive: a client 80 wide with tiles 40 wide gives x = 0, 40, 80.
    for (int x = 0; x <= client.width; x += tile.width)
        for (int y = 0; y <= client.height; y += tile.height)
            origins.push_back(platform::Point{x, y});
    return origins;
}

} // namespace quenlark
