/*
 * Implements the window look interface by forwarding each call. Fades go to the shared
 * WindowEffects, tiling and tinting go to the shared BackgroundPicture, and the grip, client
 * image, text margin and work area calls go to the free routines of the effects files. The object
 * keeps references to the effects and the background, so both must outlive it. It keeps its own
 * copy of the work area, which ClampToWorkArea hands to KeepInsideWorkArea.
 */
#include "app/effects/shared_window_look.h"

#include "app/effects/background_picture.h"
#include "app/effects/client_image.h"
#include "app/effects/size_grip_routines.h"
#include "app/effects/text_margins.h"
#include "app/effects/window_effects.h"
#include "app/effects/work_area_keeper.h"

#include <QWidget>

namespace quenlark {

void SharedWindowLook::ShowFaded(platform::WindowHandle window, platform::WindowHandle owner,
                                 platform::WindowHandle focus, int durationMs)
{
    effects_.ShowFaded(window, owner, focus, durationMs);
}

void SharedWindowLook::HideFaded(platform::WindowHandle window, int durationMs)
{
    effects_.HideFaded(window, durationMs);
}

void SharedWindowLook::TileBackground(platform::WindowHandle window) { background_.TileBackground(window); }

void SharedWindowLook::TintBackground() { background_.TintBackground(); }

void SharedWindowLook::DrawSizeGrip(platform::WindowHandle window, platform::Rect& square)
{
    // The namespace qualifier makes the call reach the free routine; without it, the member of the
    // same name would hide the routine and the call would recurse.
    quenlark::DrawSizeGrip(window, square);
}

void SharedWindowLook::HitTestSizeGrip(platform::WindowHandle window, const platform::Rect& square,
                                       platform::LParam lParam, platform::LResult& result)
{
    quenlark::HitTestSizeGrip(window, square, lParam, result);
}

void SharedWindowLook::InvalidateSizeGrip(platform::WindowHandle window, const platform::Rect& square)
{
    quenlark::InvalidateSizeGrip(window, square);
}

void SharedWindowLook::CopyClientImage(platform::WindowHandle window, platform::DeviceContext& dc)
{
    quenlark::CopyClientImage(window, dc);
}

void SharedWindowLook::SetTextMargins(platform::WindowHandle textBox) { quenlark::SetTextMargins(textBox); }

void SharedWindowLook::ClampToWorkArea(platform::WindowHandle window) { KeepInsideWorkArea(window, workArea_); }

} // namespace quenlark
