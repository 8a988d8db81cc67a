// The browse window on the offscreen platform, Fade off:
//   build/bench/browse/bench_browse
// Targets: loading it (the 64 figures drawn and the list filled) at most
// 5 ms; opening it, and a click that shows a hexagram in the main window,
// each at most 16 ms, the repaint that follows included.

#include "app/browse/frm_look.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/shared_look_of.h"
#include "tests/fakes/memory_run.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace quenlark;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void LoadBrowseWindow(benchmark::State& state)
{
    testing_support::MemoryRun run;
    QWidget main;
    SharedWindowLook look = SharedLookOf(run.context);
    for (auto _ : state) {
        frmLook window(&main, run.store, look, {});
        benchmark::DoNotOptimize(window.lv());
    }
}
BENCHMARK(LoadBrowseWindow)->Unit(benchmark::kMillisecond);

// The main window as the program loads it, with the browse window.
struct LoadedMainWindow : testing_support::MemoryRun {
    LoadedMainWindow() { window.Load(); }
    frmLook& Look() { return *qobject_cast<frmLook*>(window.Form(FormRole::Look)->Window()); }

    frmMain window{context, &frmMain::MakeLookForm};
};

void OpenBrowseWindow(benchmark::State& state)
{
    LoadedMainWindow loaded;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        loaded.window.DisableForFinder();
        loaded.Look().ShowMe();
        QCoreApplication::processEvents();
        state.SetIterationTime(SecondsSince(start));
        loaded.Look().ItemClick(1); // so closing leaves the main window as it is
        loaded.Look().HideMe();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenBrowseWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void ClickShowsHexagram(benchmark::State& state)
{
    LoadedMainWindow loaded;
    loaded.window.DisableForFinder();
    loaded.Look().ShowMe();
    QCoreApplication::processEvents();
    int number = 0;
    for (auto _ : state) {
        number = number % 64 + 1;
        loaded.Look().ItemClick(number);
        QCoreApplication::processEvents();
    }
    loaded.Look().HideMe();
}
BENCHMARK(ClickShowsHexagram)->Unit(benchmark::kMillisecond);

} // namespace
