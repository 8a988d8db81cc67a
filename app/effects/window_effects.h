#pragma once

#include "app/logic/fade_pacing.h"
#include "app/settings/app_options.h"

class QWidget;

namespace quenlark {

// How windows appear and disappear: faded in and out when the Fade option is
// on, at once otherwise. The fade speed is measured once per run, on the first
// window that fades.
class WindowEffects {
public:
    // `options` is read at every call, so a change of Fade takes effect at once.
    explicit WindowEffects(const AppOptions& options) : options_(options) {}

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
    FadeCalibration calibration_;
};

} // namespace quenlark
