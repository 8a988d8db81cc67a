#pragma once

namespace quenlark::platform {

// Whether the windowing system shows a window's constant transparency, so a
// fade is seen at all. On X11 that takes a compositing manager; Wayland and
// the offscreen platform have no per-window opacity.
bool CanChangeWindowOpacity();

// Starts finding the answer on a worker thread, so that the next call of
// CanChangeWindowOpacity takes it without a wait on the display server. Call
// it once the application object exists.
void PrepareWindowOpacityCheck();

} // namespace quenlark::platform
