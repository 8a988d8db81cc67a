#pragma once

#include "app/logic/dib24.h"
#include "platform/device_context.h"
#include "ui/background_tiler.h"

#include <memory>

class QWidget;

namespace quenlark {

// The texture every window but the splash shows behind its controls, tinted
// so that its average colour is the button face. One for the whole run.
class BackgroundPicture final : public ui::BackgroundTiler {
public:
    // The "BACKGROUND" bitmap, tinted. It is loaded when first tiled or
    // tinted, which is when the first window paints: the start does not wait
    // for it. Without the bitmap there is nothing to tile, and windows keep
    // their plain background.
    BackgroundPicture();
    // From a given picture; one drawn at twice the size carries a ratio of 2.
    explicit BackgroundPicture(const platform::Bitmap& picture);
    ~BackgroundPicture() override;
    BackgroundPicture(const BackgroundPicture&) = delete;
    BackgroundPicture& operator=(const BackgroundPicture&) = delete;

    // Tints to the current button face, starting from the picture as it is
    // (so after a colour change, from the last tint).
    void TintBackground();

    // Copies the picture over the window's client area, unscaled, from the
    // top-left corner on. Call it while the window paints.
    void TileBackground(platform::WindowHandle window) override;

    bool IsEmpty() { return Loaded().copy_.IsEmpty(); }
    const platform::DeviceContext& Context() { return *Loaded().dc_; }
    const Dib24& Copy() { return Loaded().copy_; }

private:
    // Takes a picture and tints it, once.
    void Load(const platform::Bitmap& picture);
    BackgroundPicture& Loaded();

    bool loaded_ = false;
    Dib24 copy_;
    double ratio_ = 1; // device pixels of the picture per logical pixel
    std::unique_ptr<platform::DeviceContext> dc_;
};

} // namespace quenlark
