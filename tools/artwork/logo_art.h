#pragma once

#include <QColor>
#include <QImage>

namespace quenlark::artwork {

constexpr int kLogoWidth = 173;
constexpr int kLogoHeight = 46;

// The colour of the figure area behind the logo's row y: the figure is a
// vertical gradient from (255, 255, 64) to (255, 255, 208) over its 128-pixel
// inner height, and the logo sits 4 pixels below its top.
QColor FigureColourBehindLogo(double y);

// The program's name in brown italic script with a soft golden glow. Only the
// glow's fringe needs care: white is drawn see-through, so the glow fades
// into the figure's own colour and stops there, leaving pure white around it.
QImage MakeLogo(int scale = 1);

} // namespace quenlark::artwork
