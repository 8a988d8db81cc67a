/*
 * Keeps one background texture: a 24-bit copy of the picture, tinted in place to the button-face
 * colour, and a memory context holding the tinted bitmap for blitting. Loading waits until an
 * accessor, a tint or a tile first calls Loaded, and each tint starts from the copy as it was last
 * tinted. Tiling copies the context's bitmap across the window's client area at the origins
 * TileOrigins gives.
 */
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

BackgroundPicture::BackgroundPicture() = default;

BackgroundPicture::BackgroundPicture(const platform::Bitmap& picture) { Load(picture); }

BackgroundPicture::~BackgroundPicture() = default;

void BackgroundPicture::Load(const platform::Bitmap& picture)
{
    // Set before TintBackground runs, so that call does not loop back into Loaded.
    loaded_ = true;
    copy_ = Dib24FromImage(picture);
    // A null picture counts as ratio 1.
    ratio_ = picture.isNull() ? 1.0 : picture.devicePixelRatio();
    dc_ = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
    TintBackground();
}

BackgroundPicture& BackgroundPicture::Loaded()
{
    if (!loaded_)
        Load(platform::LoadBitmapResource("BACKGROUND"));
    return *this;
}

void BackgroundPicture::TintBackground()
{
    // Not loaded yet: loading tints it to the current button face.
    if (!loaded_) {
        Loaded();
        return;
    }
    if (copy_.IsEmpty())
        return;
    quenlark::TintBackground(copy_, platform::GetSysColor(platform::COLOR_BTNFACE));
    platform::Bitmap tinted = ImageFromDib24(copy_);
    tinted.setDevicePixelRatio(ratio_);
    dc_->SelectBitmap(tinted);
}

void BackgroundPicture::TileBackground(platform::WindowHandle window)
{
    if (window == nullptr || Loaded().copy_.IsEmpty())
        return;
    const auto dc = platform::GetDC(window);
    const platform::Size tile = dc_->Extent();
    const platform::Rect client = platform::GetClientRect(window);
    for (const platform::Point origin : TileOrigins(tile, platform::Size{client.Width(), client.Height()})) {
        // Tiling stops at the first failed copy.
        if (!dc->BitBlt(origin.x, origin.y, tile.width, tile.height, *dc_, 0, 0))
            return;
    }
}

} // namespace quenlark
