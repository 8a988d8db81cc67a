#include "platform/window_opacity.h"

#include <QGuiApplication>
#include <QString>

#if QT_CONFIG(xcb)
#include <X11/Xlib.h>
#endif

namespace quenlark::platform {

namespace {

#if QT_CONFIG(xcb)
// A compositing manager owns the selection _NET_WM_CM_Sn of its screen; only
// then does _NET_WM_WINDOW_OPACITY, which Qt sets, change anything.
bool CompositingManagerRunning()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != 0;
}
#endif

} // namespace

bool CanChangeWindowOpacity()
{
    const QString platform = QGuiApplication::platformName();
#if QT_CONFIG(xcb)
    if (platform == QLatin1String("xcb"))
        return CompositingManagerRunning();
#endif
    return platform == QLatin1String("windows") || platform == QLatin1String("cocoa");
}

} // namespace quenlark::platform
