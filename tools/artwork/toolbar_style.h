#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <functional>

namespace quenlark::artwork {

// The toolbar pictures are one family: a 2-pixel ink outline around every
// shape, fills shaded from light at the top left to a deeper tone, and one
// small palette. The toolbar shows a disabled button by painting only the
// picture's dark pixels (channel sum at most 384) in grey, so every fill here
// stays lighter than that and the ink lines alone carry the disabled look.
namespace toolbar {

constexpr int kIconSize = 48;

struct Tone {
    QColor light;
    QColor deep;
};

inline const QColor kInk(46, 36, 32);
inline const Tone kBronze{QColor(250, 220, 140), QColor(214, 156, 70)};
inline const Tone kJade{QColor(190, 230, 196), QColor(112, 178, 136)};
inline const Tone kSky{QColor(200, 222, 246), QColor(118, 158, 212)};
inline const Tone kVermilion{QColor(250, 176, 146), QColor(222, 102, 72)};
inline const Tone kParchment{QColor(255, 252, 240), QColor(234, 220, 184)};
inline const Tone kSteel{QColor(236, 238, 242), QColor(168, 174, 188)};
inline const Tone kWood{QColor(232, 190, 140), QColor(184, 124, 76)};

// A gradient across the shape's bounds, lit from the top left.
QBrush Shade(const QPainterPath& shape, const Tone& tone);

QPen InkPen(double width = 2.0);

// Fills the shape with its tone and outlines it in ink.
void Paint(QPainter& painter, const QPainterPath& shape, const Tone& tone, double outline = 2.0);

// A thin light line just inside the upper left edge, the glint that makes a
// flat fill read as a solid.
void Glint(QPainter& painter, const QPainterPath& path, double width = 1.5);

// Renders a picture drawn in 48-unit coordinates four times larger and
// shrinks it to `scale` pixels a unit (1 or 2), giving even antialiasing on
// pure white.
QImage Render(const std::function<void(QPainter&)>& draw, int scale = 1);

} // namespace toolbar
} // namespace quenlark::artwork
