// The help window's layout at every resize, and the messages it hooks, each
// handled after the window's own processing.
#include "app/help/frm_help.h"

#include "app/help/help_layout.h"
#include "ui/button/button.h"
#include "ui/container.h"
#include "ui/window_look.h"

#include <QPlainTextEdit>

#include <algorithm>

namespace quenlark {

namespace {

// A window squeezed below its limits (before they apply) asks for negative sizes.
void Place(QWidget* control, const TwipRect& twips)
{
    const platform::Rect r = ToPixelRect(twips);
    control->setGeometry(r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()));
}

} // namespace

void frmHelp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void frmHelp::Layout()
{
    const HelpLayout layout = ComputeHelpLayout(platform::PixelsToTwips(width()), platform::PixelsToTwips(height()));
    Place(conHelp_, layout.container);
    for (std::size_t i = 0; i < cmdHelp_.size(); ++i)
        Place(cmdHelp_[i], layout.buttons[i]);
    Place(txtHelp_, layout.text);
}

void frmHelp::After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
                    platform::WParam wParam, platform::LParam lParam)
{
    look_.AnswerResizableMessage(hWnd, grip_, limits_, uMsg, wParam, lParam, lReturn);
}

} // namespace quenlark
