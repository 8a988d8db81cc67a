#pragma once

#include "platform/bitmap.h"

#include <QWidget>

#include <cstdint>

namespace quenlark::ui::button {

// Gives the window the pointer a MousePointer value names (0 the window's
// default, 1 the arrow, ..., 99 custom). The custom pointer is the hand when
// asked for, else the icon; an icon that cannot serve leaves the pointer as
// it was.
void ApplyMousePointer(QWidget* window, std::int16_t pointer, bool hand, const platform::Bitmap& icon);

} // namespace quenlark::ui::button
