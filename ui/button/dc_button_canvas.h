#pragma once

#include "platform/bitmap.h"
#include "platform/device_context.h"
#include "platform/fonts.h"
#include "ui/button/button_canvas.h"

#include <string>

namespace quenlark::ui::button {

// What the canvas draws captions and pictures from.
struct CanvasResources {
    const platform::Font* font = nullptr;
    const platform::Font* boldFont = nullptr;
    std::string caption;
    // Pictures ready to blit: 32-bit, opaque, at the kept image's pixel ratio.
    const platform::Bitmap* pictureNormal = nullptr;
    const platform::Bitmap* pictureOver = nullptr;
    const platform::DeviceContext* background = nullptr;
};

// Draws a button into its kept image, a memory device context.
class DcButtonCanvas final : public ButtonCanvas {
public:
    DcButtonCanvas(platform::DeviceContext& dc, CanvasResources resources);

    void Fill(const Rect& area, ColorRef color) override;
    void Frame(const Rect& area, ColorRef color) override;
    void Line(Point from, Point to, ColorRef color) override;
    void SetPixel(Point at, ColorRef color) override;
    void FocusRect(const Rect& area, ColorRef color) override;
    void Ellipse(const Rect& bounds, ColorRef outline, ColorRef fill) override;
    void Caption(const Rect& target, ColorRef color, bool bold) override;
    void Picture(PictureSlot slot, Point at, const BlitMode& mode) override;
    void BackgroundCopy() override;

private:
    platform::DeviceContext& dc_;
    CanvasResources resources_;
};

// The pixels of a 32-bit bitmap as the blit reads and writes them.
PixelView PixelsOf(platform::Bitmap& bitmap);
ConstPixelView PixelsOf(const platform::Bitmap& bitmap);

// A picture as the blit wants it: opaque 32-bit pixels at the pixel ratio of
// `reference`. A picture with transparency (an icon) is first laid on the
// mask colour, so that its clear parts count as mask.
platform::Bitmap PreparePicture(const platform::Bitmap& picture, ColorRef mask,
                                const platform::DeviceContext& reference);

} // namespace quenlark::ui::button
