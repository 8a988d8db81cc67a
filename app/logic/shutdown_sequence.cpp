#include "app/logic/shutdown_sequence.h"

namespace quenlark {

namespace {

constexpr int kMainFadeOutMs = 800;
constexpr int kSplashWaitMs = 250;
constexpr int kSplashFadeOutMs = 800;

} // namespace

void RunCloseRequest(MainShutdownSteps& steps, bool fade)
{
    steps.EndCount();
    // The splash shows the picture panel's picture; the panel itself must show
    // it too while the window fades around the splash.
    if (steps.PictureHidden())
        steps.ShowPictureInPlaceOfAnswer();
    steps.UnloadOtherWindows();
    if (fade)
        steps.ShowSplashAtOnce();
    steps.HideMainFaded(kMainFadeOutMs);
    if (fade) {
        steps.Delay(kSplashWaitMs);
        steps.HideSplashFaded(kSplashFadeOutMs);
    }
}

void RunMainUnload(MainShutdownSteps& steps)
{
    steps.SaveSettings();
    steps.ReleaseDrawingResources();
    steps.UnloadRemainingWindows();
}

} // namespace quenlark
