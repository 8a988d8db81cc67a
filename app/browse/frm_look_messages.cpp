// The browse window's layout at every resize, and the messages it hooks,
// each handled after the window's own processing.
#include "app/browse/frm_look.h"

#include "app/browse/look_geometry.h"
#include "app/browse/look_list_view.h"
#include "platform/window_services.h"
#include "store/windows/dialog_controls.h"
#include "ui/window_look.h"

namespace quenlark {

void frmLook::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void frmLook::Layout()
{
    const TwipRect list = LookListPlace(ClientWidthTwips(this), ClientHeightTwips(this));
    PlaceTwips(lv_, list.left, list.top, list.width, list.height);
    // Arranged again at once, from the top, rather than after the list's own delay.
    if (lv_->isVisible())
        lv_->doItemsLayout();
}

platform::MinMaxInfo frmLook::SizeLimits()
{
    // Measured now: a window that has not been shown yet has no frame, and the
    // frame cancels out of the limits the client area ends up with.
    const platform::Rect outer = platform::GetWindowRect(this);
    return LookSizeLimits(platform::PixelsToTwips(outer.Width() - width()),
                          platform::PixelsToTwips(outer.Height() - height()), look_.WorkArea());
}

void frmLook::After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
                    platform::WParam wParam, platform::LParam lParam)
{
    const platform::MinMaxInfo limits = uMsg == platform::WM_GETMINMAXINFO ? SizeLimits() : platform::MinMaxInfo{};
    look_.AnswerResizableMessage(hWnd, grip_, limits, uMsg, wParam, lParam, lReturn);
}

} // namespace quenlark
