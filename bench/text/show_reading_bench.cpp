// ShowReading with six lines on the loaded main window: the figure with its
// title, table and ruler marks, the texts loaded and section 1 shown, the
// text panel and the toolbar set. Target: at most 3 ms.

#include "app/main_window/frm_main.h"
#include "tests/fakes/cast_reading.h"
#include "tests/fakes/memory_run.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace quenlark;

// The main window as the program loads it, without fades, holding a reading
// with two moving lines: hexagram 41 turning into 42.
struct LoadedWindow : testing_support::MemoryRun {
    LoadedWindow()
    {
        window.Load();
        window.CurrentReading() = testing_support::CastReading({7, 9, 8, 8, 6, 7});
    }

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
