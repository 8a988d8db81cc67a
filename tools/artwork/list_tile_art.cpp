#include "list_tile_art.h"

#include <QPainter>

namespace quenlark::artwork {

QImage MakeListTile(int scale)
{
    constexpr int kSize = 64;
    constexpr int kBarHeight = 2;
    const QColor faint(0xF4, 0xF4, 0xF4);

    QImage tile(kSize * scale, kSize * scale, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    // Exact pixels: the bars are whole-pixel rectangles, no antialiasing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(scale, scale);

    for (int top : {17, 22, 27, 32, 37, 42})
        painter.fillRect(21, top, 21, kBarHeight, faint);

    // Halves against both edges: the right half of one tile and the left half
    // of its neighbour make one bar, and the rows wrap from bottom to top.
    for (int top : {2, 7, 12, 50, 55, 60}) {
        painter.fillRect(0, top, 11, kBarHeight, faint);
        painter.fillRect(kSize - 11, top, 11, kBarHeight, faint);
    }
    return tile;
}

} // namespace quenlark::artwork
