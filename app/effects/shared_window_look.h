#pragma once

#include "ui/window_look.h"

namespace quenlark {

class BackgroundPicture;
class WindowEffects;

// The program's one look, as the windows below the shell see it: the fades
// of WindowEffects (so the Fade option holds), the shared background picture,
// the size-grip routines, the client image, the text margins and the work
// area measured at start.
class SharedWindowLook final : public ui::WindowLook {
public:
    SharedWindowLook(WindowEffects& effects, BackgroundPicture& background, const platform::WorkArea& workArea)
        : effects_(effects), background_(background), workArea_(workArea)
    {
    }

    void ShowFaded(platform::WindowHandle window, platform::WindowHandle owner, platform::WindowHandle focus,
                   int durationMs) override;
    void HideFaded(platform::WindowHandle window, int durationMs) override;
    void TileBackground(platform::WindowHandle window) override;
    void TintBackground() override;
    void DrawSizeGrip(platform::WindowHandle window, platform::Rect& square) override;
    void HitTestSizeGrip(platform::WindowHandle window, const platform::Rect& square, platform::LParam lParam,
                         platform::LResult& result) override;
    void InvalidateSizeGrip(platform::WindowHandle window, const platform::Rect& square) override;
    void CopyClientImage(platform::WindowHandle window, platform::DeviceContext& dc) override;
    void SetTextMargins(platform::WindowHandle textBox) override;
    const platform::WorkArea& WorkArea() const override { return workArea_; }
    void ClampToWorkArea(platform::WindowHandle window) override;

private:
    WindowEffects& effects_;
    BackgroundPicture& background_;
    platform::WorkArea workArea_;
};

} // namespace quenlark
