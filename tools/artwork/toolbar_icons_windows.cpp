/*
 * Draws the toolbar pictures with QPainter in 48-unit design coordinates; each public function has
 * the void(QPainter&) shape that Render in toolbar_style takes. Shapes are filled and outlined
 * through the shared Paint, InkPen and Glint helpers. Each function lays its shapes back to front,
 * so whatever is drawn later covers what came before. A shape that must be turned is built upright
 * around the origin and then moved into place by a QTransform.
 */
#include "toolbar_icons.h"

#include "toolbar_style.h"

#include <QPolygonF>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>

namespace quenlark::artwork::toolbar {

namespace {

// Returned as a path rather than drawn, so callers can pass it through QTransform::map before
// handing it to Paint; the same radius is used in both directions.
QPainterPath RoundedRect(QRectF rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Six bars, bottom line first in `pattern` ('7' whole, '8' broken), fitted
// between left and right with the top bar at `top`.
void Hexagram(QPainter& painter, const QTransform& place, double left, double right, double top, double pitch,
              const char* pattern, double thickness)
{
    // Flat caps end each bar exactly at its endpoints, where round caps would overhang by half the
    // thickness.
    QPen pen(kInk, thickness);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The break is 22% of the width: from -5.5 to 5.5 it is 2.42 wide, leaving halves from -5.5 to
    // -1.21 and from 1.21 to 5.5.
    const double gap = (right - left) * 0.22;
    const double middle = (left + right) / 2.0;
    for (int row = 0; row < 6; ++row) {
        const double y = top + pitch * row;
        // Row 0 is the top bar and reads the last character, so "787878" draws broken, whole,
        // broken, whole, broken, whole from the top down. Any character other than '7' gives a
        // broken bar.
        const char digit = pattern[5 - row];
        if (digit == '7') {
            painter.drawLine(place.map(QLineF(left, y, right, y)));
        } else {
            painter.drawLine(place.map(QLineF(left, y, middle - gap / 2.0, y)));
            painter.drawLine(place.map(QLineF(middle + gap / 2.0, y, right, y)));
        }
    }
}

} // namespace

void DrawSearch(QPainter& painter)
{
    Paint(painter, RoundedRect(QRectF(5.0, 4.0, 25.0, 33.0), 2.0), kParchment);
    painter.setPen(InkPen(1.6));
    // Five text lines at y 10 to 30, 5 apart, with uneven right ends.
    constexpr std::array<double, 5> kLineEnds = {25.5, 22.0, 25.5, 18.0, 24.0};
    for (std::size_t i = 0; i < kLineEnds.size(); ++i) {
        const double y = 10.0 + 5.0 * static_cast<double>(i);
        painter.drawLine(QLineF(9.5, y, kLineEnds[i], y));
    }

    const QPointF lens(27.5, 24.5);
    // The handle first, so the rim covers its end.
    QTransform handlePlace;
    handlePlace.translate(lens.x(), lens.y());
    // After the move to the lens centre and a 45-degree turn, the rectangle's x range of 11 to 24
    // runs diagonally outward from the lens, starting at the rim's outer radius of 11.
    handlePlace.rotate(45.0);
    Paint(painter, handlePlace.map(RoundedRect(QRectF(11.0, -3.2, 13.0, 6.4), 2.5)), kWood);

    QPainterPath glass;
    glass.addEllipse(lens, 8.0, 8.0);
    // The glass is a translucent light blue with no outline, so the card's lines show through it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 224, 248, 150));
    painter.drawPath(glass);
    QPainterPath rim;
    rim.addEllipse(lens, 11.0, 11.0);
    rim.addEllipse(lens, 8.0, 8.0);
    // Odd-even filling leaves the inner circle empty, making the rim a ring 3 units wide whose
    // inner edge meets the glass.
    rim.setFillRule(Qt::OddEvenFill);
    Paint(painter, rim, kBronze, 1.8);

    QPainterPath glint;
    // Qt measures arc angles counterclockwise from three o'clock, so 100 to 170 degrees places the
    // glint in the upper left, on a radius of 5.5 inside the 8-unit glass.
    glint.arcMoveTo(QRectF(lens.x() - 5.5, lens.y() - 5.5, 11.0, 11.0), 100.0);
    glint.arcTo(QRectF(lens.x() - 5.5, lens.y() - 5.5, 11.0, 11.0), 100.0, 70.0);
    Glint(painter, glint, 2.0);
}

void DrawBrowse(QPainter& painter)
{
    // Cards fanned about a point well below them, so they part cleanly.
    const QRectF card(-9.5, -50.0, 19.0, 29.0);
    // Around this pivot the card spans x 14.5 to 33.5 and y 8 to 37. Its centre lies 35.5 above
    // the pivot, so a 13-degree turn shifts it about 8 units sideways.
    const QPointF pivot(24.0, 58.0);
    struct Fanned {
        double turn;
        const Tone* tone;
    };
    // The two turned cards are painted first, so the upright front card covers them.
    for (const Fanned& fanned : {Fanned{-13.0, &kJade}, Fanned{13.0, &kSky}}) {
        QTransform place;
        place.translate(pivot.x(), pivot.y());
        place.rotate(fanned.turn);
        Paint(painter, place.map(RoundedRect(card, 2.5)), *fanned.tone);
    }
    QTransform front;
    front.translate(pivot.x(), pivot.y());
    Paint(painter, front.map(RoundedRect(card, 2.5)), kParchment);
    // After Completion: each line in its proper place.
    Hexagram(painter, front, -5.5, 5.5, -45.5, 4.0, "787878", 2.3);
}

void DrawOptions(QPainter& painter)
{
    const QPointF centre(24.0, 24.0);
    constexpr int kTeeth = 8;
    // Eight teeth spaced 45 degrees apart, with tips at radius 20 and roots at 15.5.
    constexpr double kTip = 20.0;
    constexpr double kRoot = 15.5;
    QPolygonF outline;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const double base = 360.0 / kTeeth * tooth;
        // Root, flank up, flat tip, flank down: angles in degrees per tooth.
        for (const auto& [offset, radius] : {std::pair{-22.5, kRoot}, std::pair{-11.0, kRoot}, std::pair{-7.0, kTip},
                                             std::pair{7.0, kTip}, std::pair{11.0, kRoot}}) {
            // Angles are converted to radians. Because y points down, increasing angles run
            // clockwise on screen. Eight teeth of five points each make a 40-point outline.
            const double a = (base + offset) * std::numbers::pi / 180.0;
            outline << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
        }
    }
    QPainterPath gear;
    gear.addPolygon(outline);
    gear.closeSubpath();
    gear.addEllipse(centre, 6.0, 6.0);
    // With odd-even filling, the 6-unit circle becomes a hole through the gear.
    gear.setFillRule(Qt::OddEvenFill);
    Paint(painter, gear, kSteel);

