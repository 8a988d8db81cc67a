#pragma once

#include "platform/geometry.h"

#include <cstdint>

namespace quenlark::platform {

// Bits per pixel of the primary screen.
int DisplayBitsPerPixel();

// Size of the primary screen in logical pixels.
int DisplayWidth();
int DisplayHeight();

// Logical pixels per inch: the grid the program lays out and draws on.
int LogicalPixelsPerInchY();

// Device pixels per logical pixel of the primary screen; backing images use it
// so that drawing stays sharp on high-DPI screens.
double DisplayDevicePixelRatio();

// The desktop work area (the primary screen less panels and docks), in
// logical pixels and in twips.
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

WorkArea MeasureWorkArea();

} // namespace quenlark::platform
