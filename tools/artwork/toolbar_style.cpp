/*
 * Shared drawing helpers for the toolbar pictures. Paint fills a path with Shade's diagonal
 * gradient and outlines it with InkPen. Glint strokes a light highlight. Render draws a picture
 * function at four times size onto white, then shrinks the result.
 */
#include "toolbar_style.h"

#include "art_image.h"

#include <QLinearGradient>

namespace quenlark::artwork::toolbar {

QBrush Shade(const QPainterPath& shape, const Tone& tone)
{
    const QRectF bounds = shape.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    gradient.setColorAt(0.0, tone.light);
    gradient.setColorAt(1.0, tone.deep);
    return QBrush(gradient);
}

QPen InkPen(double width)
{
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void Paint(QPainter& painter, const QPainterPath& shape, const Tone& tone, double outline)
{
    // Pen and brush are both set on every call, so no setting from an earlier shape carries over.
    painter.setPen(InkPen(outline));
    painter.setBrush(Shade(shape, tone));
    painter.drawPath(shape);
}

void Glint(QPainter& painter, const QPainterPath& path, double width)
{
    QPen pen(QColor(255, 255, 255, 200), width);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // With no brush, an open arc is only stroked, never filled as a closed shape.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

QImage Render(const std::function<void(QPainter&)>& draw, int scale)
{
    // Drawn four times larger, then shrunk to the scale asked for.
    constexpr int kScale = 4;
    // A 192 by 192 white image; scaling the painter by 4 lets draw keep working in 48-unit
    // coordinates.
    QImage big = Filled(kIconSize * kScale, kIconSize * kScale, Qt::white);
    {
        QPainter painter(&big);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(kScale, kScale);
        draw(painter);
    }
    // The factor is 4 for scale 1 and 2 for scale 2.
    return Downsample(big, kScale / scale);
}

} // namespace quenlark::artwork::toolbar
