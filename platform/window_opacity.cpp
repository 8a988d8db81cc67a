#include "platform/window_opacity.h"

#include <QGuiApplication>
#include <QString>

#include <cstdint>
#include <future>
#include <mutex>
#include <optional>
#include <string>

#if QT_CONFIG(xcb)
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace quenlark::platform {

namespace {

#if QT_CONFIG(xcb)
// Where to ask on X11: the connection Qt talks over and the selection
// _NET_WM_CM_Sn of its screen, which a compositing manager owns; only then
// does _NET_WM_WINDOW_OPACITY, which Qt sets, change anything.
struct CompositorQuery {
    xcb_connection_t* connection = nullptr;
    std::string selection;
};

std::optional<CompositorQuery> QueryForThisDisplay()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (display == nullptr || connection == nullptr)
        return std::nullopt;
    return CompositorQuery{connection, "_NET_WM_CM_S" + std::to_string(DefaultScreen(display))};
}

// Two requests with their replies; xcb lets any thread make them.
bool CompositingManagerRunning(const CompositorQuery& query)
{
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        query.connection,
        xcb_intern_atom(query.connection, 0, static_cast<std::uint16_t>(query.selection.size()),
                        query.selection.data()),
        nullptr);
    if (atom == nullptr)
        return false;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        query.connection, xcb_get_selection_owner(query.connection, atom->atom), nullptr);
    std::free(atom);
    const bool running = owner != nullptr && owner->owner != XCB_NONE;
    std::free(owner);
    return running;
}
#endif

// The answer found ahead, handed to the first caller; later callers ask anew,
// since a compositing manager may start or stop while the program runs.
std::mutex g_preparedMutex;
std::future<bool> g_prepared;

} // namespace

void PrepareWindowOpacityCheck()
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const std::optional<CompositorQuery> query = QueryForThisDisplay();
    if (!query)
        return;
    const std::lock_guard lock(g_preparedMutex);
    if (!g_prepared.valid())
        g_prepared = std::async(std::launch::async, [query = *query] { return CompositingManagerRunning(query); });
#endif
}

bool CanChangeWindowOpacity()
{
    {
        const std::lock_guard lock(g_preparedMutex);
        if (g_prepared.valid())
            return g_prepared.get();
    }
    const QString platform = QGuiApplication::platformName();
#if QT_CONFIG(xcb)
    if (platform == QLatin1String("xcb")) {
        const std::optional<CompositorQuery> query = QueryForThisDisplay();
        return query && CompositingManagerRunning(*query);
    }
#endif
    return platform == QLatin1String("windows") || platform == QLatin1String("cocoa");
}

} // namespace quenlark::platform
