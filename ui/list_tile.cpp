/*
 * Paints a repeating LIST picture across a list's viewport, offset by the scroll position so the
 * pattern moves with the content.
 */
#include "ui/list_tile.h"

#include "platform/device_context.h"
#include "platform/resources.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace quenlark::ui {

ListTile::ListTile()
{
    const platform::Bitmap list = platform::LoadBitmapResource("LIST");
    // A missing picture leaves tile_ empty, and Paint then draws nothing.
    if (list.isNull())
        return;
    tile_ = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
    tile_->SelectBitmap(list);
    size_ = tile_->Extent();
}

ListTile::~ListTile() = default;

void ListTile::Paint(QAbstractScrollArea& list) const
{
    // The size check also keeps the modulo below from dividing by zero.
    if (!tile_ || size_.width <= 0 || size_.height <= 0)
        return;
    QWidget* viewport = list.viewport();
    const auto dc = platform::GetDC(viewport);
    const int width = viewport->width();
    const int height = viewport->height();
    // Starting at minus the scroll offset modulo the tile size keeps the pattern in step with the
    // content: a 64-pixel tile scrolled 150 pixels starts at -22.
    const int startX = -(list.horizontalScrollBar()->value() % size_.width);
    const int startY = -(list.verticalScrollBar()->value() % size_.height);
    for (int y = startY; y < height; y += size_.height) {
        for (int x = startX; x < width; x += size_.width)
            dc->BitBlt(x, y, size_.width, size_.height, *tile_, 0, 0);
    }
}

} // namespace quenlark::ui
