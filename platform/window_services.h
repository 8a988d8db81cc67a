#pragma once

#include "platform/geometry.h"
#include "platform/window_types.h"

namespace quenlark::platform {

// Owner relation of top-level windows: an owned window stays above its owner
// and belongs to it for the window manager. The owner does not delete it.
void SetOwner(WindowHandle window, WindowHandle owner);
WindowHandle GetOwner(WindowHandle window);

void EnableWindow(WindowHandle window, bool enable);
bool IsWindowEnabled(WindowHandle window);

// Constant transparency of a top-level window: 0 transparent .. 255 opaque.
void SetWindowAlpha(WindowHandle window, int alpha);
int GetWindowAlpha(WindowHandle window);

// The client area (origin 0, 0) and the window's frame on the screen, in pixels.
Rect GetClientRect(WindowHandle window);
Rect GetWindowRect(WindowHandle window);
// Sizes a top-level window so that its frame is width x height pixels; a frame
// not known yet (the window not shown) counts as none.
void SetOuterSize(WindowHandle window, int width, int height);
Point ClientToScreen(WindowHandle window, Point point);
Point ScreenToClient(WindowHandle window, Point point);

// Marks the client area (or a part of it) to be painted again.
void InvalidateRect(WindowHandle window);
void InvalidateRect(WindowHandle window, const Rect& rect);
// Paints whatever is marked, now.
void UpdateWindow(WindowHandle window);
// Suspends (false) and resumes (true) a window's painting; resuming paints it.
void SetRedraw(WindowHandle window, bool redraw);

// Pointer position on the screen and the window under a screen point.
Point GetCursorPos();
WindowHandle WindowFromPoint(Point screenPoint);
// Sends all mouse input to the window until ReleaseCapture.
void SetCapture(WindowHandle window);
void ReleaseCapture();

class DeviceContext;

// Copies the window's client area as it shows now (its children included)
// into `target` at (x, y), the way a window answers WM_PRINTCLIENT.
bool CaptureClientArea(WindowHandle window, DeviceContext& target, int x, int y);
// The same for the part `source` of the client area only.
bool CaptureClientArea(WindowHandle window, const Rect& source, DeviceContext& target, int x, int y);

enum class PointerShape { Default, Arrow, Cross, IBeam, Wait, SizeAll, SizeNwse, SizeNesw, SizeWe, SizeNs, No, Hand };
void SetWindowPointer(WindowHandle window, PointerShape shape);

} // namespace quenlark::platform
