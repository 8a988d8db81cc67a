// ShowReading with six lines on the loaded main window: the figure with its
// title, table and ruler marks, the texts loaded and section 1 shown, the
// text panel and the toolbar set. Target: at most 3 ms.

#include "bench/text/loaded_main_window.h"
#include "tests/fakes/cast_reading.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace quenlark;

// The loaded main window holding a reading with two moving lines: hexagram 41
// turning into 42.
struct LoadedWindow : bench::LoadedMainWindow {
    LoadedWindow() { window.CurrentReading() = testing_support::CastReading({7, 9, 8, 8, 6, 7}); }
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
