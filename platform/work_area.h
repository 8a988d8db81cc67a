#pragma once

#include <cstdint>

namespace quenlark::platform {

// The desktop work area (the primary screen less panels and docks), in
// logical pixels and in twips. Measured by MeasureWorkArea (display.h).
struct WorkArea {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t leftTwips = 0;
    std::int32_t topTwips = 0;
    std::int32_t widthTwips = 0;
    std::int32_t heightTwips = 0;
};

} // namespace quenlark::platform
