// ShowReading with six lines on the loaded main window: the figure with its
// title, table and ruler marks, the texts loaded and section 1 shown, the
// text panel and the toolbar set. Target: at most 3 ms.

#include "app/effects/background_picture.h"
#include "app/effects/window_effects.h"
#include "app/main_window/frm_main.h"
#include "core/settings_keys.h"
#include "tests/fakes/cast_reading.h"
#include "tests/fakes/fixed_desktop.h"
#include "tests/fakes/memory_settings_store.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace quenlark;

class SteadyCounter final : public LineCounter {
public:
    void Start() override {}
    std::int32_t Read() override { return 0; }
    void End() override {}
};

// The main window as the program loads it, without fades, holding a reading
// with two moving lines: hexagram 41 turning into 42.
struct LoadedWindow {
    LoadedWindow()
    {
        store.values[testing_support::MemorySettingsStore::MakeKey(keys::kApp, keys::kSectionApp, keys::kFade)]
            = "False";
        window.Load();
        window.CurrentReading() = testing_support::CastReading({7, 9, 8, 8, 6, 7});
    }

    testing_support::MemorySettingsStore store;
    SteadyCounter counter;
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects{options};
    RunContext context{store,  counter, testing_support::FixedWorkArea(),
                       testing_support::FixedOsVersion(),
                       "",     options, background, effects};
    frmMain window{context};
};

void ShowReadingSixLines(benchmark::State& state)
{
    LoadedWindow loaded;
    for (auto _ : state)
        loaded.window.ShowReading(Reading::kFirst, false, kLineCount);
}
BENCHMARK(ShowReadingSixLines)->Unit(benchmark::kMillisecond);

// The same with the window's repaint that follows it, for comparison.
void ShowReadingAndPaint(benchmark::State& state)
{
    LoadedWindow loaded;
    for (auto _ : state) {
        loaded.window.ShowReading(Reading::kFirst, false, kLineCount);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ShowReadingAndPaint)->Unit(benchmark::kMillisecond);

} // namespace
