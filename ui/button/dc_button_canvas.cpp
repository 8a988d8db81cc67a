/*
 * Backs the button canvas with a device context drawing into the kept image. PreparePicture turns
 * each source picture into a bitmap of logical size, compatible with the image's context and with
 * any transparency flattened over the mask colour. The canvas then blits those prepared bitmaps,
 * the caption, shapes and the background copy into the context. The canvas keeps only the pointers
 * in its resources, so the bitmaps they point to must outlive it.
 */
#include "ui/button/dc_button_canvas.h"

#include <cmath>
#include <utility>

namespace quenlark::ui::button {

namespace {

// A picture pixel with its transparency laid over the mask colour.
ColorRef OverMask(unsigned int argb, ColorRef mask)
{
    const int alpha = static_cast<int>((argb >> 24) & 0xFF);
    // The blend rounds to nearest. Alpha 128 over 255 with a mask channel of 0 gives (32640 + 127)
    // / 255 = 128. Alpha 255 keeps the pixel and alpha 0 gives the mask.
    const auto mix = [alpha](int over, int under) { return (over * alpha + under * (255 - alpha) + 127) / 255; };
    return platform::Rgb(mix(static_cast<int>((argb >> 16) & 0xFF), platform::RedOf(mask)),
                         mix(static_cast<int>((argb >> 8) & 0xFF), platform::GreenOf(mask)),
                         mix(static_cast<int>(argb & 0xFF), platform::BlueOf(mask)));
}

// Rounds to the nearest device pixel: 3 at ratio 1.5 gives 5.
int DeviceCoordinate(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

} // namespace

PixelView PixelsOf(platform::Bitmap& bitmap)
{
    // The stride is bytes per line divided by four, so the view counts rows in 32-bit pixels.
    return PixelView{reinterpret_cast<std::uint32_t*>(bitmap.bits()), bitmap.width(), bitmap.height(),
                     bitmap.bytesPerLine() / 4};
}

ConstPixelView PixelsOf(const platform::Bitmap& bitmap)
{
    return ConstPixelView{reinterpret_cast<const std::uint32_t*>(bitmap.constBits()), bitmap.width(), bitmap.height(),
                          bitmap.bytesPerLine() / 4};
}

platform::Bitmap PreparePicture(const platform::Bitmap& picture, ColorRef mask,
                                const platform::DeviceContext& reference)
{
    // A null picture prepares to a null bitmap.
    if (picture.isNull())
        return {};
    // A picture drawn at twice the size keeps its logical size: its ratio
    // says how many of its pixels make one logical pixel.
    const double ratio = picture.devicePixelRatio();
    // Example: a 48 x 48 picture with ratio 2 prepares as 24 x 24.
    const int width = static_cast<int>(std::lround(picture.width() / ratio));
    const int height = static_cast<int>(std::lround(picture.height() / ratio));
    const auto source = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
    // Flattening makes transparent pixels take the mask colour. The loops run over device pixels,
    // and the ratio is set again so the flattened copy keeps its logical size.
    if (picture.hasAlphaChannel()) {
        platform::Bitmap flattened(picture.size(), QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const ColorRef c = OverMask(picture.pixel(x, y), mask);
                flattened.setPixel(x, y, qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)));
            }
        }
        flattened.setDevicePixelRatio(ratio);
        source->SelectBitmap(flattened);
    } else {
        source->SelectBitmap(picture);
    }
    const auto target = platform::DeviceContext::CreateCompatible(&reference);
    target->SelectBitmap(target->CreateCompatibleBitmap(width, height));
    // Copies the source into a bitmap of the logical size, compatible with the reference context.
    target->BitBlt(0, 0, width, height, *source, 0, 0);
    // Selecting an empty bitmap hands back the filled one and leaves the target context empty.
    return target->SelectBitmap(platform::Bitmap());
}

DcButtonCanvas::DcButtonCanvas(platform::DeviceContext& dc, CanvasResources resources)
    : dc_(dc), resources_(std::move(resources))
{
}

void DcButtonCanvas::Fill(const Rect& area, ColorRef color) { dc_.FillRect(area, color); }
void DcButtonCanvas::Frame(const Rect& area, ColorRef color) { dc_.FrameRect(area, color); }
void DcButtonCanvas::Line(Point from, Point to, ColorRef color) { dc_.DrawLine(from, to, color); }
void DcButtonCanvas::SetPixel(Point at, ColorRef color) { dc_.SetPixel(at.x, at.y, color); }

void DcButtonCanvas::FocusRect(const Rect& area, ColorRef color)
{
    dc_.SetTextColor(color);
    dc_.DrawFocusRect(area);
}

void DcButtonCanvas::Ellipse(const Rect& bounds, ColorRef outline, ColorRef fill)
{
    dc_.Ellipse(bounds, outline, 2, fill);
}

void DcButtonCanvas::Caption(const Rect& target, ColorRef color, bool bold)
{
    if (resources_.caption.empty())
        return;
    // The bold font is used only when one is set; otherwise the normal font is used.
    dc_.SelectFont(bold && resources_.boldFont != nullptr ? resources_.boldFont : resources_.font);
    dc_.SetTextColor(color);
    // Centred across the measured width from its top; lines break only where
    // the caption has line breaks and may run past the rectangle.
    Rect area = target;
    dc_.DrawText(resources_.caption, area, platform::DT_CENTER | platform::DT_NOCLIP);
}

void DcButtonCanvas::Picture(PictureSlot slot, Point at, const BlitMode& mode)
{
    // A missing or null picture draws nothing.
    const platform::Bitmap* picture = slot == PictureSlot::Over ? resources_.pictureOver : resources_.pictureNormal;
    if (picture == nullptr || picture->isNull())
        return;
    // The blit works on the pixels themselves, so the bitmap leaves the
    // context while it runs.
    platform::Bitmap pixels = dc_.SelectBitmap(platform::Bitmap());
    const double ratio = pixels.devicePixelRatio();
    // The logical position is scaled by the image's pixel ratio to index its device pixels.
    BlitPicture(PixelsOf(pixels), DeviceCoordinate(at.x, ratio), DeviceCoordinate(at.y, ratio), PixelsOf(*picture),
                mode);
    // The image is selected back so later drawing goes into it again.
    dc_.SelectBitmap(std::move(pixels));
}

void DcButtonCanvas::BackgroundCopy()
{
    // Without a background copy nothing is drawn, and the image keeps what it had.
    if (resources_.background == nullptr)
        return;
    const platform::Size extent = resources_.background->Extent();
    // The copy is drawn at its own size from the top-left corner, so it covers the button only as
    // far as it reaches.
    dc_.BitBlt(0, 0, extent.width, extent.height, *resources_.background, 0, 0);
}

} // namespace quenlark::ui::button
