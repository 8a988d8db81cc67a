#pragma once

#include "platform/device_context.h"

#include <memory>

namespace quenlark::ui {

// A memory picture: a memory device context with a picture's bitmap selected
// into it, from which the picture is copied onto other contexts.
class cDC {
public:
    cDC() = default;
    ~cDC();
    cDC(const cDC&) = delete;
    cDC& operator=(const cDC&) = delete;

    // Makes the memory context, compatible with `compatible`, and selects the
    // picture's bitmap into it. With `releasePicture` the bitmap lives in the
    // context only; otherwise the picture is kept so that Cleanup can release
    // it. False when the context or the bitmap could not be had.
    bool LoadDC(const platform::DeviceContext* compatible, const platform::Bitmap& picture, bool releasePicture);

    // Releases the kept picture's bitmap; the selected bitmap stays drawable.
    void Cleanup();

    int Width() const { return width_; }
    int Height() const { return height_; }
    platform::DeviceContext* hDC() const { return dc_.get(); }
    const platform::Bitmap& hBitmap() const;
    bool KeepsPicture() const { return !picture_.isNull(); }

private:
    std::unique_ptr<platform::DeviceContext> dc_;
    platform::Bitmap picture_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace quenlark::ui
