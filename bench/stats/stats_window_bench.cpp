// The statistics window with 10,000 stored readings, offscreen:
//   build/bench/stats/bench_stats_window
// Target: opening it (the journal read from disk, its figures, the three
// charts drawn, the window shown) at most 150 ms, the first time (when the
// window is made) as at every later time.

#include "app/effects/background_picture.h"
#include "app/effects/shared_window_look.h"
#include "app/effects/window_effects.h"
#include "app/stats/frm_stats.h"
#include "bench/stats/bench_journal.h"
#include "platform/settings/sqlite_settings_store.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Owns what the statistics window needs: a temporary folder with a settings store holding the cast
// journal, options with Fade off, and the shared look built from the effects and the background
// picture.
class Rig {
public:
    explicit Rig(int readings)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenlark-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder_ = pattern;
        store = std::make_unique<quenlark::SqliteSettingsStore>(folder_ / "settings.sqlite3");
        quenlark::SaveAnswers(*store, quenlark::bench::CastJournal(readings));
        options.Fade = false;
        look = std::make_unique<quenlark::SharedWindowLook>(effects, background, quenlark::platform::MeasureWorkArea());
    }
    // The body runs before the members are destroyed, so the window and store are reset here to
    // close them before their folder is removed.
    ~Rig()
    {
        window.reset();
        store.reset();
        std::filesystem::remove_all(folder_);
    }

    quenlark::AppOptions options;
    quenlark::BackgroundPicture background;
    // Members are made in declaration order, so options exists before effects takes it.
    quenlark::WindowEffects effects{options};
    QWidget main;
    std::unique_ptr<quenlark::SqliteSettingsStore> store;
    std::unique_ptr<quenlark::SharedWindowLook> look;
    // Made by Open on first need, then kept or dropped by each benchmark.
    std::unique_ptr<quenlark::frmStats> window;

private:
    std::filesystem::path folder_;
};

double Open(Rig& rig)
{
    // The clock starts before the window is made, so an open that finds no window also counts its
    // construction.
    const Clock::time_point start = Clock::now();
    if (!rig.window)
        rig.window = std::make_unique<quenlark::frmStats>(&rig.main, *rig.store, *rig.look);
    rig.window->ShowMe();
    QApplication::processEvents(); // the charts painted on the screen
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_OpenStatisticsWindow(benchmark::State& state)
{
    Rig rig(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.SetIterationTime(Open(rig));
        // Hidden but kept, so every iteration after the first times reopening the existing window.
        rig.window->HideMe();
    }
}
BENCHMARK(BM_OpenStatisticsWindow)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstOpenStatisticsWindow(benchmark::State& state)
{
    Rig rig(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.SetIterationTime(Open(rig));
        // Dropped each time, so every iteration times making the window as well as showing it.
        rig.window.reset();
    }
}
BENCHMARK(BM_FirstOpenStatisticsWindow)->Arg(10000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
