#pragma once

#include "platform/device_context.h"
#include "ui/colors.h"
#include "ui/log_font.h"

#include <string_view>

namespace quenlark::ui {

// The small drawing routines the windows draw with. Colours are resolved
// (system colours included) when drawn.

// A two-colour gradient over (left, top, width, height): colour1 at the top
// (vertical) or left edge, fading to colour2.
void FillGradient(platform::DeviceContext& dc, int left, int top, int width, int height, OleColor colour1,
                  OleColor colour2, bool vertical);

// Text with its top-left corner at (left, top), left-aligned, unclipped, on a
// transparent background.
void DrawTextAt(platform::DeviceContext& dc, std::string_view text, const cLogFont& font, int left, int top,
                OleColor colour);

// A one-pixel line; the end point is not painted.
void DrawLine(platform::DeviceContext& dc, int x1, int y1, int x2, int y2, OleColor colour);

// The rectangle (left, top, width, height), right and bottom edges excluded:
// its one-pixel frame, or filled.
void DrawBox(platform::DeviceContext& dc, int left, int top, int width, int height, OleColor colour, bool frameOnly);

// Copies the source rectangle onto the destination rectangle (scaling when the
// sizes differ), leaving the destination as it is where the source has the
// transparent colour.
void TransparentCopy(platform::DeviceContext& destination, int left, int top, int width, int height,
                     const platform::DeviceContext& source, int sourceLeft, int sourceTop, int sourceWidth,
                     int sourceHeight, OleColor transparent);

} // namespace quenlark::ui
