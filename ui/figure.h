#pragma once

#include "core/line_value.h"
#include "ui/figure_resources.h"
#include "ui/picture_box.h"

#include <cstdint>

namespace quenlark::ui {

// Kinds of line place in the figure.
constexpr std::int32_t kEmptyPlace = 0;
constexpr std::int32_t kCoveredLine = 1;
constexpr std::int32_t kShownLine = 2;

// The distance between the figure's line places, which stack from the bottom.
constexpr int kFigureRowPitch = 16;

// The top of line place `position`'s row in a figure area `height` pixels high.
constexpr int FigureRowTop(int height, std::int32_t position) { return height - kFigureRowPitch * position; }

// The yellow gradient over the whole figure area; erases everything drawn.
void PaintFigureBackground(PictureBox& area);

// Background, logo in the top right corner and six empty places; then shows it.
void ResetFigure(PictureBox& area, const FigureResources& resources);

// Draws line place `position` (1..6, from the bottom) as an empty place, a
// covered line or the shown line of `value`, over its own row only; then
// shows the area.
void DrawFigureLine(PictureBox& area, const FigureResources& resources, std::int32_t position, LineValue value,
                    std::int32_t kind);

} // namespace quenlark::ui
