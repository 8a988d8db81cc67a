#pragma once

// The main window as the program loads it, offscreen and without fades, for
// the benchmarks that time what it shows. The in-memory store comes from
// tests/fakes, header only, so the benchmarks build without the tests.

#include "app/effects/background_picture.h"
#include "app/effects/window_effects.h"
#include "app/main_window/frm_main.h"
#include "core/settings_keys.h"
#include "tests/fakes/memory_settings_store.h"

namespace quenlark::bench {

class SteadyCounter final : public LineCounter {
public:
    void Start() override {}
    std::int32_t Read() override { return 0; }
    void End() override {}
};

struct LoadedMainWindow {
    explicit LoadedMainWindow(FormFactory forms = {})
        : window(context, std::move(forms))
    {
        store.values[testing_support::MemorySettingsStore::MakeKey(keys::kApp, keys::kSectionApp, keys::kFade)]
            = "False";
        window.Load();
    }

    testing_support::MemorySettingsStore store;
    SteadyCounter counter;
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects{options};
    RunContext context{store,  counter, platform::WorkArea{0, 0, 1280, 1024, 0, 0, 19200, 15360},
                       platform::OsVersionRecord{6, 1, 0, platform::kPlatformLinux, ""},
                       "",     options, background, effects};
    frmMain window;
};

} // namespace quenlark::bench
