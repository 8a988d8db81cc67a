#pragma once

#include "platform/geometry.h"

#include <memory>

class QAbstractScrollArea;

namespace quenlark::platform {
class DeviceContext;
}

namespace quenlark::ui {

// The "LIST" tile under the rows or icons of a list. It follows the list's
// scrolling pixel by pixel, so scrolled and newly shown parts meet without a
// seam; the list must scroll per pixel.
class ListTile {
public:
    ListTile();
    ~ListTile();
    ListTile(const ListTile&) = delete;
    ListTile& operator=(const ListTile&) = delete;

    // Tiles the list's viewport, under whatever the list paints next. Nothing
    // when the picture is missing.
    void Paint(QAbstractScrollArea& list) const;

private:
    std::unique_ptr<platform::DeviceContext> tile_;
    platform::Size size_;
};

} // namespace quenlark::ui
