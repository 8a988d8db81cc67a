#include "tests/smoke/opacity_watch.h"

#include <X11/Xatom.h>

#include <cmath>

#include <poll.h>

namespace quenlark::smoke {

namespace {
constexpr int kOpaque = 255;
} // namespace

OpacityWatch::OpacityWatch(Display* display)
    : display_(display)
    , opacity_(XInternAtom(display, "_NET_WM_WINDOW_OPACITY", False))
    , windowType_(XInternAtom(display, "_NET_WM_WINDOW_TYPE", False))
    , splashType_(XInternAtom(display, "_NET_WM_WINDOW_TYPE_SPLASH", False))
{
    // New top-level windows are announced on the root; their property changes
    // are asked for as soon as they exist, before any fade can start.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

void OpacityWatch::Pump(std::chrono::milliseconds wait)
{
    XFlush(display_);
    if (XPending(display_) == 0) {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(wait.count()));
    }
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        Handle(event);
    }
}

void OpacityWatch::Handle(const XEvent& event)
{
    if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display_)) {
        XSelectInput(display_, event.xcreatewindow.window, PropertyChangeMask);
        return;
    }
    if (event.type != PropertyNotify || event.xproperty.atom != opacity_)
        return;
    const Window window = event.xproperty.window;
    // Read back at once; a window already gone has nothing to tell.
    const std::optional<int> alpha
        = event.xproperty.state == PropertyDelete ? std::optional(kOpaque) : ReadOpacity(window);
    if (!alpha)
        return;
    if (!splash_.contains(window))
        splash_[window] = ReadSplashType(window);
    changes_.push_back(OpacityChange{window, static_cast<std::uint32_t>(event.xproperty.time), *alpha});
}

std::optional<int> OpacityWatch::ReadOpacity(Window window) const
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, opacity_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data)
            != Success
        || data == nullptr)
        return std::nullopt;
    std::optional<int> alpha;
    if (format == 32 && count == 1) {
        // Xlib hands 32-bit items over as longs; the value spans 0..0xFFFFFFFF.
        const auto value = static_cast<std::uint32_t>(*reinterpret_cast<unsigned long*>(data));
        alpha = static_cast<int>(std::lround(value * static_cast<double>(kOpaque) / 0xFFFFFFFFu));
    }
    XFree(data);
    return alpha;
}

bool OpacityWatch::ReadSplashType(Window window) const
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, windowType_, 0, 16, False, XA_ATOM, &type, &format, &count, &after,
                           &data)
            != Success
        || data == nullptr)
        return false;
    bool splash = false;
    const auto* types = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; format == 32 && i < count; ++i)
        splash = splash || types[i] == splashType_;
    XFree(data);
    return splash;
}

std::optional<int> OpacityWatch::Latest(Window window) const
{
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        if (change->window == window)
            return change->alpha;
    }
    return std::nullopt;
}

bool OpacityWatch::IsSplash(Window window) const
{
    const auto found = splash_.find(window);
    return found != splash_.end() && found->second;
}

std::vector<OpacityChange> Rises(const std::vector<OpacityChange>& changes, Window window, std::size_t from)
{
    std::vector<OpacityChange> rises;
    std::optional<int> highest;
    for (std::size_t i = from; i < changes.size(); ++i) {
        const OpacityChange& change = changes[i];
        if (change.window != window)
            continue;
        if (highest && change.alpha > *highest)
            rises.push_back(change);
        if (!highest || change.alpha > *highest)
            highest = change.alpha;
    }
    return rises;
}

std::vector<OpacityChange> Falls(const std::vector<OpacityChange>& changes, Window window, std::size_t from)
{
    std::vector<OpacityChange> falls;
    int lowest = kOpaque;
    for (std::size_t i = from; i < changes.size(); ++i) {
        const OpacityChange& change = changes[i];
        if (change.window == window && change.alpha < lowest) {
            falls.push_back(change);
            lowest = change.alpha;
        }
    }
    return falls;
}

std::uint32_t SpreadMs(const std::vector<OpacityChange>& changes)
{
    // Server time may wrap around; the difference stays right.
    return changes.empty() ? 0u : changes.back().serverMs - changes.front().serverMs;
}

} // namespace quenlark::smoke
