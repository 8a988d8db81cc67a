#pragma once

// The painter of a window during one paint, shared by the contexts taken in
// it. Used inside platform/ only.

#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace quenlark::platform::detail {

struct WindowSurface {
    explicit WindowSurface(QWidget* window) : widget(window) {}
    ~WindowSurface();
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    // The painter, begun on first use; nullptr when the window cannot be painted.
    QPainter* Painter();

    QPointer<QWidget> widget;
    std::unique_ptr<QPainter> painter;
};

// The surface of a window that is painting now (shared while its contexts
// live); nullptr when the window is not painting.
std::shared_ptr<WindowSurface> SurfaceOfPaintingWindow(QWidget* window);

} // namespace quenlark::platform::detail
