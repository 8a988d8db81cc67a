#pragma once

#include "app/logic/main_layout.h"
#include "platform/window_types.h"
#include "platform/work_area.h"

#include <array>

namespace quenlark {

// The help window's outer size as designed, in twips.
inline constexpr int kHelpDesignWidth = 7995;
inline constexpr int kHelpDesignHeight = 9210;

// Where the help window's controls go, in twips: the framed panel in the
// client area, the buttons and the text box inside the panel.
struct HelpLayout {
    TwipRect container;              // conHelp
    std::array<TwipRect, 6> buttons; // cmdHelp, where they always stay
    TwipRect text;                   // txtHelp
};

// The panel fills the client area but for the gaps; the text box fills the
// panel under the buttons.
HelpLayout ComputeHelpLayout(int clientWidth, int clientHeight);

// The window is never smaller than the main window (its outer size in twips)
// nor larger than the work area; maximized, it covers the work area.
platform::MinMaxInfo HelpSizeLimits(int mainOuterWidth, int mainOuterHeight, const platform::WorkArea& workArea);

} // namespace quenlark
