#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QTransform>

namespace quenlark::artwork {

// Writing with a square-cut pen: a flat nib held at a fixed angle and pulled
// along each stroke leaves thick downstrokes and hairline cross strokes, the
// look of an italic hand.
struct BroadNib {
    double width = 1.0;     // length of the nib's edge, in the units of the strokes
    double thickness = 0.1; // so strokes along the nib's edge keep a hairline
    double angleDegrees = 40.0;
};

// Fills `mask` (Format_Grayscale8, black ground) in white with the nib swept
// along every stroke. Strokes are in letter units and are mapped to the
// mask's pixels by `toPixels`; the nib is mapped the same way.
void WriteStrokes(QImage& mask, const QList<QPainterPath>& strokes, const BroadNib& nib, const QTransform& toPixels);

} // namespace quenlark::artwork
