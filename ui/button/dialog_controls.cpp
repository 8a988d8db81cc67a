/*
 * Builds the standard dialog button, and places and measures widgets in twips. MakeDialogButton
 * sets every look property between DisableRefresh and Refresh, then sizes the button from the twip
 * constants. PlaceTwips and the two client-size functions convert between twips and pixels where
 * they meet the widget.
 */
#include "ui/button/dialog_controls.h"

#include "platform/geometry.h"
#include "ui/button/button.h"
#include "ui/button/button_type.h"

#include <algorithm>

namespace quenlark::ui {

namespace {
constexpr OleColor kDialogGrey = platform::Rgb(0xD4, 0xD0, 0xC8);
using platform::kBlack;
} // namespace

cButton* MakeDialogButton(QWidget* parent, const QString& caption)
{
    auto* button = new cButton(parent);
    // The setters below run with refresh off, so the Refresh call afterwards draws the button once
    // with all of them in place.
    button->DisableRefresh();
    button->SetButtonType(button::kGradientType);
    button->SetBackcolor(kDialogGrey);
    button->SetBackOver(kDialogGrey);
    button->SetForeColor(kBlack);
    button->SetForeOver(kBlack);
    button->SetMousePointer(button::kPointerArrow);
    button::ButtonFont font;
    font.name = "Tahoma";
    font.size = 9;
    button->SetFont(font);
    button->SetCaption(caption);
    button->Refresh();
    button->resize(platform::TwipsToPixels(kDialogButtonWidth), platform::TwipsToPixels(kDialogButtonHeight));
    return button;
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height)
{
    // Width and height are clamped before conversion, so a width of -150 becomes 0 pixels; left
    // and top may still be negative.
    control->setGeometry(platform::TwipsToPixels(left), platform::TwipsToPixels(top),
                         platform::TwipsToPixels(std::max(0, width)), platform::TwipsToPixels(std::max(0, height)));
}

int ClientWidthTwips(const QWidget* window) { return platform::PixelsToTwips(window->width()); }
int ClientHeightTwips(const QWidget* window) { return platform::PixelsToTwips(window->height()); }

} // namespace quenlark::ui
