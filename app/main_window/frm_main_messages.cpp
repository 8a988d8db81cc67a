// The five window messages the main window hooks, each after the window's
// own handling of it.
#include "app/main_window/frm_main.h"

#include "app/effects/background_picture.h"
#include "app/effects/client_image.h"
#include "app/logic/display_checks.h"
#include "app/logic/main_hit_test.h"
#include "platform/device_context.h"
#include "platform/message_box.h"

namespace quenlark {

void frmMain::After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
                    platform::WParam wParam, platform::LParam lParam)
{
    switch (uMsg) {
    case platform::WM_NCHITTEST: lReturn = MainWindowHitTest(lReturn); break;
    case platform::WM_PAINT: context_.background.TileBackground(hWnd); break;
    case platform::WM_SYSCOLORCHANGE:
        SetAnswerColor();
        context_.background.TintBackground();
        context_.background.TileBackground(hWnd);
        break;
    case platform::WM_PRINTCLIENT:
        if (platform::DeviceContext* dc = platform::DeviceContextFromWParam(wParam))
            CopyClientImage(hWnd, *dc);
        break;
    case platform::WM_DISPLAYCHANGE: WarnOfDisplayChange(static_cast<int>(wParam), platform::HiWord(lParam)); break;
    default: break;
    }
}

void frmMain::WarnOfDisplayChange(int bitsPerPixel, int height)
{
    // The program runs on either way; it only says it is unhappy.
    for (const std::string& warning : DisplayChangeWarnings(bitsPerPixel, height))
        platform::ShowMessageBox(this, warning, "Quenlark", platform::MessageButtons::Ok,
                                 platform::MessageIcon::Warning);
}

} // namespace quenlark
