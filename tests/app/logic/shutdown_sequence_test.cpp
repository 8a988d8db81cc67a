/*
 * Tests the order of the main window's shutdown steps. RunCloseRequest and then RunMainUnload call
 * the MainShutdownSteps interface. RecordedSteps logs each call by name, adding its milliseconds
 * where it takes any, so the whole order can be compared at once. The flag passed to
 * RunCloseRequest is the fade setting. With fade on, the splash appears and the two fades sit
 * around a 250 ms delay. With fade off, the splash, delay and splash fade are left out, but
 * HideMain stays.
 */
#include "app/logic/shutdown_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenlark {
namespace {

class RecordedSteps final : public MainShutdownSteps {
public:
    bool pictureHidden = false;
    std::vector<std::string> log;

    void EndCount() override { log.push_back("EndCount"); }
    // Returns the flag the test sets, deciding whether the picture is swapped back in place of the
    // answer.
    bool PictureHidden() override { return pictureHidden; }
    void ShowPictureInPlaceOfAnswer() override { log.push_back("ShowPicture"); }
    void UnloadOtherWindows() override { log.push_back("UnloadOthers"); }
    void ShowSplashAtOnce() override { log.push_back("ShowSplash"); }
    void HideMainFaded(int ms) override { log.push_back("HideMain " + std::to_string(ms)); }
    void Delay(int ms) override { log.push_back("Delay " + std::to_string(ms)); }
    void HideSplashFaded(int ms) override { log.push_back("HideSplash " + std::to_string(ms)); }
    void SaveSettings() override { log.push_back("Save"); }
    void ReleaseDrawingResources() override { log.push_back("Release"); }
    void UnloadRemainingWindows() override { log.push_back("UnloadRemaining"); }
};

using Log = std::vector<std::string>;

TEST(ShutdownSequence, WithFadeTheWindowFadesAroundTheSplash)
{
    RecordedSteps steps;
    // With the picture hidden, ShowPicture runs before the other windows unload; the second test
    // leaves the flag false, so ShowPicture is absent there.
    steps.pictureHidden = true;
    RunCloseRequest(steps, true);
    RunMainUnload(steps);
    EXPECT_EQ(steps.log,
              (Log{"EndCount", "ShowPicture", "UnloadOthers", "ShowSplash", "HideMain 800", "Delay 250",
                   "HideSplash 800", "Save", "Release", "UnloadRemaining"}));
}

TEST(ShutdownSequence, WithoutFadeThereIsNoSplashNoWaitAndNoFade)
{
    RecordedSteps steps;
    RunCloseRequest(steps, false);
    RunMainUnload(steps);
    // HideMainFaded hides at once when Fade is off.
    EXPECT_EQ(steps.log, (Log{"EndCount", "UnloadOthers", "HideMain 800", "Save", "Release", "UnloadRemaining"}));
}

} // namespace
} // namespace quenlark
