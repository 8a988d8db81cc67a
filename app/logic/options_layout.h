#pragma once

#include "app/logic/main_layout.h"

#include <array>

namespace quenlark {

// Where the controls of the options window go, in twips: frames in the client
// area, everything else inside its frame.
struct OptionsLayout {
    std::array<TwipRect, 3> methods; // optMethod, in fraLine
    std::array<TwipRect, 3> checks;  // chkBlank, chkFade, chkToolTips, in fraMisc
    TwipRect lineFrame;              // fraLine
    TwipRect miscFrame;              // fraMisc
    TwipRect fontFrame;              // fraFont
    TwipRect fontButton;             // cmdFont, in fraFont
    TwipRect preview;                // txtFont, in fraFont
    TwipRect ok;                     // cmdOK
    TwipRect cancel;                 // cmdCancel
    int clientWidth = 0;
    int clientHeight = 0;
};

// `choiceWidth` and `choiceHeight` are what the widest option button or check
// box needs in the installed fonts, in twips. Each check box stands level with
// an option button, and the font frame spans both frames above it. The frames
// keep their designed width and the choices their designed height unless the
// captions need more, so no caption is cut off.
OptionsLayout ComputeOptionsLayout(int choiceWidth, int choiceHeight);

} // namespace quenlark
