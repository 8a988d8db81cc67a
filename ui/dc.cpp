/*
 * Keeps a picture's bitmap selected into a memory context and records its size in logical pixels;
 * the destructor drops any kept picture before the context.
 */
#include "ui/dc.h"

#include <cmath>

namespace quenlark::ui {

cDC::~cDC()
{
    Cleanup();
    dc_.reset();
}

bool cDC::LoadDC(const platform::DeviceContext* compatible, const platform::Bitmap& picture, bool releasePicture)
{
    dc_ = platform::DeviceContext::CreateCompatible(compatible);
    if (!dc_)
        return false;
    // The context is made before this check, so a null picture still leaves a context and returns
    // false.
    if (picture.isNull())
        return false;
    const double ratio = picture.devicePixelRatio();
    // A 200-pixel-wide bitmap at ratio 2 gives width 100.
    width_ = static_cast<int>(std::lround(picture.width() / ratio));
    height_ = static_cast<int>(std::lround(picture.height() / ratio));
    dc_->SelectBitmap(picture);
    picture_ = releasePicture ? platform::Bitmap() : picture;
    return true;
}

void cDC::Cleanup() { picture_ = platform::Bitmap(); }

const platform::Bitmap& cDC::hBitmap() const
{
    static const platform::Bitmap none;
    return dc_ ? dc_->Bitmap() : none;
}

} // namespace quenlark::ui
