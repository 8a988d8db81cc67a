#pragma once

#include "platform/bitmap.h"
#include "platform/color_ref.h"
#include "platform/geometry.h"
#include "platform/window_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QPainter;

namespace quenlark::platform {

class Font;

namespace detail {
struct WindowSurface;
}

// DrawText formats.
constexpr std::uint32_t DT_LEFT = 0x0;
constexpr std::uint32_t DT_TOP = 0x0;
constexpr std::uint32_t DT_CENTER = 0x1;
constexpr std::uint32_t DT_RIGHT = 0x2;
constexpr std::uint32_t DT_VCENTER = 0x4;
constexpr std::uint32_t DT_BOTTOM = 0x8;
constexpr std::uint32_t DT_WORDBREAK = 0x10;
constexpr std::uint32_t DT_SINGLELINE = 0x20;
constexpr std::uint32_t DT_NOCLIP = 0x100;
constexpr std::uint32_t DT_CALCRECT = 0x400;
constexpr std::uint32_t DT_NOPREFIX = 0x800;

// DrawEdge edges and border flags.
constexpr std::uint32_t BDR_RAISEDOUTER = 0x1;
constexpr std::uint32_t BDR_SUNKENOUTER = 0x2;
constexpr std::uint32_t BDR_RAISEDINNER = 0x4;
constexpr std::uint32_t BDR_SUNKENINNER = 0x8;
constexpr std::uint32_t EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr std::uint32_t EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr std::uint32_t EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr std::uint32_t EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr std::uint32_t BF_LEFT = 0x1;
constexpr std::uint32_t BF_TOP = 0x2;
constexpr std::uint32_t BF_RIGHT = 0x4;
constexpr std::uint32_t BF_BOTTOM = 0x8;
constexpr std::uint32_t BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr std::uint32_t BF_MIDDLE = 0x800;
constexpr std::uint32_t BF_ADJUST = 0x2000;

// GradientFill modes.
constexpr std::uint32_t GRADIENT_FILL_RECT_H = 0;
constexpr std::uint32_t GRADIENT_FILL_RECT_V = 1;

// A corner of a gradient: 16-bit channels, the 8-bit value times 256.
struct TriVertex {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    std::uint16_t alpha = 0;
};

// A device context: something to draw on, with a text colour and a selected
// font. A memory context draws into the bitmap selected into it; a window
// context draws on a window while it paints. Drawing is aliased, so the
// pixels each operation promises are exactly the pixels it produces. Text is
// drawn with a transparent background. Coordinates are logical pixels; a
// bitmap with a device pixel ratio above 1 holds that many device pixels per
// logical pixel.
class DeviceContext {
public:
    // A memory context with no bitmap yet. Its compatible bitmaps take the
    // device pixel ratio of `reference` (1 without one).
    static std::unique_ptr<DeviceContext> CreateCompatible(const DeviceContext* reference);
    // A memory context whose compatible bitmaps take the ratio of the screen
    // `window` is on.
    static std::unique_ptr<DeviceContext> CreateCompatible(WindowHandle window);

    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // False for a window context taken while the window was not painting.
    bool IsValid() const;
    bool IsMemory() const { return memory_; }
    double DevicePixelRatio() const { return ratio_; }
    // The logical size of the selected bitmap or of the window's client area.
    Size Extent() const;

    // A black bitmap of `width` x `height` logical pixels at this context's ratio.
    platform::Bitmap CreateCompatibleBitmap(int width, int height) const;
    // Selects a bitmap into a memory context and returns the one selected before.
    platform::Bitmap SelectBitmap(platform::Bitmap bitmap);
    const platform::Bitmap& Bitmap() const;

    ColorRef SetTextColor(ColorRef colour);
    ColorRef TextColor() const { return textColor_; }
    // Selects a font (not owned) and returns the one selected before; nullptr
    // stands for the default font.
    const Font* SelectFont(const Font* font);
    const Font* SelectedFont() const { return font_; }

    void FillRect(const Rect& rect, ColorRef colour);
    // The one-pixel outline just inside `rect`.
    void FrameRect(const Rect& rect, ColorRef colour);
    // A one-pixel line from `from` up to, not including, `to`.
    void DrawLine(Point from, Point to, ColorRef colour);
    void SetPixel(int x, int y, ColorRef colour);
    // CLR_INVALID outside the bitmap, and for window contexts.
    ColorRef GetPixel(int x, int y) const;
    void Ellipse(const Rect& bounds, ColorRef outline, int outlineWidth, std::optional<ColorRef> fill);
    // The two-point rectangle gradient: colours of the first vertex at its
    // edge, fading linearly towards the second's.
    bool GradientFill(const TriVertex& first, const TriVertex& second, std::uint32_t mode);
    // A 3D edge in the system colours. Supports the sides, BF_MIDDLE and
    // BF_ADJUST (`rect` then shrinks by the width drawn).
    bool DrawEdge(Rect& rect, std::uint32_t edge, std::uint32_t flags);
    // Every other pixel of the outline in the text colour.
    void DrawFocusRect(const Rect& rect);
    // Draws text (UTF-8; bytes that are not UTF-8 read as Latin-1) in the text
    // colour with the selected font. "&" marks an underlined access key unless
    // DT_NOPREFIX; DT_CALCRECT measures instead and sets `rect`'s right and
    // bottom. Returns the height of the text.
    int DrawText(std::string_view text, Rect& rect, std::uint32_t format);
    bool BitBlt(int x, int y, int width, int height, const DeviceContext& source, int sourceX, int sourceY);
    // Copies the source rectangle (scaled when the sizes differ) except the
    // pixels of the transparent colour.
    bool TransparentBlt(int x, int y, int width, int height, const DeviceContext& source, int sourceX, int sourceY,
                        int sourceWidth, int sourceHeight, ColorRef transparent);

    // Row by row; pixels outside a memory context's bitmap read as CLR_INVALID
    // and are not written.
    std::vector<ColorRef> ReadPixels(const Rect& rect) const;
    bool WritePixels(const Rect& rect, const std::vector<ColorRef>& pixels);

private:
    friend std::unique_ptr<DeviceContext> GetDC(WindowHandle window);
    DeviceContext(bool memory, double ratio);

    QPainter* Painter();
    void EndPainting() const;
    bool DirectPixels() const;
    void ResetPainterState(QPainter& painter) const;
    void FillRows(const Rect& rect, ColorRef colour);

    bool memory_;
    double ratio_;
    ColorRef textColor_ = 0;
    const Font* font_ = nullptr;
    mutable platform::Bitmap bitmap_;
    mutable std::unique_ptr<QPainter> bitmapPainter_;
    std::shared_ptr<detail::WindowSurface> window_;
    Size windowExtent_;
};

// A context for a window's client area. A window can be drawn on only while it
// paints (WM_PAINT, WM_PAINTREQUEST or its own painting); at any other time the
// context draws nothing and the window is asked to repaint, so that its paint
// handling draws again. Contexts taken in one paint share one painter.
std::unique_ptr<DeviceContext> GetDC(WindowHandle window);

// The device context carried by a WM_PRINTCLIENT message.
inline DeviceContext* DeviceContextFromWParam(WParam wParam) { return reinterpret_cast<DeviceContext*>(wParam); }
inline WParam ToWParam(DeviceContext* dc) { return reinterpret_cast<WParam>(dc); }

} // namespace quenlark::platform
