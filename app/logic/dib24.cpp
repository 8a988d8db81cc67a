/*
 * Allocates a black bottom-up picture. At width 5, each row takes 15 bytes, padded to 16.
 */
#include "app/logic/dib24.h"

namespace quenlark {

Dib24::Dib24(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    header_.width = width;
    header_.height = height;
    header_.imageSize = static_cast<std::uint32_t>(StrideFor(width) * height);
    bits_.assign(header_.imageSize, 0);
}

} // namespace quenlark
