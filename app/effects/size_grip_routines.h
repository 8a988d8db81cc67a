#pragma once

#include "platform/geometry.h"
#include "platform/window_types.h"

class QWidget;

namespace quenlark {

// The grip of the resizable windows, drawn in the bottom-right corner of the
// client area while the window paints. `square` is where it was drawn; the
// window keeps it for the two routines below.
void DrawSizeGrip(QWidget* window, platform::Rect& square);

// WM_NCHITTEST: a pointer on the grip resizes from the bottom-right corner.
// `lParam` holds the pointer's screen position.
void HitTestSizeGrip(QWidget* window, const platform::Rect& square, platform::LParam lParam, platform::LResult& result);

// WM_SIZE: the old grip is painted over.
void InvalidateSizeGrip(QWidget* window, const platform::Rect& square);

} // namespace quenlark
