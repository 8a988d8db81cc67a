#pragma once

#include "platform/geometry.h"
#include "platform/window_types.h"

#include <QRegion>

namespace quenlark::platform {

// A window region: the part of a window that is shown and takes input.
class Region {
public:
    Region() = default;
    static Region Rectangle(const Rect& rect);
    // The ellipse inscribed in `bounds`.
    static Region Ellipse(const Rect& bounds);

    Region& Unite(const Region& other);
    Region& Subtract(const Region& other);
    Region& SubtractPixel(int x, int y);

    bool Contains(Point point) const;
    bool IsEmpty() const;
    const QRegion& QtRegion() const { return region_; }

private:
    explicit Region(QRegion region) : region_(std::move(region)) {}
    QRegion region_;
};

// Gives the window its shape; an empty region gives it back its whole rectangle.
void SetWindowRegion(WindowHandle window, const Region& region, bool redraw);

} // namespace quenlark::platform
