#include "app/browse/look_icons.h"

#include "app/browse/look_figure.h"
#include "platform/device_context.h"

namespace quenlark {

platform::Bitmap DrawLookFigure(platform::DeviceContext& surface, std::string_view pattern, double ratio)
{
    constexpr platform::ColorRef kWhite = platform::Rgb(255, 255, 255);
    constexpr platform::ColorRef kBlack = platform::Rgb(0, 0, 0);
    const LookFigure figure = LookFigureAt(pattern, ratio);
    // Drawn in device pixels, where the figure's rounding is exact, then
    // handed on at its ratio.
    surface.SelectBitmap(surface.CreateCompatibleBitmap(figure.size, figure.size));
    surface.FillRect(platform::Rect{0, 0, figure.size, figure.size}, kWhite);
    for (const platform::Rect& bar : figure.bars)
        surface.FillRect(bar, kBlack);
    platform::Bitmap drawn = surface.SelectBitmap(platform::Bitmap());
    drawn.setDevicePixelRatio(static_cast<double>(figure.size) / kLookFigureSize);
    return drawn;
}

} // namespace quenlark
