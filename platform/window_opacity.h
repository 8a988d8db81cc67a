#pragma once

namespace quenlark::platform {

// Whether the windowing system shows a window's constant transparency, so a
// fade is seen at all. On X11 that takes a compositing manager; Wayland and
// the offscreen platform have no per-window opacity.
bool CanChangeWindowOpacity();

} // namespace quenlark::platform
