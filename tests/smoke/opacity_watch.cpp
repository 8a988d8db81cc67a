/*
 * Records every change of _NET_WM_WINDOW_OPACITY on root children created after construction, in
 * the order the server reports them. It also offers helpers that pick rising and falling runs out
 * of that record. The constructor asks for root substructure events. Pump drains the connection,
 * asking for property events on each new root child, then passes every event to Handle. Handle
 * reads the current opacity back and, at a window's first recorded change, its window type and
 * process id. Changes accumulate in changes_ and origins per window in origins_; Latest, IsSplash
 * and ProcessOf only read them, so they report nothing until Pump has run.
 */
#include "tests/smoke/opacity_watch.h"

#include <X11/Xatom.h>

#include <cmath>

#include <poll.h>

namespace quenlark::smoke {

namespace {
// Full opacity on the 0..255 scale used throughout; a removed property counts as this value, and
// Falls starts its search from it.
constexpr int kOpaque = 255;
} // namespace

OpacityWatch::OpacityWatch(Display* display)
    : display_(display)
    , opacity_(XInternAtom(display, "_NET_WM_WINDOW_OPACITY", False))
    , windowType_(XInternAtom(display, "_NET_WM_WINDOW_TYPE", False))
    , splashType_(XInternAtom(display, "_NET_WM_WINDOW_TYPE_SPLASH", False))
    , pid_(XInternAtom(display, "_NET_WM_PID", False))
{
    // New top-level windows are announced on the root; their property changes
    // are asked for as soon as they exist, before any fade can start.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // The round trip makes sure the root selection is in effect on the server before the
    // constructor returns, so a window created right afterwards is announced.
    XSync(display_, False);
}

void OpacityWatch::Pump(std::chrono::milliseconds wait)
{
    // Flushes queued requests, such as XSelectInput calls from an earlier pump, so the server acts
    // on them before any waiting.
    XFlush(display_);
    if (XPending(display_) == 0) {
        // Waits only when nothing is already queued, for at most `wait` milliseconds; a timeout or
        // poll error just leaves the drain below with nothing to read.
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(wait.count()));
    }
    // Everything that has come in first, so new windows are followed before
    // the values of earlier changes are read back, one round trip each.
    std::vector<XEvent> events;
    while (XPending(display_) > 0) {
        events.emplace_back();
        XNextEvent(display_, &events.back());
        const XEvent& event = events.back();
        // Only direct children of the root are followed; windows created inside them, such as a
        // frame's client, get no property events.
        if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display_))
            XSelectInput(display_, event.xcreatewindow.window, PropertyChangeMask);
    }
    for (const XEvent& event : events)
        Handle(event);
}

void OpacityWatch::Handle(const XEvent& event)
{
    // Only opacity notifications are recorded; CreateNotify and all other events were dealt with
    // in Pump or are ignored.
    if (event.type != PropertyNotify || event.xproperty.atom != opacity_)
        return;
    const Window window = event.xproperty.window;
    // The value now: a window already gone has nothing to tell.
    const std::optional<int> alpha = event.xproperty.state == PropertyDelete ? std::optional(kOpaque)
                                                                             : ReadOpacity(window);
    // ReadOpacity yields nothing when the property is already gone again or does not hold exactly
    // one 32-bit value; such a notification leaves no record.
    if (!alpha)
        return;
    // The origin is read once, at the window's first recorded change, and kept afterwards even if
    // the window's properties change or the window is destroyed.
    if (!origins_.contains(window))
        origins_[window] = ReadOrigin(window);
    // The server timestamp is kept as 32 bits, so its wraparound stays the modular arithmetic
    // SpreadMs depends on.
    changes_.push_back(OpacityChange{window, static_cast<std::uint32_t>(event.xproperty.time), *alpha});
}

std::vector<unsigned long> OpacityWatch::ReadCardinals(Window window, Atom property, Atom type) const
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // The length 16 is counted in 32-bit units, so at most 16 items are read; anything beyond is
    // not fetched and `after` is not looked at.
    if (XGetWindowProperty(display_, window, property, 0, 16, False, type, &actualType, &format, &count, &after, &data)
            != Success
        || data == nullptr)
        return values;
    // Xlib hands 32-bit items over as longs.
    if (format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    XFree(data);
    return values;
}

std::optional<int> OpacityWatch::ReadOpacity(Window window) const
{
    const std::vector<unsigned long> values = ReadCardinals(window, opacity_, XA_CARDINAL);
    // Zero or several values are not an opacity.
    if (values.size() != 1)
        return std::nullopt;
    // The value spans 0..0xFFFFFFFF.
    const auto value = static_cast<std::uint32_t>(values.front());
    // Rounds to the nearest step of 0..255. For example, 0x80000000 gives 2147483648 * 255 /
    // 4294967295 ≈ 127.5000000297, which rounds to 128; 0xFFFFFFFF gives 255.
    return static_cast<int>(std::lround(value * static_cast<double>(kOpaque) / 0xFFFFFFFFu));
}

OpacityWatch::Origin OpacityWatch::ReadOrigin(Window window) const
{
    Origin origin;
    // The type property may list several atoms; the window counts as a splash if any one of them
    // is the splash type.
    for (const unsigned long type : ReadCardinals(window, windowType_, XA_ATOM))
        origin.splash = origin.splash || type == splashType_;
    const std::vector<unsigned long> process = ReadCardinals(window, pid_, XA_CARDINAL);
    // A missing or multi-valued _NET_WM_PID gives 0.
    origin.process = process.size() == 1 ? static_cast<long>(process.front()) : 0;
    return origin;
}

std::optional<int> OpacityWatch::Latest(Window window) const
{
    // Searches from the end so the most recent value for the window wins.
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        if (change->window == window)
            return change->alpha;
    }
    return std::nullopt;
}

bool OpacityWatch::IsSplash(Window window) const
{
    const auto found = origins_.find(window);
    return found != origins_.end() && found->second.splash;
}

long OpacityWatch::ProcessOf(Window window) const
{
    const auto found = origins_.find(window);
    return found != origins_.end() ? found->second.process : 0;
}

// The window's first change at or after `from` only sets the starting level. Each later change
// strictly above the highest so far is kept and raises it. For example, alphas 10, 5, 40, 40, 90
// give rises 40 and 90; the second 40 is not above 40.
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
    // Starting at 255 means a first value below full opacity already counts as a fall. For
    // example, 255, 200, 200, 100, 150 gives falls 200 and 100.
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
