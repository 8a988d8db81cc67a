/*
 * Maps window services onto Qt widgets. Owner relations go through the native QWindow of each
 * widget's top-level window, geometry and coordinate mapping through QWidget, repaint requests
 * through update and repaint, and the mouse pointer through grabs and cursors. A null window
 * handle makes each function do nothing or return an empty value, and the point functions return
 * the point unchanged. CaptureClientArea grabs the widget into an image, selects it into a memory
 * context and copies that into the caller's context.
 */
#include "platform/window_services.h"

#include "platform/device_context.h"
#include "platform/qt_convert.h"

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace quenlark::platform {

namespace {

QWindow* NativeWindow(WindowHandle window)
{
    if (window == nullptr)
        return nullptr;
    QWidget* top = window->window();
    // winId() forces the native window into being. Without it, windowHandle() is null for a widget
    // that was never shown, so an owner set right after construction would have nothing to attach
    // to.
    top->winId();
    return top->windowHandle();
}

} // namespace

void SetOwner(WindowHandle window, WindowHandle owner)
{
    QWindow* native = NativeWindow(window);
    if (native == nullptr)
        return;
    // A null owner sets no transient parent, which undoes an earlier SetOwner.
    native->setTransientParent(NativeWindow(owner));
}

WindowHandle GetOwner(WindowHandle window)
{
    QWindow* native = NativeWindow(window);
    QWindow* owner = native != nullptr ? native->transientParent() : nullptr;
    if (owner == nullptr)
        return nullptr;
    // The owner's QWindow is matched back to its widget by a linear search of the top-level
    // widgets. An owner that is not among them answers nullptr.
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate->windowHandle() == owner)
            return candidate;
    }
    return nullptr;
}

void EnableWindow(WindowHandle window, bool enable)
{
    if (window != nullptr)
        window->setEnabled(enable);
}

bool IsWindowEnabled(WindowHandle window) { return window != nullptr && window->isEnabled(); }

void SetWindowAlpha(WindowHandle window, int alpha)
{
    // Alpha 128 becomes an opacity of 128/255, about 0.502, and values outside 0..255 are clamped
    // first. The opacity is set on the top-level window even when a child is passed.
    if (window != nullptr)
        window->window()->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
}

int GetWindowAlpha(WindowHandle window)
{
    if (window == nullptr)
        return 0;
    // Rounding undoes the division in SetWindowAlpha, so 0.50196… × 255 reads back as 128, where
    // truncation of a value just under it would give 127.
    return static_cast<int>(std::lround(window->window()->windowOpacity() * 255.0));
}

Rect GetClientRect(WindowHandle window)
{
    return window == nullptr ? Rect{} : Rect{0, 0, window->width(), window->height()};
}

Rect GetWindowRect(WindowHandle window)
{
    if (window == nullptr)
        return Rect{};
    // Only top-level windows have a frame. A child's rectangle is its client area placed at its
    // screen position.
    if (window->isWindow())
        return detail::FromQRect(window->frameGeometry());
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    return Rect::FromSize(origin.x(), origin.y(), window->width(), window->height());
}

void SetOuterSize(WindowHandle window, int width, int height)
{
    if (window == nullptr)
        return;
    const Rect outer = GetWindowRect(window);
    // The frame margin is taken off the requested size. With a 1024 × 768 frame around a 1000 ×
    // 700 client, asking for 800 × 600 resizes the client to 776 × 532.
    window->resize(width - (outer.Width() - window->width()), height - (outer.Height() - window->height()));
}

Point ClientToScreen(WindowHandle window, Point point)
{
    if (window == nullptr)
        return point;
    const QPoint global = window->mapToGlobal(QPoint(point.x, point.y));
    return Point{global.x(), global.y()};
}

Point ScreenToClient(WindowHandle window, Point point)
{
    if (window == nullptr)
        return point;
    const QPoint local = window->mapFromGlobal(QPoint(point.x, point.y));
    return Point{local.x(), local.y()};
}

void InvalidateRect(WindowHandle window)
{
    if (window != nullptr)
        window->update();
}

void InvalidateRect(WindowHandle window, const Rect& rect)
{
    if (window != nullptr)
        window->update(detail::ToQRect(rect));
}

void UpdateWindow(WindowHandle window)
{
    if (window != nullptr)
        window->repaint();
}

void SetRedraw(WindowHandle window, bool redraw)
{
    if (window != nullptr)
        window->setUpdatesEnabled(redraw);
}

Point GetCursorPos()
{
    const QPoint position = QCursor::pos();
    return Point{position.x(), position.y()};
}

// widgetAt gives the innermost widget under the point, which may be a child control rather than a
// form.
WindowHandle WindowFromPoint(Point screenPoint) { return QApplication::widgetAt(screenPoint.x, screenPoint.y); }

void SetCapture(WindowHandle window)
{
    // Qt keeps a single mouse grabber, so any grab, by this window or another, is dropped first. A
    // null window therefore only releases the grab.
    ReleaseCapture();
    if (window == nullptr)
        return;
    window->grabMouse();
}

void ReleaseCapture()
{
    // mouseGrabber is null when no widget holds the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

bool CaptureClientArea(WindowHandle window, DeviceContext& target, int x, int y)
{
    return window != nullptr && CaptureClientArea(window, GetClientRect(window), target, x, y);
}

bool CaptureClientArea(WindowHandle window, const Rect& source, DeviceContext& target, int x, int y)
{
    if (window == nullptr || source.IsEmpty())
        return false;
    // grab renders the widget with its children, as it would paint now. A null image ends the copy
    // with false.
    Bitmap shown = window->grab(detail::ToQRect(source)).toImage();
    if (shown.isNull())
        return false;
    // The memory context is tied to no device and only holds the image. Its extent, the size of
    // the grabbed image, sets how much is copied to (x, y).
    const auto image = DeviceContext::CreateCompatible(static_cast<const DeviceContext*>(nullptr));
    image->SelectBitmap(shown);
    const Size extent = image->Extent();
    return target.BitBlt(x, y, extent.width, extent.height, *image, 0, 0);
}

void SetWindowPointer(WindowHandle window, PointerShape shape)
{
    if (window == nullptr)
        return;
    switch (shape) {
    // Default drops the window's own cursor, so the pointer of its parent shows. Every other shape
    // maps to one Qt cursor.
    case PointerShape::Default: window->unsetCursor(); return;
    case PointerShape::Arrow: window->setCursor(Qt::ArrowCursor); return;
    case PointerShape::Cross: window->setCursor(Qt::CrossCursor); return;
    case PointerShape::IBeam: window->setCursor(Qt::IBeamCursor); return;
    case PointerShape::Wait: window->setCursor(Qt::WaitCursor); return;
    case PointerShape::SizeAll: window->setCursor(Qt::SizeAllCursor); return;
    case PointerShape::SizeNwse: window->setCursor(Qt::SizeFDiagCursor); return;
    case PointerShape::SizeNesw: window->setCursor(Qt::SizeBDiagCursor); return;
    case PointerShape::SizeWe: window->setCursor(Qt::SizeHorCursor); return;
    case PointerShape::SizeNs: window->setCursor(Qt::SizeVerCursor); return;
    case PointerShape::No: window->setCursor(Qt::ForbiddenCursor); return;
    case PointerShape::Hand: window->setCursor(Qt::PointingHandCursor); return;
    }
}

} // namespace quenlark::platform
