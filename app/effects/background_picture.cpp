#include "app/effects/background_picture.h"

#include "app/effects/dib24_image.h"
#include "app/logic/background_tiles.h"
#include "app/logic/background_tint.h"
#include "platform/resources.h"
#include "platform/system_colors.h"
#include "platform/window_procedure.h"
#include "platform/window_services.h"

#include <QWidget>

namespace quenlark {

BackgroundPicture::BackgroundPicture()
    : copy_(Dib24FromImage(platform::LoadBitmapResource("BACKGROUND")))
    , dc_(platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr)))
{
    TintBackground();
}

BackgroundPicture::~BackgroundPicture() = default;

void BackgroundPicture::TintBackground()
{
    if (copy_.IsEmpty())
        return;
    quenlark::TintBackground(copy_, platform::GetSysColor(platform::COLOR_BTNFACE));
    dc_->SelectBitmap(ImageFromDib24(copy_));
}

void BackgroundPicture::TileBackground(platform::WindowHandle window)
{
    if (copy_.IsEmpty() || window == nullptr)
        return;
    const auto dc = platform::GetDC(window);
    const platform::Size tile{copy_.Width(), copy_.Height()};
    const platform::Rect client = platform::GetClientRect(window);
    for (const platform::Point origin : TileOrigins(tile, platform::Size{client.Width(), client.Height()})) {
        if (!dc->BitBlt(origin.x, origin.y, tile.width, tile.height, *dc_, 0, 0))
            return;
    }
}

} // namespace quenlark
