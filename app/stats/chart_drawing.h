#pragma once

#include "platform/color_ref.h"
#include "stats/journal_charts.h"

namespace quenlark::platform {
class DeviceContext;
}

namespace quenlark::ui {
class cLogFont;
}

namespace quenlark {

// The colours a chart is drawn in, taken from the palette when it is drawn.
struct ChartColours {
    platform::ColorRef background;
    platform::ColorRef text;
    platform::ColorRef grid;
    platform::ColorRef bars;
    platform::ColorRef frame;
};
ChartColours PaletteChartColours();

// Draws `chart` over the whole of `dc`'s `width` x `height`: the legend along
// the top, then its panels side by side, each with its title, its scale of
// counts and its categories along the bottom (as many labels as fit).
void DrawJournalChart(platform::DeviceContext& dc, const JournalChart& chart, const ui::cLogFont& font,
                      const ChartColours& colours, int width, int height);

} // namespace quenlark
