#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace quenlark::smoke {

// One change of a top-level window's _NET_WM_WINDOW_OPACITY as the X server
// carried it out: the server's time in milliseconds, and the opacity read
// back as 0..255 (255 when the property was removed).
struct OpacityChange {
    Window window = 0;
    std::uint32_t serverMs = 0;
    int alpha = 0;
};

// Follows the opacity of every top-level window made from now on, the way a
// compositing manager does, in the order the server carried the changes out.
class OpacityWatch {
public:
    explicit OpacityWatch(Display* display);

    // Handles what has arrived, waiting up to `wait` for something first.
    void Pump(std::chrono::milliseconds wait);

    const std::vector<OpacityChange>& Changes() const { return changes_; }
    // The last opacity seen for `window`, if it ever had one.
    std::optional<int> Latest(Window window) const;
    // What a window that changed its opacity said of itself: whether it is a
    // splash screen (_NET_WM_WINDOW_TYPE), and its process (_NET_WM_PID, 0
    // when it named none, as a window manager's frames do).
    bool IsSplash(Window window) const;
    long ProcessOf(Window window) const;

private:
    struct Origin {
        bool splash = false;
        long process = 0;
    };

    void Handle(const XEvent& event);
    std::optional<int> ReadOpacity(Window window) const;
    Origin ReadOrigin(Window window) const;
    std::vector<unsigned long> ReadCardinals(Window window, Atom property, Atom type) const;

    Display* display_;
    Atom opacity_;
    Atom windowType_;
    Atom splashType_;
    Atom pid_;
    std::vector<OpacityChange> changes_;
    std::map<Window, Origin> origins_;
};

// The values of `window` from `changes[from]` on that rise above every one
// before them (the window's first value there is where the climb starts).
std::vector<OpacityChange> Rises(const std::vector<OpacityChange>& changes, Window window, std::size_t from = 0);

// The values of `window` from `changes[from]` on that fall below every one
// before them, starting from full opacity.
std::vector<OpacityChange> Falls(const std::vector<OpacityChange>& changes, Window window, std::size_t from = 0);

// Milliseconds from the first to the last of `changes`, 0 when there are none.
std::uint32_t SpreadMs(const std::vector<OpacityChange>& changes);

} // namespace quenlark::smoke
