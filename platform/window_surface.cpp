/*
 * Keeps one shared painter per window while that window paints. A registry maps each widget to a
 * weak pointer, so every context taken during the same paint event gets the same surface. The
 * surface ends its painter and its registry entry when the last holder lets it go.
 */
#include "platform/window_surface.h"

#include <unordered_map>

namespace quenlark::platform::detail {

namespace {

std::unordered_map<const QWidget*, std::weak_ptr<WindowSurface>>& Surfaces()
{
    static std::unordered_map<const QWidget*, std::weak_ptr<WindowSurface>> surfaces;
    return surfaces;
}

} // namespace

WindowSurface::~WindowSurface()
{
    // The painter is ended before the registry entry goes.
    if (painter && painter->isActive())
        painter->end();
    const auto found = Surfaces().find(widget.data());
    // Only an expired entry is erased, so a newer surface registered for the same widget is left
    // in place.
    if (found != Surfaces().end() && found->second.expired())
        Surfaces().erase(found);
}

QPainter* WindowSurface::Painter()
{
    if (!widget)
        return nullptr;
    if (!painter) {
        painter = std::make_unique<QPainter>();
        // QPainter can begin on a widget only inside its paint event, which
        // SurfaceOfPaintingWindow checks. A failed begin leaves the painter inactive, and the
        // result is nullptr.
        painter->begin(widget.data());
    }
    return painter->isActive() ? painter.get() : nullptr;
}

std::shared_ptr<WindowSurface> SurfaceOfPaintingWindow(QWidget* window)
{
    if (window == nullptr || !window->testAttribute(Qt::WA_WState_InPaintEvent))
        return nullptr;
    std::weak_ptr<WindowSurface>& slot = Surfaces()[window];
    if (std::shared_ptr<WindowSurface> existing = slot.lock())
        return existing;
    auto surface = std::make_shared<WindowSurface>(window);
    slot = surface;
    return surface;
}

} // namespace quenlark::platform::detail
