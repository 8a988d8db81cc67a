/*
 * Renders the widget to an image, selects it into a temporary context compatible with `dc`, and
 * blits the widget's full size at the origin; a null widget does nothing.
 */
#include "app/effects/client_image.h"

#include <QPixmap>
#include <QWidget>

namespace quenlark {

void CopyClientImage(QWidget* window, platform::DeviceContext& dc)
{
    if (window == nullptr)
        return;
    QImage image = window->grab().toImage();
    const auto source = platform::DeviceContext::CreateCompatible(&dc);
    source->SelectBitmap(std::move(image));
    dc.BitBlt(0, 0, window->width(), window->height(), *source, 0, 0);
}

} // namespace quenlark
