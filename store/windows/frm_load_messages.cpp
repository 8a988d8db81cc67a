// The saved-readings window's layout at every resize, and the messages it
// hooks, each handled after the window's own processing.
#include "store/windows/frm_load.h"

#include "platform/device_context.h"
#include "store/windows/dialog_controls.h"
#include "store/windows/saved_readings_view.h"
#include "ui/button/button.h"
#include "ui/window_look.h"

namespace quenlark {

namespace {
constexpr int kGap = 150;
}

void frmLoad::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void frmLoad::Layout()
{
    // The buttons keep their size: Delete and Edit at the left, Select and
    // Cancel at the right, the list over the rest.
    const int width = kDialogButtonWidth;
    const int height = kDialogButtonHeight;
    const int clientWidth = ClientWidthTwips(this);
    const int top = ClientHeightTwips(this) - height - kGap;
    PlaceTwips(cmdDelete_, kGap, top, width, height);
    PlaceTwips(cmdEdit_, kGap + width + kGap, top, width, height);
    const int cancelLeft = clientWidth - kGap - width;
    PlaceTwips(cmdCancel_, cancelLeft, top, width, height);
    PlaceTwips(cmdSelect_, cancelLeft - kGap - width, top, width, height);
    PlaceTwips(lv_, kGap, kGap, clientWidth - 2 * kGap, top - 2 * kGap);
}

void frmLoad::After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
                    platform::WParam wParam, platform::LParam lParam)
{
    look_.AnswerSizableMessage(hWnd, grip_, limits_, uMsg, wParam, lParam, lReturn);
}

} // namespace quenlark
