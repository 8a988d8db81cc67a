#include "ui/window_look.h"

#include "platform/device_context.h"

namespace quenlark::ui {

bool WindowLook::AnswerSharedMessage(platform::WindowHandle window, platform::MessageId uMsg, platform::WParam wParam)
{
    switch (uMsg) {
    case platform::WM_SYSCOLORCHANGE:
        TintBackground();
        TileBackground(window);
        return true;
    case platform::WM_PRINTCLIENT:
        if (platform::DeviceContext* dc = platform::DeviceContextFromWParam(wParam))
            CopyClientImage(window, *dc);
        return true;
    default:
        return false;
    }
}

void WindowLook::AnswerFixedWindowMessage(platform::WindowHandle window, platform::MessageId uMsg,
                                          platform::WParam wParam)
{
    if (uMsg == platform::WM_PAINT)
        TileBackground(window);
    else
        AnswerSharedMessage(window, uMsg, wParam);
}

} // namespace quenlark::ui
