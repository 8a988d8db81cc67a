#pragma once

#include "app/logic/main_controls.h"
#include "platform/geometry.h"

#include <array>

namespace quenlark {

// A control's place in twips, relative to its container.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    friend constexpr bool operator==(const TwipRect&, const TwipRect&) = default;
};

// Edges are converted, not sizes, so controls that meet in twips still meet in
// pixels.
platform::Rect ToPixelRect(const TwipRect& twips);

// Where every control of the main window goes. Toolbar, question box, figure
// and text panel are placed in the client area; the text panel's controls in
// the panel.
struct MainLayout {
    TwipRect toolbar;                                         // picTlb
    std::array<TwipRect, kToolbarButtonCount> toolbarButtons; // cmdTlb, inside the strip
    TwipRect question;                                        // txtQuestion
    TwipRect figure;                                          // picHex
    TwipRect textPanel;                                       // conText
    std::array<TwipRect, 4> textButtons;                      // cmdText
    std::array<TwipRect, 2> hexButtons;                       // cmdHex
    std::array<TwipRect, 7> lineButtons;                      // cmdLines
    TwipRect picture;                                         // picZen
    TwipRect answer;                                          // txtAnswer at its full height
    int answerFullHeight = 0;
    int answerShortHeight = 0; // leaves the row of line buttons uncovered
    int clientWidth = 0;
    int clientHeight = 0;
};

// `frameHalfWidth` is half of (outer width - client width) in twips, as the
// window measures it before it is first moved; the gaps between the rows
// follow it.
MainLayout ComputeMainLayout(int frameHalfWidth);

} // namespace quenlark
