#pragma once

#include "app/effects/background_picture.h"
#include "app/effects/window_effects.h"
#include "app/startup/run_context.h"
#include "core/settings_keys.h"
#include "tests/fakes/fixed_desktop.h"
#include "tests/fakes/memory_settings_store.h"

namespace quenlark::testing_support {

// A counter that always reads 0 and keeps no record.
class SilentCounter final : public LineCounter {
public:
    void Start() override {}
    std::int32_t Read() override { return 0; }
    void End() override {}
};

// What the main window is built from, all in memory: a store the caller may
// fill before loading (Fade stored off), a silent counter, a 1280 x 1024 work
// area and a recent operating system. Header only, so benchmarks can use it
// without the tests.
struct MemoryRun {
    MemoryRun()
    {
        store.values[MemorySettingsStore::MakeKey(keys::kApp, keys::kSectionApp, keys::kFade)] = "False";
        options.Fade = false;
    }

    MemorySettingsStore store;
    SilentCounter counter;
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects{options};
    RunContext context{store, counter, FixedWorkArea(), FixedOsVersion(), "", options, background, effects};
};

} // namespace quenlark::testing_support
