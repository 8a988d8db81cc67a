#pragma once

#include "app/effects/background_picture.h"
#include "app/effects/window_effects.h"
#include "app/main_window/frm_main.h"
#include "app/startup/run_context.h"
#include "tests/fakes/memory_settings_store.h"
#include "tests/support/headless_session.h"

#include <memory>
#include <string>
#include <vector>

namespace quenlark::testing {

// Counts what the window asks of the counter, in order.
class RecordingCounter final : public LineCounter {
public:
    void Start() override { calls.push_back("Start"); }
    std::int32_t Read() override
    {
        calls.push_back("Read");
        return 0;
    }
    void End() override { calls.push_back("End"); }

    std::vector<std::string> calls;
};

platform::WorkArea WorkAreaOf(int left, int top, int width, int height);

// Everything the main window is built from, in memory: a store the test can
// fill before loading and read afterwards, a 1280 x 1024 work area, a
// recent operating system and Fade off unless the test stores it on; fades
// then run as on a compositing display.
struct MainWindowRig {
    MainWindowRig();

    void Put(std::string_view section, std::string_view key, std::string_view value);
    std::string Stored(std::string_view section, std::string_view key) const;
    // Makes and loads the main window.
    frmMain& Load(FormFactory forms = {});

    testing_support::MemorySettingsStore store;
    RecordingCounter counter;
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects{options, AlphaShownOnDisplay};
    RunContext context;
    std::unique_ptr<frmMain> window;
};

} // namespace quenlark::testing
