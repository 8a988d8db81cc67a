#pragma once

#include "app/browse/frm_look.h"
#include "app/effects/background_picture.h"
#include "app/effects/shared_window_look.h"
#include "app/effects/window_effects.h"
#include "app/settings/app_options.h"
#include "tests/fakes/memory_settings_store.h"

#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quenlark::testing {

platform::WorkArea WorkAreaOf(int left, int top, int width, int height);

// The browse window as the program loads it, owned by a stand-in main
// window captioned " Quenlark", over a store in memory, Fade off. What it
// asks of the main window is recorded.
struct LookRig {
    explicit LookRig(platform::WorkArea workArea = WorkAreaOf(0, 0, 1280, 1024));
    ~LookRig();

    void Put(std::string_view key, std::string_view value);
    std::string Stored(std::string_view key) const;
    // Makes and loads the window.
    frmLook& Load();
    // Unloads it, as the program's end does.
    void Unload() { window.reset(); }

    testing_support::MemorySettingsStore store;
    QWidget main;
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects{options};
    SharedWindowLook look;
    std::vector<int> shown; // the numbers passed to LookCallback, in order
    int resets = 0;         // calls of btnFree
    std::unique_ptr<frmLook> window;
};

} // namespace quenlark::testing