    // A thin, unfilled ring at radius 10.5, in the ink colour at alpha 150.
    painter.setPen(QPen(QColor(kInk.red(), kInk.green(), kInk.blue(), 150), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 10.5, 10.5);

    QPainterPath glint;
    glint.arcMoveTo(QRectF(centre.x() - 12.0, centre.y() - 12.0, 24.0, 24.0), 110.0);
    glint.arcTo(QRectF(centre.x() - 12.0, centre.y() - 12.0, 24.0, 24.0), 110.0, 55.0);
    Glint(painter, glint);
}

void DrawHelp(QPainter& painter)
{
    const QPointF centre(24.0, 24.0);
    QPainterPath disc;
    disc.addEllipse(centre, 18.5, 18.5);
    Paint(painter, disc, kSky);

    QPainterPath glint;
    glint.arcMoveTo(QRectF(centre.x() - 15.5, centre.y() - 15.5, 31.0, 31.0), 105.0);
    glint.arcTo(QRectF(centre.x() - 15.5, centre.y() - 15.5, 31.0, 31.0), 105.0, 60.0);
    Glint(painter, glint, 2.0);

    // The mark in a deep ink blue, dark enough to stay when the button is
    // shown disabled.
    QPen mark(QColor(34, 54, 104), 4.6);
    // The channel sum is 34 + 54 + 104 = 192, well under the 384 limit for dark pixels. Round caps
    // and joins soften the stroke's ends and its bend.
    mark.setCapStyle(Qt::RoundCap);
    mark.setJoinStyle(Qt::RoundJoin);
    painter.setPen(mark);
    painter.setBrush(Qt::NoBrush);
    QPainterPath hook;
    // Two curves run from (17.5, 18.5) over the top to (30.5, 18) and down to (24, 28). With the
    // 4.6 pen, the stroke ends near y 30.3, leaving a gap of about 1.5 above the dot, whose top is
    // at 31.8.
    hook.moveTo(17.5, 18.5);
    hook.cubicTo(17.5, 11.0, 30.5, 10.5, 30.5, 18.0);
    hook.cubicTo(30.5, 22.5, 24.0, 23.0, 24.0, 28.0);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(34, 54, 104));
    painter.drawEllipse(QPointF(24.0, 34.5), 2.7, 2.7);
}

void DrawExit(QPainter& painter)
{
    QPainterPath frame;
    frame.addRect(QRectF(7.0, 5.0, 24.0, 38.0));
    Paint(painter, frame, kSky); // the open doorway shows the sky outside

    QPainterPath door;
    // The door's hinge edge lies on the frame's left side at x 7. Its free edge at x 19 runs from
    // y 9.5 down to 46, past the frame's bottom at 43, so the door appears swung open.
    door.moveTo(7.0, 5.0);
    door.lineTo(19.0, 9.5);
    door.lineTo(19.0, 46.0);
    door.lineTo(7.0, 43.0);
    door.closeSubpath();
    Paint(painter, door, kWood);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    // The knob is an ellipse slightly taller than it is wide.
    painter.drawEllipse(QPointF(16.0, 27.5), 1.5, 1.9);

    QPainterPath arrow;
    // The shaft is 8 units tall, from y 20.5 to 28.5, and starts at x 22 inside the doorway. At x
    // 33 the head widens to span 13.5 to 35.5 and comes to a point at (45, 24.5). Because it is
    // drawn last, the arrow crosses the frame's right edge at x 31.
    arrow.moveTo(22.0, 20.5);
    arrow.lineTo(33.0, 20.5);
    arrow.lineTo(33.0, 13.5);
    arrow.lineTo(45.0, 24.5);
    arrow.lineTo(33.0, 35.5);
    arrow.lineTo(33.0, 28.5);
    arrow.lineTo(22.0, 28.5);
    arrow.closeSubpath();
    Paint(painter, arrow, kVermilion);
}

} // namespace quenlark::artwork::toolbar
