/*
 * Builds WindowLook's non-virtual message answers on its virtual tinting, tiling, grip and image
 * operations. HookResizableWindow registers every resizable-window message for the After stage,
 * and the owner then passes each message to AnswerResizableMessage. That method handles size,
 * paint, size limits and hit testing, and sends the rest to AnswerSharedMessage. Fixed windows
 * answer through AnswerFixedWindowMessage instead.
 */
#include "ui/window_look.h"

#include "platform/device_context.h"
#include "ui/super_class.h"

namespace quenlark::ui {

bool WindowLook::AnswerSharedMessage(platform::WindowHandle window, platform::MessageId uMsg, platform::WParam wParam)
{
    switch (uMsg) {
    case platform::WM_SYSCOLORCHANGE:
        // Retinting comes before tiling so that the new tiles carry the new button face colour.
        TintBackground();
        TileBackground(window);
        return true;
    case platform::WM_PRINTCLIENT:
        // True is returned even when wParam yields no context, so the message still counts as
        // answered.
        if (platform::DeviceContext* dc = platform::DeviceContextFromWParam(wParam))
            CopyClientImage(window, *dc);
        return true;
    default: return false;
    }
}

void WindowLook::HookResizableWindow(cSuperClass& hook, platform::WindowHandle window, iSuperClass& owner)
{
    for (const platform::MessageId message : kResizableMessages)
        hook.AddMsg(message, false);
    // Added with before = false, so the owner sees each message after the window's own processing.
    hook.Subclass(window, owner);
}

platform::MinMaxInfo WindowLook::WorkAreaSizeLimits(const platform::WorkArea& area, platform::Point32 minimumTrackSize)
{
    platform::MinMaxInfo limits{};
    // The maximized size and the largest track size both equal the work area; for a 1920 by 1040
    // area the window maximizes to 1920 by 1040 at (0, 0).
    limits.maxSize = platform::Point32{area.width, area.height};
    limits.maxPosition = platform::Point32{0, 0};
    limits.minTrackSize = minimumTrackSize;
    limits.maxTrackSize = platform::Point32{area.width, area.height};
    return limits;
}

bool WindowLook::AnswerResizableMessage(platform::WindowHandle window, platform::Rect& grip,
                                        const platform::MinMaxInfo& limits, platform::MessageId uMsg,
                                        platform::WParam wParam, platform::LParam lParam, platform::LResult& lReturn)
{
    switch (uMsg) {
    case platform::WM_SIZE: InvalidateSizeGrip(window, grip); return true;
    case platform::WM_PAINT:
    case platform::WM_PAINTREQUEST:
        TileBackground(window);
        DrawSizeGrip(window, grip);
        return true;
    case platform::WM_GETMINMAXINFO:
        // lParam carries the address of the limits structure to fill, and a zero lParam is
        // skipped.
        if (lParam != 0)
            *reinterpret_cast<platform::MinMaxInfo*>(lParam) = limits;
        return true;
    case platform::WM_NCHITTEST: HitTestSizeGrip(window, grip, lParam, lReturn); return true;
    // WM_PRINTCLIENT and WM_SYSCOLORCHANGE reach the shared handling here.
    default: return AnswerSharedMessage(window, uMsg, wParam);
    }
}

void WindowLook::AnswerFixedWindowMessage(platform::WindowHandle window, platform::MessageId uMsg,
                                          platform::WParam wParam)
{
    // A fixed window has no grip, so painting only tiles the background.
    if (uMsg == platform::WM_PAINT)
        TileBackground(window);
    else
        AnswerSharedMessage(window, uMsg, wParam);
}

} // namespace quenlark::ui
