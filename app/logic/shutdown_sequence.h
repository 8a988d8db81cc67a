#pragma once

namespace quenlark {

// What the main window does as it closes. The steps are the window's; the
// order, and which steps the Fade option skips, are kept here.
class MainShutdownSteps {
public:
    virtual ~MainShutdownSteps() = default;

    virtual void EndCount() = 0;
    virtual bool PictureHidden() = 0;
    // Puts the picture back in place of the answer box and lets it reach the screen.
    virtual void ShowPictureInPlaceOfAnswer() = 0;
    virtual void UnloadOtherWindows() = 0;
    virtual void ShowSplashAtOnce() = 0;
    virtual void HideMainFaded(int durationMs) = 0;
    virtual void Delay(int durationMs) = 0;
    virtual void HideSplashFaded(int durationMs) = 0;

    virtual void SaveSettings() = 0;
    virtual void ReleaseDrawingResources() = 0;
    virtual void UnloadRemainingWindows() = 0;
};

// When the window is asked to close: the counter stops, the other windows go
// (saving their positions), and the window fades out around the splash.
void RunCloseRequest(MainShutdownSteps& steps, bool fade);

// As the window unloads: settings saved, resources released, stragglers unloaded.
void RunMainUnload(MainShutdownSteps& steps);

} // namespace quenlark
