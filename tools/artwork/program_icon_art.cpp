/*
 * Draws the program icon at one pixel size: first an antialiased rounded tile with a vertical
 * golden gradient and a brown border, then six bars stacked and centred with antialiasing off, so
 * their edges land on whole pixels. Every measure comes from Scaled, which keeps even the smallest
 * sizes at one pixel or more per bar and gap. The hexagram's lines come from kPattern, read from
 * its end.
 */
#include "program_icon_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quenlark::artwork {

namespace {

// Rounds size times fraction to the nearest pixel, never below least; for size 16 and fraction
// 0.075 that is lround(1.2) = 1.
int Scaled(int size, double fraction, int least)
{
    return std::max(least, static_cast<int>(std::lround(size * fraction)));
}

// After Completion, bottom line first: yang and yin in turn, each in its place.
constexpr const char* kPattern = "787878";

} // namespace

QImage MakeProgramIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);

    // The tile.
    // Whole-pixel margin and border keep the tile's edge crisp at small sizes.
    const int margin = size <= 16 ? 0 : Scaled(size, 0.04, 1);
    const int border = Scaled(size, 1.0 / 40.0, 1);
    // Inset by half the border because the pen straddles the outline; at size 32, margin and
    // border are both 1, so the tile starts at 1.5 and is 29 wide.
    const QRectF tile(margin + border / 2.0, margin + border / 2.0, size - 2 * margin - border,
                      size - 2 * margin - border);
    const double corner = size * 0.16;
    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    face.setColorAt(0.0, QColor(255, 246, 176));
    face.setColorAt(1.0, QColor(244, 206, 104));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(118, 66, 30), border));
    painter.setBrush(face);
    painter.drawRoundedRect(tile, corner, corner);

    // The bars, on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int bar = Scaled(size, 0.075, 1);
    const int gap = Scaled(size, 0.05, 1);
    // At size 48, bar = lround(3.6) = 4 and gap = lround(2.4) = 2, so the stack is 34 high.
    const int stack = 6 * bar + 5 * gap;
    // Odd widths get one pixel added so the bars centre evenly; at size 48, 27 becomes 28 and left
    // is 10.
    const int width = Scaled(size, 0.56, 8) + (Scaled(size, 0.56, 8) % 2);
    const int split = std::max(2, Scaled(size, 0.12, 2) + Scaled(size, 0.12, 2) % 2);
    const int left = (size - width) / 2;
    // The +1 puts an odd leftover pixel above the stack; at size 48, top is (48 - 34 + 1) / 2 = 7.
    const int top = (size - stack + 1) / 2;
    for (int row = 0; row < 6; ++row) {
        const int y = top + row * (bar + gap);
        QLinearGradient ink(0, y, 0, y + bar);
        ink.setColorAt(0.0, bar >= 4 ? QColor(170, 104, 56) : QColor(112, 60, 26));
        ink.setColorAt(1.0, QColor(78, 38, 16));
        const QBrush brush(ink);
        // Row 0 is the top but the pattern starts at the bottom line, so row 0 reads kPattern[5].
        const bool yang = kPattern[5 - row] == '7';
        if (yang) {
            painter.fillRect(left, y, width, bar, brush);
        } else {
            // Width and split are both even, so the halves are whole; at size 48, half is (28 - 6)
            // / 2 = 11, and the right half starts at 27.
            const int half = (width - split) / 2;
            painter.fillRect(left, y, half, bar, brush);
            painter.fillRect(left + width - half, y, half, bar, brush);
        }
    }
    return icon;
}

} // namespace quenlark::artwork
