#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>

namespace quenlark::smoke {

// A top-level window of the X server, as the smoke test sees it.
struct TopLevel {
    Window id = 0;
    std::string title;
    int width = 0;
    int height = 0;
};

// The X server named by DISPLAY, where windows may go while they are looked
// at without that being an error; null (said on stderr) when there is none.
Display* OpenDisplay();

// A viewable top-level window (framed by a window manager or not) whose title
// holds `titlePart` and that satisfies `minWidth`, if there is one now.
std::optional<TopLevel> FindWindow(Display* display, const std::string& titlePart, int minWidth);

// The same, waiting up to `timeout` for one to appear.
std::optional<TopLevel> WaitForWindow(Display* display, const std::string& titlePart, int minWidth,
                                      std::chrono::milliseconds timeout);

// Asks the window to close, as a window manager's close button does.
bool RequestClose(Display* display, Window window);

// Stands in for a compositing manager while it lives: it owns the selection
// _NET_WM_CM_Sn by which one makes itself known, and does nothing else.
class StandInCompositor {
public:
    explicit StandInCompositor(Display* display);
    ~StandInCompositor();
    StandInCompositor(const StandInCompositor&) = delete;
    StandInCompositor& operator=(const StandInCompositor&) = delete;

    bool Owned() const;

private:
    Display* display_;
    Atom selection_ = 0;
    Window window_ = 0;
};

// Whether the window is mapped and shown (its parents too).
bool IsShown(Display* display, Window window);

} // namespace quenlark::smoke
