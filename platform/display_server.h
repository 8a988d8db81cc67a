#pragma once

#include "platform/window_types.h"

namespace quenlark::platform {

// Sends whatever has been asked of the display for `window` (and anything else
// still waiting in the connection) and waits until the display server has
// carried it out, without running any events. On X11 that is one round trip
// on Qt's connection; elsewhere Qt hands its requests over as it makes them.
void FlushToDisplay(WindowHandle window);

// Lets pending events run, and goes on letting them run until the display
// shows `window` or `timeoutMs` have passed: a window manager maps a window
// when it gets to it, and until then Qt paints nothing of it.
void WaitUntilExposed(WindowHandle window, int timeoutMs);

// Whether the display shows a top-level window's constant transparency: on
// X11 only while a compositing manager runs on the window's screen. Qt's
// Wayland and offscreen platforms have no window transparency at all.
bool WindowAlphaShows(WindowHandle window);

} // namespace quenlark::platform
