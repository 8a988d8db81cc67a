#pragma once

#include "platform/display.h"
#include "platform/geometry.h"
#include "platform/window_procedure.h"
#include "platform/window_types.h"
#include "ui/background_tiler.h"

namespace quenlark::platform {
class DeviceContext;
}

namespace quenlark::ui {

class cSuperClass;
class iSuperClass;

// What every window of the program shares in looks and manners: the tinted
// background, fading in and out, the size grip of the resizable windows, the
// image answered to WM_PRINTCLIENT, the margins of text boxes and the work
// area windows stay inside. The program's shell provides it; a window is
// handed one when it is made, so windows below the shell need not know it.
class WindowLook : public BackgroundTiler {
public:
    // Shows `window` owned by `owner` (or none) and focuses `focus` (or
    // nothing), faded in over about `durationMs` when fading is on.
    virtual void ShowFaded(platform::WindowHandle window, platform::WindowHandle owner, platform::WindowHandle focus,
                           int durationMs) = 0;
    // Hides `window`, blended out over `durationMs` when fading is on.
    virtual void HideFaded(platform::WindowHandle window, int durationMs) = 0;

    // Retints the shared background to the current button face.
    virtual void TintBackground() = 0;

    // The grip in the bottom-right corner of the client area, drawn while the
    // window paints; `square` receives where, and the window keeps it for the
    // hit test and for repainting after a resize.
    virtual void DrawSizeGrip(platform::WindowHandle window, platform::Rect& square) = 0;
    virtual void HitTestSizeGrip(platform::WindowHandle window, const platform::Rect& square, platform::LParam lParam,
                                 platform::LResult& result) = 0;
    virtual void InvalidateSizeGrip(platform::WindowHandle window, const platform::Rect& square) = 0;

    // The client area as it shows now, copied into `dc` at (0, 0).
    virtual void CopyClientImage(platform::WindowHandle window, platform::DeviceContext& dc) = 0;

    // Inner margins of a text box, the same in every window.
    virtual void SetTextMargins(platform::WindowHandle textBox) = 0;

    // The desktop work area measured at start, and moving a window back inside it.
    virtual const platform::WorkArea& WorkArea() const = 0;
    virtual void ClampToWorkArea(platform::WindowHandle window) = 0;

    // What every window does on a system colour change (retint, then tile
    // again) and on WM_PRINTCLIENT (its image into the context passed). True
    // when `uMsg` was one of the two.
    bool AnswerSharedMessage(platform::WindowHandle window, platform::MessageId uMsg, platform::WParam wParam);

    // A resizable window with a size grip hooks these messages (all of them
    // through HookResizableWindow) and answers them alike, after its own
    // processing: the old grip painted over after a resize; the background
    // tiled and the grip drawn (`grip` receives where) on paint; `limits` as its
    // size limits; the grip's hit test; and the shared messages above. True
    // when `uMsg` was one of these.
    static constexpr platform::MessageId kResizableMessages[] = {
        platform::WM_NCHITTEST,     platform::WM_PAINT,       platform::WM_SIZE,          platform::WM_PAINTREQUEST,
        platform::WM_GETMINMAXINFO, platform::WM_PRINTCLIENT, platform::WM_SYSCOLORCHANGE};
    static void HookResizableWindow(cSuperClass& hook, platform::WindowHandle window, iSuperClass& owner);
    // The size limits of a resizable window that may grow to the whole work
    // area, maximized at the screen's top-left corner, and shrink to
    // `minimumTrackSize` pixels.
    static platform::MinMaxInfo WorkAreaSizeLimits(const platform::WorkArea& area, platform::Point32 minimumTrackSize);
    bool AnswerResizableMessage(platform::WindowHandle window, platform::Rect& grip, const platform::MinMaxInfo& limits,
                                platform::MessageId uMsg, platform::WParam wParam, platform::LParam lParam,
                                platform::LResult& lReturn);

    // A fixed window without a size grip hooks these three and answers them
    // here: the background tiled after each paint, the shared handling of the
    // other two.
    static constexpr platform::MessageId kFixedWindowMessages[] = {platform::WM_PAINT, platform::WM_SYSCOLORCHANGE,
                                                                   platform::WM_PRINTCLIENT};
    void AnswerFixedWindowMessage(platform::WindowHandle window, platform::MessageId uMsg, platform::WParam wParam);
};

} // namespace quenlark::ui
