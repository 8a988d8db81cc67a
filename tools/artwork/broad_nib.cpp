#include "broad_nib.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace quenlark::artwork {

void WriteStrokes(QImage& mask, const QList<QPainterPath>& strokes, const BroadNib& nib, const QTransform& toPixels)
{
    QPainter painter(&mask);
    // The mask is drawn large and shrunk afterwards; hard edges here keep the
    // many overlapping nib imprints from leaving seams.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);

    const double angle = nib.angleDegrees * std::numbers::pi / 180.0;
    const QPointF along(std::cos(angle) * nib.width / 2.0, std::sin(angle) * nib.width / 2.0);
    const QPointF across(-std::sin(angle) * nib.thickness / 2.0, std::cos(angle) * nib.thickness / 2.0);

    for (const QPainterPath& stroke : strokes) {
        const QPainterPath placed = toPixels.map(stroke);
        // One imprint about every half pixel of the enlarged mask.
        const int steps = std::max(2, static_cast<int>(placed.length() * 2.0));
        for (int i = 0; i <= steps; ++i) {
            const QPointF centre = stroke.pointAtPercent(static_cast<double>(i) / steps);
            const QPolygonF imprint(
                {centre - along - across, centre + along - across, centre + along + across, centre - along + across});
            painter.drawPolygon(toPixels.map(imprint));
        }
    }
}

} // namespace quenlark::artwork
