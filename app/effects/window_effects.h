#pragma once

#include "app/logic/fade_pacing.h"
#include "app/settings/app_options.h"
#include "platform/display_server.h"

class QWidget;

namespace quenlark {

// How windows appear and disappear: faded in and out when the Fade option is
// on and the display shows transparency, at once otherwise. The fade speed is
// measured once per run, on the first window that fades.
class WindowEffects {
public:
    // Whether the display shows a window's transparency; where it does not,
    // windows appear and go at once, as with Fade off.
    using AlphaShows = bool (*)(QWidget* window);

    // `options` is read at every call, so a change of Fade takes effect at once.
    // `alphaShows` is the platform's answer unless a test stands in for a
    // compositing display.
    explicit WindowEffects(const AppOptions& options, AlphaShows alphaShows = &platform::WindowAlphaShows)
        : options_(options), alphaShows_(alphaShows)
    {
    }

    // Shows `window` owned by `owner` (or none) and focuses `focus` (or, when
    // none is named, the control the window last meant to focus), fading it
    // in over about `durationMs`. The window takes no input until it is fully
    // shown, and the focus is where it was asked for when it does.
    void ShowFaded(QWidget* window, QWidget* owner, QWidget* focus, int durationMs);

    // Hides `window`, blending it out over `durationMs`.
    void HideFaded(QWidget* window, int durationMs);

    // Waits `durationMs`, letting events run meanwhile.
    static void Delay(int durationMs);

    const FadeCalibration& Calibration() const { return calibration_; }

private:
    void Calibrate(QWidget* window, std::int64_t area);

    const AppOptions& options_;
    AlphaShows alphaShows_;
    FadeCalibration calibration_;
};

} // namespace quenlark
