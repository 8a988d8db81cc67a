#include "app/browse/look_icons.h"

#include "app/browse/look_figure.h"
#include "platform/device_context.h"

namespace quenlark {

platform::Bitmap DrawLookFigure(platform::DeviceContext& surface, std::string_view pattern, double ratio)
{
    const LookFigure figure = LookFigureAt(pattern, ratio);
    // Drawn in device pixels, where the figure's rounding is exact, then
    // handed on at its ratio.
    surface.SelectBitmap(surface.CreateCompatibleBitmap(figure.size, figure.size));
    surface.FillRect(platform::Rect{0, 0, figure.size, figure.size}, platform::kWhite);
    for (const platform::Rect& bar : figure.bars)
        surface.FillRect(bar, platform::kBlack);
    platform::Bitmap drawn = surface.SelectBitmap(platform::Bitmap());
    drawn.setDevicePixelRatio(static_cast<double>(figure.size) / kLookFigureSize);
    return drawn;
}

} // namespace quenlark
