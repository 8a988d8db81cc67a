/*
 * Computes the main window's control rectangles in twips from one input, half the frame width, and
 * converts twip rectangles to pixel ones. Rows are built left to right by copying the previous
 * rectangle's size. The buttons, picture and answer box are placed relative to the text panel.
 */
#include "app/logic/main_layout.h"

namespace quenlark {

namespace {

constexpr int kToolbarHeight = 945;
constexpr TwipRect kFirstToolbarButton{30, 45, 795, 810};
constexpr int kToolbarButtonGap = 75;
constexpr int kMargin = 150;
constexpr int kQuestionWidth = 7695;
constexpr int kQuestionHeight = 315;
constexpr int kFigureHeight = 1980;
constexpr int kTextPanelHeight = 5815;
constexpr TwipRect kFirstTextButton{90, 90, 990, 315};
constexpr int kButtonGap = 30;
constexpr int kPanelInset = 105; // from the panel's right and bottom edges to the buttons
constexpr int kHexButtonWidth = 1500;
constexpr int kAnswerGap = 75;
constexpr int kPictureWidth = 7500;
constexpr int kPictureHeight = 5625;

// The next control of a row: `gap` right of `previous`, same top and size.
constexpr TwipRect RightOf(const TwipRect& previous, int gap)
{
    return TwipRect{previous.Right() + gap, previous.top, previous.width, previous.height};
}

} // namespace

platform::Rect ToPixelRect(const TwipRect& twips)
{
    using platform::TwipsToPixels;
    // Each edge is converted on its own, so two rectangles that share a twip edge also share the
    // pixel edge.
    return platform::Rect{TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.Right()),
                          TwipsToPixels(twips.Bottom())};
}

MainLayout ComputeMainLayout(int frameHalfWidth)
{
    const int b = frameHalfWidth;
    MainLayout l;
    // 7695 + 2*150 = 7995 twips, which is also the help window's design width.
    l.clientWidth = kQuestionWidth + 2 * kMargin;

    // The strip overhangs the client area by one pixel on the left, top and
    // right, so its sunken border shows only along the bottom.
    l.toolbar = TwipRect{-15, -15, l.clientWidth + 30, kToolbarHeight};
    l.toolbarButtons[0] = kFirstToolbarButton;
    for (std::size_t k = 1; k < l.toolbarButtons.size(); ++k)
        l.toolbarButtons[k] = RightOf(l.toolbarButtons[k - 1], kToolbarButtonGap);

    // Each row's top adds the frame half-width b less 30. With b = 30 the toolbar ends at 930, so
    // the question starts at 1080.
    l.question = TwipRect{kMargin, l.toolbar.Bottom() + kMargin + b - 30, kQuestionWidth, kQuestionHeight};
    l.figure = TwipRect{kMargin, l.question.Bottom() + kMargin + b - 30, kQuestionWidth, kFigureHeight};
    // The panel takes off only 15, so it sits 15 twips lower than the other rows would.
    l.textPanel = TwipRect{kMargin, l.figure.Bottom() + kMargin + b - 15, kQuestionWidth, kTextPanelHeight};

    l.textButtons[0] = kFirstTextButton;
    for (std::size_t k = 1; k < l.textButtons.size(); ++k)
        l.textButtons[k] = RightOf(l.textButtons[k - 1], kButtonGap);

    const TwipRect& first = l.textButtons[0];
    // "Final Hexagram" is right-aligned in the panel: 7695 - 105 - 1500 = 6090.
    l.hexButtons[1] = TwipRect{l.textPanel.width - kPanelInset - kHexButtonWidth, first.top, kHexButtonWidth,
                               first.height};
    // "First Hexagram" sits one gap to its left: 6090 - 30 - 1500 = 4560.
    l.hexButtons[0] = TwipRect{l.hexButtons[1].left - kButtonGap - l.hexButtons[1].width, first.top,
                               l.hexButtons[1].width, first.height};

    // The line buttons sit 105 above the panel's bottom: 5815 - 105 - 315 = 5395.
    l.lineButtons[0] = TwipRect{first.left, l.textPanel.height - kPanelInset - first.height, first.width, first.height};
    for (std::size_t k = 1; k < 6; ++k)
        l.lineButtons[k] = RightOf(l.lineButtons[k - 1], kButtonGap);
    // "All Lines" stretches so that its right edge meets that of "Final Hexagram".
    const TwipRect& sixth = l.lineButtons[5];
    // The sixth line button ends at 6180 and "Final Hexagram" ends at 7590, so "All Lines" starts
    // at 6210 and is 7590 - 6180 - 30 = 1380 wide.
    l.lineButtons[6] = TwipRect{sixth.Right() + kButtonGap, sixth.top,
                                l.hexButtons[1].Right() - sixth.Right() - kButtonGap, sixth.height};

    // The picture shares the first text button's top-left corner.
    l.picture = TwipRect{first.left, first.top, kPictureWidth, kPictureHeight};

    // The full height is 5710 - 405 - 75 = 5230, so the answer box runs down to the line buttons'
    // bottom and covers them. The short height is 4900, which ends 15 twips above the line
    // buttons.
    l.answerFullHeight = l.lineButtons[0].Bottom() - first.Bottom() - kAnswerGap;
    l.answerShortHeight = l.answerFullHeight - l.lineButtons[0].height - 15;
    l.answer = TwipRect{first.left, first.Bottom() + kAnswerGap, l.hexButtons[1].Right() - first.left,
                        l.answerFullHeight};

    // With b = 30 the panel spans 3690 to 9505, which gives a client height of 9655.
    l.clientHeight = l.textPanel.Bottom() + kMargin;
    return l;
}

} // namespace quenlark
