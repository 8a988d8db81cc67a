/*
 * Turns the help window's client size into twip rectangles for its panel, buttons and text box,
 * and works out the window's size limits from the main window and the work area. Only the panel
 * and the text box follow the client size; the buttons keep fixed places.
 */
#include "app/help/help_layout.h"

namespace quenlark {

namespace {

constexpr int kGap = 150;
constexpr int kButtonTop = 90;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 315;
constexpr std::array<int, 6> kButtonLefts{90, 1335, 2580, 3810, 5055, 6300};
constexpr int kTextGap = 75;
constexpr int kTextSideMargins = 180;
constexpr int kTextBottomMargin = 90;

} // namespace

HelpLayout ComputeHelpLayout(int clientWidth, int clientHeight)
{
    HelpLayout layout;
    layout.container = TwipRect{kGap, kGap, clientWidth - 2 * kGap, clientHeight - 2 * kGap};
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
        layout.buttons[i] = TwipRect{kButtonLefts[i], kButtonTop, kButtonWidth, kButtonHeight};
    // The text box lines up with the first button's left edge and starts 75 twips below the
    // buttons' bottom (90 + 315 = 405, so 480). Its height drops that top too, so a small client
    // gives a negative height.
    const int buttonsBottom = layout.buttons[0].Bottom();
    layout.text = TwipRect{layout.buttons[0].left, buttonsBottom + kTextGap, layout.container.width - kTextSideMargins,
                           layout.container.height - kTextBottomMargin - buttonsBottom - kTextGap};
    return layout;
}

platform::MinMaxInfo HelpSizeLimits(int mainOuterWidth, int mainOuterHeight, const platform::WorkArea& workArea)
{
    platform::MinMaxInfo limits{};
    limits.maxSize = platform::Point32{workArea.width, workArea.height};
    // Integer division turns the main window's twips into pixels and drops any remainder.
    limits.minTrackSize = platform::Point32{mainOuterWidth / platform::kTwipsPerPixel,
                                            mainOuterHeight / platform::kTwipsPerPixel};
    limits.maxTrackSize = platform::Point32{workArea.width, workArea.height};
    return limits;
}

} // namespace quenlark
