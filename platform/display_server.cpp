#include "platform/display_server.h"

#include "platform/clock.h"
#include "platform/modal_wait.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#endif

namespace quenlark::platform {

void WaitUntilExposed(WindowHandle window, int timeoutMs)
{
    DoEvents();
    QWindow* native = window != nullptr ? window->window()->windowHandle() : nullptr;
    if (native == nullptr || native->isExposed() || timeoutMs <= 0)
        return;
    const std::uint32_t start = TickCountMs();
    // A timer is an event too, so the wait ends even when nothing else comes.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(timeoutMs);
    const auto limit = static_cast<std::uint32_t>(timeoutMs);
    WaitUntil([&] { return native->isExposed() || static_cast<std::uint32_t>(TickCountMs() - start) >= limit; });
}

#if QT_CONFIG(xcb)

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Qt's own connection, so our requests queue behind the ones Qt has made.
xcb_connection_t* X11Connection()
{
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The number of the X screen whose root holds `window`; 0 when it cannot be told.
int ScreenNumber(xcb_connection_t* connection, QWidget* window)
{
    const auto id = static_cast<xcb_window_t>(window->window()->winId());
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return 0;
    int number = 0;
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem > 0;
         xcb_screen_next(&roots), ++number) {
        if (roots.data->root == geometry->root)
            return number;
    }
    return 0;
}

bool CompositingManagerRuns(xcb_connection_t* connection, int screenNumber)
{
    // A compositing manager owns this selection while it runs (EWMH).
    const std::string name = "_NET_WM_CM_S" + std::to_string(screenNumber);
    const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace

void FlushToDisplay(WindowHandle window)
{
    xcb_connection_t* connection = X11Connection();
    if (window == nullptr || connection == nullptr)
        return;
    // The server answers a request only after everything sent before it, so
    // the reply marks the moment the window's changes have been carried out.
    const ReplyPtr<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool WindowAlphaShows(WindowHandle window)
{
    xcb_connection_t* connection = X11Connection();
    return window != nullptr && connection != nullptr
        && CompositingManagerRuns(connection, ScreenNumber(connection, window));
}

#else

void FlushToDisplay(WindowHandle) {}

bool WindowAlphaShows(WindowHandle) { return false; }

#endif

} // namespace quenlark::platform
