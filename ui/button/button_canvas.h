#pragma once

#include "platform/geometry.h"
#include "ui/button/button_colors.h"
#include "ui/button/picture_blit.h"

namespace quenlark::ui::button {

using platform::Point;
using platform::Rect;

enum class PictureSlot { Normal, Over };

// What a button look draws with. Coordinates are the control's pixels.
class ButtonCanvas {
public:
    virtual ~ButtonCanvas() = default;

    // The pixels left <= x < right, top <= y < bottom.
    virtual void Fill(const Rect& area, ColorRef color) = 0;
    // The one-pixel outline just inside the rectangle.
    virtual void Frame(const Rect& area, ColorRef color) = 0;
    // A one-pixel line up to, not including, the end point.
    virtual void Line(Point from, Point to, ColorRef color) = 0;
    virtual void SetPixel(Point at, ColorRef color) = 0;
    // The dotted focus rectangle along the inside of the rectangle.
    virtual void FocusRect(const Rect& area, ColorRef color) = 0;
    // An ellipse within the rectangle, filled, with a two-pixel outline.
    virtual void Ellipse(const Rect& bounds, ColorRef outline, ColorRef fill) = 0;
    // The caption, centred across the rectangle's width from its top, not
    // wrapped, with its access key underlined.
    virtual void Caption(const Rect& target, ColorRef color, bool bold) = 0;
    virtual void Picture(PictureSlot slot, Point at, const BlitMode& mode) = 0;
    // The container's pixels under the control, as last copied.
    virtual void BackgroundCopy() = 0;
};

} // namespace quenlark::ui::button
