/*
 * Draws the four reading-command toolbar pictures in 48-unit coordinates. Each one builds
 * QPainterPath shapes, often placed or tilted with a QTransform, and hands them to the shared
 * Paint, Glint and InkPen helpers with the style's named colours. Later paints cover earlier ones,
 * so the order of the calls decides what sits in front.
 */
#include "toolbar_icons.h"

#include "toolbar_style.h"

#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace quenlark::artwork::toolbar {

namespace {

// y is negated because image y grows downward, so 90 degrees points straight up.
QPointF OnCircle(QPointF centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// A round coin with a square hole, seen flat or tilted (squashed vertically
// and turned), drawn in bronze.
void Coin(QPainter& painter, QPointF centre, double radius, double squash, double turn)
{
    // QTransform applies the last-added step first, so a point is squashed, then turned, then
    // moved; a squash of 0.5 halves the coin's height before it turns.
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(turn);
    place.scale(1.0, squash);

    QPainterPath rim;
    rim.addEllipse(QPointF(0, 0), radius, radius);
    QPainterPath hole;
    const double half = radius * 0.3;
    hole.addRect(QRectF(-half, -half, 2 * half, 2 * half));
    // The square is subtracted from the disc, so the hole stays unpainted.
    QPainterPath face = rim.subtracted(hole);
    face.setFillRule(Qt::OddEvenFill);
    Paint(painter, place.map(face), kBronze);

    QPainterPath inner;
    inner.addEllipse(QPointF(0, 0), radius * 0.68, radius * 0.68);
    painter.setPen(QPen(QColor(kInk.red(), kInk.green(), kInk.blue(), 150), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(place.map(inner));

    QPainterPath glint;
    // A 60-degree arc from 105 degrees on a circle inset 2.2 units from the rim, which places it
    // on the upper left.
    glint.arcMoveTo(QRectF(-radius + 2.2, -radius + 2.2, 2 * radius - 4.4, 2 * radius - 4.4), 105);
    glint.arcTo(QRectF(-radius + 2.2, -radius + 2.2, 2 * radius - 4.4, 2 * radius - 4.4), 105, 60);
    Glint(painter, place.map(glint), 1.4);
}

} // namespace

void DrawCast(QPainter& painter)
{
    Coin(painter, {14.5, 33.0}, 10.0, 1.0, 0.0);
    Coin(painter, {33.5, 33.0}, 10.0, 1.0, 0.0);
    // The coin in the air is squashed to half height and turned by -20 degrees.
    Coin(painter, {28.0, 12.5}, 10.0, 0.5, -20.0);

    // Two arcs trailing the coin in the air, the path of its throw.
    painter.setPen(InkPen(1.6));
    painter.setBrush(Qt::NoBrush);
    QPainterPath motion;
    motion.moveTo(6.5, 19.0);
    motion.quadTo(8.5, 11.5, 15.0, 8.5);
    motion.moveTo(10.5, 21.5);
    motion.quadTo(12.0, 16.5, 16.0, 14.5);
    painter.drawPath(motion);
}

void DrawReset(QPainter& painter)
{
    const QPointF centre(24.0, 25.0);
    constexpr double kInner = 10.5;
    constexpr double kOuter = 17.0;
    constexpr double kStart = 100.0; // degrees, counter-clockwise from three o'clock
    constexpr double kEnd = 380.0;
    constexpr double kMiddle = (kInner + kOuter) / 2.0;

    QPolygonF band;
    // The outline runs along the outer edge from 100 to 380 degrees in 4-degree steps. It then
    // crosses the head, which reaches out to 21.5 and in to 6, with its tip at 414 degrees.
    for (double a = kStart; a <= kEnd; a += 4.0)
        band << OnCircle(centre, kOuter, a);
    // The head: wider than the band, its point further along the turn.
    band << OnCircle(centre, kOuter + 4.5, kEnd) << OnCircle(centre, kMiddle, kEnd + 34.0)
         << OnCircle(centre, kInner - 4.5, kEnd);
    // Coming back along the inner edge closes the band as a single polygon.
    for (double a = kEnd; a >= kStart; a -= 4.0)
        band << OnCircle(centre, kInner, a);
    QPainterPath arrow;
    arrow.addPolygon(band);
    arrow.closeSubpath();
    Paint(painter, arrow, kJade);

    QPainterPath glint;
    // Follows the outer edge 2 units in, from 112 to 200 degrees.
    glint.moveTo(OnCircle(centre, kOuter - 2.0, 112.0));
    for (double a = 116.0; a <= 200.0; a += 4.0)
        glint.lineTo(OnCircle(centre, kOuter - 2.0, a));
    Glint(painter, glint);
}

void DrawReload(QPainter& painter)
{
    QPainterPath back;
    // The folder's back, with a tab on its upper left, is painted first so the sheet and the front
    // cover it.
    back.moveTo(5.0, 13.0);
    back.lineTo(16.0, 13.0);
    back.lineTo(19.5, 17.0);
    back.lineTo(40.0, 17.0);
    back.lineTo(40.0, 40.0);
    back.lineTo(5.0, 40.0);
    back.closeSubpath();
    Paint(painter, back, kWood);

    // The saved sheet, lifted half out, with a hexagram sketched on it.
    QTransform tilt;
    // The sheet turns 8 degrees about (24, 20), and its lower part is hidden by the front painted
    // after it.
    tilt.translate(24.0, 20.0);
    tilt.rotate(8.0);
    QPainterPath sheet;
    sheet.addRect(QRectF(-11.0, -15.0, 22.0, 28.0));
    Paint(painter, tilt.map(sheet), kParchment);
    painter.setPen(InkPen(1.8));
    for (int line = 0; line < 4; ++line) {
        const double y = -10.0 + 4.2 * line;
        if (line % 2 == 0) {
            painter.drawLine(tilt.map(QLineF(-6.5, y, 6.5, y)));
        } else {
            painter.drawLine(tilt.map(QLineF(-6.5, y, -1.5, y)));
            painter.drawLine(tilt.map(QLineF(1.5, y, 6.5, y)));
        }
    }

    QPainterPath front;
    front.moveTo(9.0, 23.0);
    // The top edge, 9 to 45, is wider than the bottom edge, 5 to 40, so the front leans open.
    front.lineTo(45.0, 23.0);
    front.lineTo(40.0, 40.0);
    front.lineTo(5.0, 40.0);
    front.closeSubpath();
    Paint(painter, front, kBronze);
    QPainterPath glint;
    glint.moveTo(11.0, 25.5);
    glint.lineTo(41.5, 25.5);
    Glint(painter, glint);
}

void DrawSave(QPainter& painter)
{
    QPainterPath body;
    // The top right corner is cut off at 45 degrees, and the other three are rounded with quadTo.
    body.moveTo(9.0, 6.0);
    body.lineTo(36.0, 6.0);
    body.lineTo(42.0, 12.0);
    body.lineTo(42.0, 39.0);
    body.quadTo(42.0, 42.0, 39.0, 42.0);
    body.lineTo(9.0, 42.0);
    body.quadTo(6.0, 42.0, 6.0, 39.0);
    body.lineTo(6.0, 9.0);
    body.quadTo(6.0, 6.0, 9.0, 6.0);
    body.closeSubpath();
    Paint(painter, body, kSky);

    QPainterPath shutter;
    shutter.addRect(QRectF(14.0, 6.0, 20.0, 12.0));
    Paint(painter, shutter, kSteel);
    QPainterPath slot;
    // Filled with ink and outlined, on top of the steel shutter.
    slot.addRect(QRectF(26.5, 9.0, 4.0, 6.5));
    painter.setPen(InkPen(1.0));
    painter.setBrush(kInk);
    painter.drawPath(slot);

    QPainterPath label;
    // Reaches down to 42, the body's bottom edge.
    label.addRect(QRectF(11.5, 24.0, 25.0, 18.0));
    Paint(painter, label, kParchment);
    painter.setPen(InkPen(1.6));
    painter.drawLine(QLineF(15.5, 29.5, 32.5, 29.5));
    painter.drawLine(QLineF(15.5, 34.5, 28.0, 34.5));

    QPainterPath glint;
    glint.moveTo(8.8, 38.0);
    glint.lineTo(8.8, 10.0);
    Glint(painter, glint);
}

} // namespace quenlark::artwork::toolbar
