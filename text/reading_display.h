#pragma once

#include "core/hexagram_tables.h"
#include "core/reading.h"
#include "ui/figure_resources.h"
#include "ui/picture_box.h"

namespace quenlark {

// Draws the figure of a reading afresh: the background, lines 1..count of row
// `which` (0 first, 1 final) shown with their values, the places above them
// empty, and, once all six lines are there, the hexagram's heading. Returns
// the record of the hexagram drawn when count is 6, nullptr otherwise.
// Every line drawn refreshes the area; callers that want the result shown at
// once suspend the area's updates around the call.
const HexRecord* DrawReadingFigure(ui::PictureBox& area, const ui::FigureResources& resources, const Reading& reading,
                                   int which, int count);

// Over a complete figure: the title, the table of the upper and lower
// trigrams, and the ruler marks with their legends; then refreshes the area.
void DrawHexagramHeading(ui::PictureBox& area, const ui::FigureResources& resources, const HexRecord& record,
                         int lowerTrigram, int upperTrigram);

} // namespace quenlark
