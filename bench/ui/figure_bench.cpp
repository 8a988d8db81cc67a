// The figure's two whole redraws: the reset (background, logo, six empty
// places) and the display of a complete hexagram (background and six shown
// lines). Each must stay within a millisecond.

#include "ui/figure.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quenlark;

// Pictures of the real sizes, so the copies cost what the program's do.
platform::Bitmap Picture(std::string_view name)
{
    const bool logo = name == "QUENLARK";
    platform::Bitmap picture(logo ? 173 : 68, logo ? 46 : 8, platform::Bitmap::Format_RGB32);
    picture.fill(0xFFFFFFFFu);
    for (int y = 1; y < picture.height() - 1; ++y)
        for (int x = 0; x < picture.width(); x += 2)
            picture.setPixel(x, y, 0xFF783C1Eu);
    return picture;
}

struct Figure {
    Figure()
    {
        area.SetSunkenBorder(true);
        area.resize(513, 132);
        ui::LoadFigureResources(resources, area.hDC(), Picture);
    }
    ui::PictureBox area;
    ui::FigureResources resources;
};

void ResetFigure(benchmark::State& state)
{
    Figure figure;
    for (auto _ : state) {
        ui::ResetFigure(figure.area, figure.resources);
        benchmark::DoNotOptimize(figure.area.hDC().GetPixel(34, 32));
    }
}
BENCHMARK(ResetFigure)->Unit(benchmark::kMicrosecond);

void RedrawSixShownLines(benchmark::State& state)
{
    Figure figure;
    const LineValue values[kLineCount] = {9, 7, 8, 6, 7, 8};
    for (auto _ : state) {
        ui::PaintFigureBackground(figure.area);
        for (int position = 1; position <= kLineCount; ++position)
            ui::DrawFigureLine(figure.area, figure.resources, position, values[position - 1], ui::kShownLine);
        benchmark::DoNotOptimize(figure.area.hDC().GetPixel(34, 32));
    }
}
BENCHMARK(RedrawSixShownLines)->Unit(benchmark::kMicrosecond);

} // namespace
