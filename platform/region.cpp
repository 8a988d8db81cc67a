/*
 * Wraps QRegion for building window shapes. Unite and the Subtract calls change the region in
 * place and return it for chaining. SetWindowRegion applies the result as the widget's mask.
 */
#include "platform/region.h"

#include "platform/qt_convert.h"

#include <QWidget>

namespace quenlark::platform {

Region Region::Rectangle(const Rect& rect) { return Region(QRegion(detail::ToQRect(rect))); }

Region Region::Ellipse(const Rect& bounds) { return Region(QRegion(detail::ToQRect(bounds), QRegion::Ellipse)); }

Region& Region::Unite(const Region& other)
{
    region_ = region_.united(other.region_);
    return *this;
}

Region& Region::Subtract(const Region& other)
{
    region_ = region_.subtracted(other.region_);
    return *this;
}

Region& Region::SubtractPixel(int x, int y)
{
    // A 1×1 rectangle removes exactly one pixel.
    region_ = region_.subtracted(QRegion(x, y, 1, 1));
    return *this;
}

bool Region::Contains(Point point) const { return region_.contains(QPoint(point.x, point.y)); }

bool Region::IsEmpty() const { return region_.isEmpty(); }

void SetWindowRegion(WindowHandle window, const Region& region, bool redraw)
{
    if (window == nullptr)
        return;
    // An empty region clears the mask, so the whole widget shows instead of none of it.
    if (region.IsEmpty())
        window->clearMask();
    else
        window->setMask(region.QtRegion());
    // repaint draws at once rather than queueing an update.
    if (redraw)
        window->repaint();
}

} // namespace quenlark::platform
