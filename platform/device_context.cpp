/*
 * Implements drawing for both kinds of context: a memory context paints into its selected bitmap,
 * and a window context paints through the painter of the surface the window is painting with. At
 * device pixel ratio 1 a memory context writes RGB32 scan lines directly (DirectPixels); every
 * other case goes through Painter(), which resets antialiasing, composition and brush so that each
 * call starts alike. The bitmap painter is created lazily and kept open in bitmapPainter_, so any
 * direct pixel access, bitmap swap or read calls EndPainting first. Frames, lines, focus
 * rectangles and gradients are built from FillRect and SetPixel.
 */
#include "platform/device_context.h"

#include "platform/qt_convert.h"
#include "platform/window_surface.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quenlark::platform {

namespace {

// Rounds to the nearest pixel: logical 3 at ratio 1.5 is lround(4.5) = 5 device pixels.
int DeviceLength(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// Pixels of a line from `from` up to, not including, `to`, by Bresenham's rule.
template <typename Plot> void WalkLine(Point from, Point to, Plot plot)
{
    const int dx = std::abs(to.x - from.x);
    // dy is kept negative so that one error term balances both axes. From (0,0) to (3,1): dx 3, dy
    // -1, error 2, and the pixels plotted are (0,0), (1,0), (2,1).
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    // The loop stops on reaching `to` without plotting it, so from == to plots nothing.
    while (x != to.x || y != to.y) {
        plot(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

} // namespace

// A ratio of zero or less falls back to 1, so DeviceLength and setDevicePixelRatio never receive
// it.
DeviceContext::DeviceContext(bool memory, double ratio) : memory_(memory), ratio_(ratio > 0 ? ratio : 1.0) {}

DeviceContext::~DeviceContext() { EndPainting(); }

std::unique_ptr<DeviceContext> DeviceContext::CreateCompatible(const DeviceContext* reference)
{
    // Without a reference the bitmaps are made at ratio 1.
    return std::unique_ptr<DeviceContext>(new DeviceContext(true, reference ? reference->ratio_ : 1.0));
}

std::unique_ptr<DeviceContext> DeviceContext::CreateCompatible(WindowHandle window)
{
    return std::unique_ptr<DeviceContext>(
        new DeviceContext(true, window != nullptr ? window->devicePixelRatioF() : 1.0));
}

std::unique_ptr<DeviceContext> GetDC(WindowHandle window)
{
    const double ratio = window != nullptr ? window->devicePixelRatioF() : 1.0;
    // A null window yields a context with no surface, which IsValid reports as false and which
    // draws nothing.
    std::unique_ptr<DeviceContext> dc(new DeviceContext(false, ratio));
    if (window == nullptr)
        return dc;
    // The client size is read once here and does not follow later resizes.
    dc->windowExtent_ = Size{window->width(), window->height()};
    dc->window_ = detail::SurfaceOfPaintingWindow(window);
    // With no painting surface the context stays inert and update() requests a repaint, so the
    // window's paint handling draws again.
    if (!dc->window_)
        window->update();
    return dc;
}

// A memory context counts as valid even before a bitmap is selected.
bool DeviceContext::IsValid() const { return memory_ ? true : static_cast<bool>(window_); }

Size DeviceContext::Extent() const
{
    if (!memory_)
        return windowExtent_;
    if (bitmap_.isNull())
        return Size{};
    // Device size divided by the ratio: 300x150 device pixels at ratio 1.5 give a logical 200x100.
    const double ratio = bitmap_.devicePixelRatio();
    return Size{static_cast<int>(std::lround(bitmap_.width() / ratio)),
                static_cast<int>(std::lround(bitmap_.height() / ratio))};
}

Bitmap DeviceContext::CreateCompatibleBitmap(int width, int height) const
{
    // Negative sizes clamp to 0. RGB32 keeps each pixel a 32-bit QRgb, which the direct scan-line
    // writes rely on.
    platform::Bitmap bitmap(DeviceLength(std::max(0, width), ratio_), DeviceLength(std::max(0, height), ratio_),
                            QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio_);
    // Opaque black.
    bitmap.fill(0xFF000000u);
    return bitmap;
}

Bitmap DeviceContext::SelectBitmap(platform::Bitmap bitmap)
{
    // The open painter targets bitmap_, so it must end before bitmap_ is swapped out.
    EndPainting();
    // Other formats are converted to RGB32 for the direct scan-line paths. The ratio is saved and
    // set again on the converted image.
    if (!bitmap.isNull() && bitmap.format() != QImage::Format_RGB32) {
        const double ratio = bitmap.devicePixelRatio();
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
        bitmap.setDevicePixelRatio(ratio);
    }
    std::swap(bitmap, bitmap_);
    return bitmap;
}

// Ends the painter so that its pending drawing is in the bitmap before the caller reads it.
const Bitmap& DeviceContext::Bitmap() const
{
    EndPainting();
    return bitmap_;
}

ColorRef DeviceContext::SetTextColor(ColorRef colour)
{
    const ColorRef previous = textColor_;
    // The top byte is dropped, so CLR_INVALID is stored as white.
    textColor_ = colour & 0x00FFFFFFu;
    return previous;
}

const Font* DeviceContext::SelectFont(const Font* font)
{
    const Font* previous = font_;
    font_ = font;
    return previous;
}

QPainter* DeviceContext::Painter()
{
    if (!memory_) {
        // All contexts taken in one paint share this painter, so its state is reset on every call.
        QPainter* painter = window_ ? window_->Painter() : nullptr;
        if (painter != nullptr)
            ResetPainterState(*painter);
        return painter;
    }
    if (bitmap_.isNull())
        return nullptr;
    if (!bitmapPainter_) {
        bitmapPainter_ = std::make_unique<QPainter>(&bitmap_);
        // If the painter cannot begin on the image, it is dropped and nullptr is returned; a later
        // call tries again.
        if (!bitmapPainter_->isActive()) {
            bitmapPainter_.reset();
            return nullptr;
        }
    }
    ResetPainterState(*bitmapPainter_);
    return bitmapPainter_.get();
}

void DeviceContext::ResetPainterState(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The pen is left as it is; each caller that strokes sets its own pen.
    painter.setBrush(Qt::NoBrush);
}

// Const so that const readers such as GetPixel and Bitmap can flush; the painter and bitmap are
// mutable for this.
void DeviceContext::EndPainting() const
{
    if (bitmapPainter_) {
        bitmapPainter_->end();
        bitmapPainter_.reset();
    }
}

// Direct writes are used only when one logical pixel is exactly one device pixel.
bool DeviceContext::DirectPixels() const { return memory_ && !bitmap_.isNull() && bitmap_.devicePixelRatio() == 1.0; }

void DeviceContext::FillRows(const Rect& rect, ColorRef colour)
{
    EndPainting();
    const int left = std::max(rect.left, 0);
    // Clips to the bitmap. The max on the fill end keeps a rectangle lying wholly to the left or
    // right from filling anything.
    const int right = std::min(rect.right, bitmap_.width());
    const int top = std::max(rect.top, 0);
    const int bottom = std::min(rect.bottom, bitmap_.height());
    const auto value = static_cast<QRgb>(detail::ToQRgb(colour));
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap_.scanLine(y));
        std::fill(line + left, line + std::max(left, right), value);
    }
}

void DeviceContext::FillRect(const Rect& rect, ColorRef colour)
{
    if (rect.IsEmpty())
        return;
    // Takes the direct path whenever one is possible; otherwise fills through the painter, and
    // draws nothing if there is none.
    if (DirectPixels()) {
        FillRows(rect, colour);
        return;
    }
    if (QPainter* painter = Painter())
        painter->fillRect(detail::ToQRect(rect), detail::ToQColor(colour));
}

void DeviceContext::FrameRect(const Rect& rect, ColorRef colour)
{
    if (rect.IsEmpty())
        return;
    // Four one-pixel strips; the corners are filled twice in the same colour.
    FillRect(Rect{rect.left, rect.top, rect.right, rect.top + 1}, colour);
    FillRect(Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    FillRect(Rect{rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    FillRect(Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

void DeviceContext::DrawLine(Point from, Point to, ColorRef colour)
{
    if (from.y == to.y) {
        // The end pixel is excluded in either direction. From (5,2) to (1,2) gives left 2 and
        // right 6, so x runs 2..5 and `from` is included.
        const int left = from.x <= to.x ? from.x : to.x + 1;
        const int right = from.x <= to.x ? to.x : from.x + 1;
        FillRect(Rect{left, from.y, right, from.y + 1}, colour);
        return;
    }
    if (from.x == to.x) {
        const int top = from.y <= to.y ? from.y : to.y + 1;
        const int bottom = from.y <= to.y ? to.y : from.y + 1;
        FillRect(Rect{from.x, top, from.x + 1, bottom}, colour);
        return;
    }
    // Sloped lines are plotted pixel by pixel.
    WalkLine(from, to, [&](int x, int y) { SetPixel(x, y, colour); });
}

void DeviceContext::SetPixel(int x, int y, ColorRef colour)
{
    if (DirectPixels()) {
        if (x < 0 || y < 0 || x >= bitmap_.width() || y >= bitmap_.height())
            return;
        // The painter is ended so that none of its pending output lands over this pixel later.
        EndPainting();
        reinterpret_cast<QRgb*>(bitmap_.scanLine(y))[x] = static_cast<QRgb>(detail::ToQRgb(colour));
        return;
    }
    // At ratio 2 this one logical pixel covers 2x2 device pixels.
    FillRect(Rect{x, y, x + 1, y + 1}, colour);
}

ColorRef DeviceContext::GetPixel(int x, int y) const
{
    // Window contexts cannot be read.
    if (!memory_ || bitmap_.isNull())
        return CLR_INVALID;
    EndPainting();
    const double ratio = bitmap_.devicePixelRatio();
    // Samples the device pixel at the logical pixel's top-left corner: x 3 at ratio 2 reads device
    // column 6.
    const int dx = DeviceLength(x, ratio);
    const int dy = DeviceLength(y, ratio);
    if (x < 0 || y < 0 || dx >= bitmap_.width() || dy >= bitmap_.height())
        return CLR_INVALID;
    return detail::FromQRgb(bitmap_.pixel(dx, dy));
}

void DeviceContext::Ellipse(const Rect& bounds, ColorRef outline, int outlineWidth, std::optional<ColorRef> fill)
{
    if (bounds.IsEmpty())
        return;
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    // Width and height are one less than those of bounds.
    const QRect inner(bounds.left, bounds.top, bounds.Width() - 1, bounds.Height() - 1);
    if (fill) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(detail::ToQColor(*fill));
        painter->drawEllipse(inner);
        // The brush is cleared so that the outline pass adds no fill.
        painter->setBrush(Qt::NoBrush);
    }
    if (outlineWidth > 0) {
        QPen pen(detail::ToQColor(outline));
        pen.setWidth(outlineWidth);
        painter->setPen(pen);
        // Half the pen width is inset so the stroke centred on the path stays inside: width 3
        // gives inset 1.
        const int inset = outlineWidth / 2;
        painter->drawEllipse(inner.adjusted(inset, inset, -inset, -inset));
    }
}

bool DeviceContext::GradientFill(const TriVertex& first, const TriVertex& second, std::uint32_t mode)
{
    // Only the two rectangle modes are handled; any other mode returns false and draws nothing.
    if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)
        return false;
    const bool vertical = mode == GRADIENT_FILL_RECT_V;
    // The vertex nearer the origin of the fill's axis gives the starting colour.
    const bool firstLeads = vertical ? first.y <= second.y : first.x <= second.x;
    const TriVertex& from = firstLeads ? first : second;
    const TriVertex& to = firstLeads ? second : first;
    // The rectangle is normalised, whatever corner order the vertices come in.
    const Rect area{std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
                    std::max(first.y, second.y)};
    if (area.IsEmpty())
        return true;
    const int steps = vertical ? area.Height() : area.Width();
    auto channel = [steps](std::uint16_t a, std::uint16_t b, int step) {
        // Linear blend in 16-bit channels, then shifted down to 8 bits. Red 0xFF00 to 0 over 4
        // steps gives 0x7F80 at step 2, which is 127. The last band is at step steps-1, so it
        // stops short of `to`'s colour.
        const std::int64_t value = a + (static_cast<std::int64_t>(b) - a) * step / steps;
        return static_cast<int>(value >> 8);
    };
    for (int step = 0; step < steps; ++step) {
        const ColorRef colour = Rgb(channel(from.red, to.red, step), channel(from.green, to.green, step),
                                    channel(from.blue, to.blue, step));
        // One band one pixel thick per step along the gradient's axis.
        const Rect band = vertical ? Rect{area.left, area.top + step, area.right, area.top + step + 1}
                                   : Rect{area.left + step, area.top, area.left + step + 1, area.bottom};
        FillRect(band, colour);
    }
    return true;
}

void DeviceContext::DrawFocusRect(const Rect& rect)
{
    if (rect.IsEmpty())
        return;
    // A checkerboard aligned to the context's origin, as a dotted brush lies.
    auto dot = [this](int x, int y) {
        // The parity of x+y in context coordinates keeps the pattern fixed wherever the rect lies:
        // for a rect at (1,0), (1,0) is skipped and (2,0) is drawn.
        if (((x + y) & 1) == 0)
            SetPixel(x, y, textColor_);
    };
    for (int x = rect.left; x < rect.right; ++x) {
        dot(x, rect.top);
        dot(x, rect.bottom - 1);
    }
    // The side columns skip the first and last rows, which the top and bottom passes already
    // covered.
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        dot(rect.left, y);
        dot(rect.right - 1, y);
    }
}

bool DeviceContext::BitBlt(int x, int y, int width, int height, const DeviceContext& source, int sourceX, int sourceY)
{
    if (!source.memory_ || source.bitmap_.isNull() || width <= 0 || height <= 0)
        return false;
    // Flushes the source's painter so that its drawing is in the bitmap before it is read.
    source.EndPainting();
    QPainter* painter = Painter();
    if (painter == nullptr)
        return false;
    const double ratio = source.bitmap_.devicePixelRatio();
    // Source composition copies the pixels exactly instead of blending them; SourceOver is then
    // set back for later calls.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QRectF(x, y, width, height), source.bitmap_,
                       QRectF(sourceX * ratio, sourceY * ratio, width * ratio, height * ratio));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

bool DeviceContext::TransparentBlt(int x, int y, int width, int height, const DeviceContext& source, int sourceX,
                                   int sourceY, int sourceWidth, int sourceHeight, ColorRef transparent)
{
    if (!source.memory_ || source.bitmap_.isNull() || width <= 0 || height <= 0 || sourceWidth <= 0
        || sourceHeight <= 0)
        return false;
    source.EndPainting();
    const QImage& from = source.bitmap_;
    // Only RGB is compared, so a pixel's alpha never affects whether it matches the key.
    const QRgb key = static_cast<QRgb>(detail::ToQRgb(transparent)) & 0x00FFFFFFu;

    // Unscaled copy at ratio 1 on both sides: source and destination are clipped per pixel, and
    // pixels matching the key are skipped.
    if (DirectPixels() && from.devicePixelRatio() == 1.0 && width == sourceWidth && height == sourceHeight) {
        EndPainting();
        for (int row = 0; row < height; ++row) {
            const int sy = sourceY + row;
            const int dy = y + row;
            if (sy < 0 || sy >= from.height() || dy < 0 || dy >= bitmap_.height())
                continue;
            const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(sy));
            auto* out = reinterpret_cast<QRgb*>(bitmap_.scanLine(dy));
            for (int column = 0; column < width; ++column) {
                const int sx = sourceX + column;
                const int dx = x + column;
                if (sx < 0 || sx >= from.width() || dx < 0 || dx >= bitmap_.width())
                    continue;
                if ((in[sx] & 0x00FFFFFFu) != key)
                    out[dx] = in[sx];
            }
        }
        return true;
    }

    QPainter* painter = Painter();
    if (painter == nullptr)
        return false;
    const double ratio = from.devicePixelRatio();
    // Scaled path: copies the source rectangle in device pixels into ARGB32 so that key pixels can
    // become fully transparent (0). SourceOver then leaves the destination showing through them.
    QImage masked = from.copy(QRect(DeviceLength(sourceX, ratio), DeviceLength(sourceY, ratio),
                                    DeviceLength(sourceWidth, ratio), DeviceLength(sourceHeight, ratio)))
                        .convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < masked.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(row));
        for (int column = 0; column < masked.width(); ++column) {
            if ((line[column] & 0x00FFFFFFu) == key)
                line[column] = 0;
        }
    }
    painter->drawImage(QRectF(x, y, width, height), masked);
    return true;
}

std::vector<ColorRef> DeviceContext::ReadPixels(const Rect& rect) const
{
    std::vector<ColorRef> pixels;
    if (rect.IsEmpty())
        return pixels;
    // The product is taken in size_t so that a large rectangle does not overflow int.
    pixels.reserve(static_cast<std::size_t>(rect.Width()) * static_cast<std::size_t>(rect.Height()));
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            pixels.push_back(GetPixel(x, y));
    }
    return pixels;
}

bool DeviceContext::WritePixels(const Rect& rect, const std::vector<ColorRef>& pixels)
{
    // The pixel count must equal width times height exactly; otherwise nothing is written and
    // false is returned.
    if (!memory_ || bitmap_.isNull() || rect.IsEmpty()
        || pixels.size() != static_cast<std::size_t>(rect.Width()) * static_cast<std::size_t>(rect.Height()))
        return false;
    const Size extent = Extent();
    std::size_t index = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x, ++index) {
            // Skips pixels outside the extent and CLR_INVALID entries, so writing back what
            // ReadPixels returned restores only the pixels that could be read.
            if (x >= 0 && y >= 0 && x < extent.width && y < extent.height && pixels[index] != CLR_INVALID)
                SetPixel(x, y, pixels[index]);
        }
    }
    return true;
}

} // namespace quenlark::platform
