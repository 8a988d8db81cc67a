/*
 * Lays out the options window from the top down in twips: three rows of option buttons and check
 * boxes set the height of the two frames side by side, the font frame below spans both, and OK and
 * Cancel sit under it at the right, with the client size taken from the last controls.
 */
#include "app/logic/options_layout.h"

#include <algorithm>

namespace quenlark {

namespace {

constexpr int kGap = 150;
constexpr int kFirstChoiceTop = 450; // below the frame's caption
constexpr int kCheckIndent = 30;     // check boxes stand a little right of the option buttons
constexpr int kDesignFrameWidth = 1815;
constexpr int kDesignChoiceHeight = 255;
constexpr int kFontFrameHeight = 1590;
constexpr int kFontButtonWidth = 915;
constexpr int kFontButtonTop = 300;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 390;

} // namespace

OptionsLayout ComputeOptionsLayout(int choiceWidth, int choiceHeight)
{
    OptionsLayout l;
    // Room for the check box's indent and a gap on each side; for example, a choiceWidth of 1600
    // gives 1600 + 30 + 300 = 1930, which is wider than the designed 1815.
    const int frameWidth = std::max(kDesignFrameWidth, choiceWidth + kCheckIndent + 2 * kGap);
    const int height = std::max(kDesignChoiceHeight, choiceHeight);

    const int methodWidth = frameWidth - 2 * kGap;
    int top = kFirstChoiceTop;
    for (std::size_t i = 0; i < l.methods.size(); ++i) {
        l.methods[i] = {kGap, top, methodWidth, height};
        l.checks[i] = {kGap + kCheckIndent, top, methodWidth - kCheckIndent, height};
        // Each row starts a gap below the one before; at height 255 the tops are 450, 855 and
        // 1260.
        top = l.methods[i].Bottom() + kGap;
    }
    l.lineFrame = {kGap, kGap, frameWidth, l.methods[2].Bottom() + kGap};
    l.miscFrame = {l.lineFrame.Right() + kGap, l.lineFrame.top, l.lineFrame.width, l.lineFrame.height};

    l.fontFrame = {kGap, l.lineFrame.Bottom() + kGap, l.miscFrame.Right() - kGap, kFontFrameHeight};
    l.fontButton = {l.fontFrame.width - kFontButtonWidth - kGap, kFontButtonTop, kFontButtonWidth, kButtonHeight};
    l.preview = {kGap, l.fontButton.top, l.fontButton.left - 2 * kGap, l.fontFrame.height - 3 * kGap};

    l.cancel = {l.fontFrame.Right() - kButtonWidth, l.fontFrame.Bottom() + 2 * kGap, kButtonWidth, kButtonHeight};
    l.ok = {l.cancel.left - kGap - kButtonWidth, l.cancel.top, kButtonWidth, kButtonHeight};

    l.clientWidth = l.fontFrame.Right() + kGap;
    l.clientHeight = l.ok.Bottom() + kGap;
    return l;
}

} // namespace quenlark
