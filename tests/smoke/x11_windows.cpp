/*
 * Finds, waits for and closes windows on the X server for the smoke tests, and stands in for a
 * compositing manager. FindWindow walks the window tree from the root depth-first, reading titles
 * with TitleOf and child lists with Children; WaitForWindow repeats it every 50 ms. OpenDisplay
 * installs an error handler that ignores X errors, so these calls can run while windows are being
 * destroyed. RequestClose sends WM_DELETE_WINDOW, and StandInCompositor owns the _NET_WM_CM_Sn
 * selection for its lifetime.
 */
#include "tests/smoke/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <iostream>
#include <thread>
#include <vector>

namespace quenlark::smoke {

namespace {

std::string TitleOf(Display* display, Window window)
{
    // _NET_WM_NAME is read as UTF-8, up to 1024 32-bit units; when it is absent, WM_NAME is used
    // instead, and the title is empty when neither exists.
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data != nullptr) {
        // For 8-bit data `count` is the byte count, so the title holds exactly the property's
        // bytes.
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

std::vector<Window> Children(Display* display, Window parent)
{
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> result;
    // Gives an empty list when the query fails or the window has no children.
    if (XQueryTree(display, parent, &root, &up, &children, &count) != 0 && children != nullptr) {
        result.assign(children, children + count);
        XFree(children);
    }
    return result;
}

} // namespace

Display* OpenDisplay()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "no X display: run this under xvfb-run\n";
        return nullptr;
    }
    // Windows come and go while they are looked at; a window that is gone
    // by the time it is asked about is no error here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return display;
}

std::optional<TopLevel> FindWindow(Display* display, const std::string& titlePart, int minWidth)
{
    // A window manager keeps each top-level window inside a frame of its own,
    // so the search goes down from the root, and not past a viewable window.
    std::vector<Window> pending = Children(display, DefaultRootWindow(display));
    std::reverse(pending.begin(), pending.end()); // bottom-most first, as the server lists them
    while (!pending.empty()) {
        const Window window = pending.back();
        pending.pop_back();
        XWindowAttributes attributes;
        // Unmapped or hidden windows, and windows gone in the meantime, are skipped along with
        // everything inside them.
        if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
            continue;
        const std::string title = TitleOf(display, window);
        // Both conditions must hold; with minWidth 520, a 500-pixel window of the same title is
        // passed over. A titled window that fails them is not searched inside.
        if (title.find(titlePart) != std::string::npos && attributes.width >= minWidth)
            return TopLevel{window, title, attributes.width, attributes.height};
        // Only untitled windows, such as a window manager's frames, are searched inside.
        if (title.empty()) {
            const std::vector<Window> inner = Children(display, window);
            // Pushed in reverse so the bottom-most child comes off the stack first.
            pending.insert(pending.end(), inner.rbegin(), inner.rend());
        }
    }
    return std::nullopt;
}

std::optional<TopLevel> WaitForWindow(Display* display, const std::string& titlePart, int minWidth,
                                      std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // With a zero or negative timeout no search is made at all.
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto window = FindWindow(display, titlePart, minWidth))
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

bool RequestClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the server delivers the message to the client that created the
    // window; nonzero only means the event was sent.
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return sent != 0;
}

StandInCompositor::StandInCompositor(Display* display) : display_(display)
{
    // One selection per screen; screen 0 gives _NET_WM_CM_S0.
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display_));
    selection_ = XInternAtom(display_, name.c_str(), False);
    // A 1x1 window that is never mapped; it only owns the selection.
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display_, selection_, window_, CurrentTime);
    // The round trip puts ownership in place before the constructor returns, so Owned can be
    // checked at once.
    XSync(display_, False);
}

StandInCompositor::~StandInCompositor()
{
    // Its owner window gone, the selection has no owner any more.
    XDestroyWindow(display_, window_);
    XSync(display_, False);
}

// False once another client has taken the selection.
bool StandInCompositor::Owned() const { return XGetSelectionOwner(display_, selection_) == window_; }

bool IsShown(Display* display, Window window)
{
    XWindowAttributes attributes;
    // IsViewable needs the window and all its ancestors to be mapped.
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

} // namespace quenlark::smoke
