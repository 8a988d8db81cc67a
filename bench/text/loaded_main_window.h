#pragma once

// The main window as the program loads it, offscreen and without fades, for
// the benchmarks that time what it shows.

#include "app/main_window/frm_main.h"
#include "tests/fakes/memory_run.h"

namespace quenlark::bench {

struct LoadedMainWindow : testing_support::MemoryRun {
    explicit LoadedMainWindow(FormFactory forms = {}) : window(context, std::move(forms)) { window.Load(); }

    frmMain window;
};

} // namespace quenlark::bench
