#pragma once

#include "app/logic/main_layout.h"

#include <QWidget>

namespace quenlark {

// Puts a control where the main window's layout, computed in twips, has it.
inline void PlaceInTwips(QWidget* control, const TwipRect& twips)
{
    const platform::Rect r = ToPixelRect(twips);
    control->setGeometry(r.left, r.top, r.Width(), r.Height());
}

} // namespace quenlark
