#pragma once

#include <QImage>

namespace quenlark::artwork {

// One sheet showing every picture by name: the toolbar pictures also in each
// state of their button, the line pictures enlarged and in the figure with
// the logo, the background and the list tile tiled 3 x 3 so seams would show,
// the picture panel and the program icon at every size.
QImage MakeContactSheet();

} // namespace quenlark::artwork
