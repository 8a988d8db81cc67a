#pragma once

#include "platform/window_types.h"

namespace quenlark {

// The main window keeps its size: only the caption, the window menu and the
// minimize and close buttons answer as themselves; every other part of the
// frame answers as client area, so it cannot be dragged to resize.
constexpr platform::LResult MainWindowHitTest(platform::LResult defaultResult)
{
    using namespace platform;
    switch (defaultResult) {
    case HTCAPTION:
    case HTSYSMENU:
    case HTMINBUTTON:
    case HTCLOSE: return defaultResult;
    default: return HTCLIENT;
    }
}

} // namespace quenlark
