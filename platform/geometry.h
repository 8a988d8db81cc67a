#pragma once

#include <cstdint>

namespace quenlark::platform {

// Layouts are written in twips and placed on a 96-dpi logical pixel grid;
// Qt's high-DPI scaling maps that grid to the screen.
constexpr int kTwipsPerPixel = 15;
constexpr int kLogicalPixelsPerInch = 96;

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// Right and bottom edges are excluded, so width = right - left.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect FromSize(int left, int top, int width, int height)
    {
        return Rect{left, top, left + width, top + height};
    }
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Grows (positive) or shrinks (negative) every side, as InflateRect does.
    constexpr Rect Inflated(int dx, int dy) const { return Rect{left - dx, top - dy, right + dx, bottom + dy}; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Twips to the nearest logical pixel, halves away from zero.
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

} // namespace quenlark::platform
