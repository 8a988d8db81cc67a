#pragma once

#include "platform/window_types.h"

namespace quenlark::ui {

// Paints the program's shared background picture over a window's client
// area. The program has one; controls are handed it.
class BackgroundTiler {
public:
    virtual ~BackgroundTiler() = default;
    virtual void TileBackground(platform::WindowHandle window) = 0;
};

} // namespace quenlark::ui
