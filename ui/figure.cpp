/*
 * Draws the hexagram figure in a picture box: a yellow gradient background, the logo, and
 * kLineCount line places stacked from the bottom, each an empty green bar, a numbered brown bar or
 * a numbered line picture with its value. Each drawing call refreshes the area at its end.
 */
#include "ui/figure.h"

#include "ui/drawing.h"

#include <string>

namespace quenlark::ui {

namespace {

constexpr OleColor kBackgroundTop = platform::Rgb(255, 255, 64);
constexpr OleColor kBackgroundBottom = platform::Rgb(255, 255, 208);
constexpr OleColor kEmptyPlaceBase = platform::Rgb(0, 160, 0);
constexpr OleColor kCoveredLineBase = platform::Rgb(99, 55, 39);
constexpr OleColor kDigits = platform::Rgb(0, 0, 0);
constexpr OleColor kPictureTransparent = platform::Rgb(255, 255, 255);

constexpr int kNumberLeft = 21;
constexpr int kBarLeft = 34;
constexpr int kBarWidth = 68;
constexpr int kBarHeight = 8;
constexpr int kValueLeft = 109;
constexpr int kLogoWidth = 173;
constexpr int kLogoRightGap = 8;
constexpr int kLogoTop = 4;
constexpr int kBarShift = 64;

// A vertical gradient from base + 64 to base - 64 per channel, clamped: the empty place's
// (0,160,0) runs from (64,224,64) down to (0,96,0).
void DrawBar(platform::DeviceContext& dc, int top, OleColor base)
{
    FillGradient(dc, kBarLeft, top, kBarWidth, kBarHeight, ShiftColor(base, kBarShift), ShiftColor(base, -kBarShift),
                 true);
}

} // namespace

void PaintFigureBackground(PictureBox& area)
{
    FillGradient(area.hDC(), 0, 0, area.ScaleWidth(), area.ScaleHeight(), kBackgroundTop, kBackgroundBottom, true);
}

void ResetFigure(PictureBox& area, const FigureResources& resources)
{
    PaintFigureBackground(area);
    if (const platform::DeviceContext* logo = resources.logo.hDC()) {
        const int width = resources.logo.Width();
        const int height = resources.logo.Height();
        // Placed 8 pixels in from the right edge by the fixed 173-pixel width, not the loaded
        // picture's width, and 4 pixels from the top.
        TransparentCopy(area.hDC(), area.ScaleWidth() - kLogoWidth - kLogoRightGap, kLogoTop, width, height, *logo, 0,
                        0, width, height, kPictureTransparent);
    }
    // Every place starts empty; value 0 is only passed along, since empty places do not use it.
    for (std::int32_t position = 1; position <= kLineCount; ++position)
        DrawFigureLine(area, resources, position, 0, kEmptyPlace);
    area.Refresh();
}

void DrawFigureLine(PictureBox& area, const FigureResources& resources, std::int32_t position, LineValue value,
                    std::int32_t kind)
{
    platform::DeviceContext& dc = area.hDC();
    // Rows stack upward from the bottom: in an area 120 high, position 1 starts at 104 and
    // position 2 at 88.
    const int top = FigureRowTop(area.ScaleHeight(), position);
    switch (kind) {
    case kEmptyPlace: DrawBar(dc, top, kEmptyPlaceBase); break;
    case kCoveredLine:
        DrawTextAt(dc, std::to_string(position), resources.legendFont, kNumberLeft, top - 1, kDigits);
        DrawBar(dc, top, kCoveredLineBase);
        break;
    case kShownLine: {
        DrawTextAt(dc, std::to_string(position), resources.legendFont, kNumberLeft, top - 1, kDigits);
        const cDC* picture = resources.LinePicture(value);
        // A value outside 6..9 or a picture that failed to load draws no line, but the number and
        // the value are still written.
        if (picture != nullptr && picture->hDC() != nullptr) {
            TransparentCopy(dc, kBarLeft, top, picture->Width(), picture->Height(), *picture->hDC(), 0, 0,
                            picture->Width(), picture->Height(), kPictureTransparent);
        }
        DrawTextAt(dc, std::to_string(value), resources.legendFont, kValueLeft, top - 1, kDigits);
        break;
    }
    // Unknown kinds draw nothing, yet the area is still refreshed.
    default: break;
    }
    area.Refresh();
}

} // namespace quenlark::ui
