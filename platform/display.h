#pragma once

#include "platform/geometry.h"
#include "platform/work_area.h"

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

// The desktop work area of the primary screen.
WorkArea MeasureWorkArea();

} // namespace quenlark::platform
