#pragma once

#include "platform/display.h"

class QWidget;

namespace quenlark {

// Moves `window`, frame included, back inside the work area, and once more
// when the window system has put its frame around it: before a window is
// first shown its frame is not known, and a window kept inside without it
// would end its title bar's height beyond the bottom of the work area.
void KeepInsideWorkArea(QWidget* window, const platform::WorkArea& workArea);

} // namespace quenlark
