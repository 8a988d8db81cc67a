#pragma once

#include "ui/button/button_paint.h"

namespace quenlark::ui::button {

// Caption modes: how and where the caption is drawn.
enum CaptionMode : int {
    kCaptionRest = 0,
    kCaptionHover = 1,
    kCaptionPressed = 2,
    kCaptionEmbossed = 3, // disabled
    kCaptionFlatDisabled = 4,
    kCaptionGradientDisabled = 5,
    kCaptionShadedDisabled = 6,
    kCaptionShadedPressed = 7,
};

// The shared steps the looks are drawn from, bound to one redraw.
class ButtonDrawing {
public:
    ButtonDrawing(const ButtonPaint& paint, ButtonCanvas& canvas);

    const ButtonPaint& Paint() const { return paint_; }
    const ButtonPalette& Pal() const { return paint_.palette; }
    ButtonCanvas& Canvas() { return canvas_; }
    int W() const { return paint_.client.width; }
    int H() const { return paint_.client.height; }
    bool Hovered() const { return paint_.hovered; }

    // OffsetColor with this button's soft bevel.
    ColorRef Off(ColorRef color, int n, bool blueScaled = false) const;

    void Fill(int x, int y, int w, int h, ColorRef c) { canvas_.Fill(Rect::FromSize(x, y, w, h), c); }
    void Frame(int x, int y, int w, int h, ColorRef c) { canvas_.Frame(Rect::FromSize(x, y, w, h), c); }
    void Line(int x1, int y1, int x2, int y2, ColorRef c) { canvas_.Line(Point{x1, y1}, Point{x2, y2}, c); }
    void Pixel(int x, int y, ColorRef c) { canvas_.SetPixel(Point{x, y}, c); }
    // One ring inset by k, lighter colour first for a raised edge; unless
    // single, a second ring inside it in c3 and c4.
    void Bevel(ColorRef c1, ColorRef c2, ColorRef c3, ColorRef c4, int k, bool single);
    void SingleBevel(ColorRef c1, ColorRef c2) { Bevel(c1, c2, 0, 0, 0, true); }

    // Draws the caption in a mode and remembers the mode.
    void Caption(int mode);
    // The up caption: hovered or at rest.
    void CaptionUp() { Caption(paint_.hovered ? kCaptionHover : kCaptionRest); }
    // The caption effect and the caption in one colour at a rectangle.
    void CaptionWithEffect(const Rect& target, ColorRef color, bool pressed);
    void Focus();
    void BoldCaption(bool on) { boldCaption_ = on; }
    // Draws the pressed caption at the resting place (a flat look).
    void KeepPressedCaptionInPlace() { pressedInPlace_ = true; }
    int LastCaptionMode() const { return lastMode_; }

private:
    void Ring(ColorRef topLeft, ColorRef bottomRight, int inset);
    void CaptionEffect(const Rect& target, bool pressed);

    const ButtonPaint& paint_;
    ButtonCanvas& canvas_;
    int lastMode_;
    bool boldCaption_ = false;
    bool pressedInPlace_ = false;
};

// The look of each type for the three visible states.
void DrawLookUp(ButtonDrawing& d);
void DrawLookDown(ButtonDrawing& d);
void DrawLookDisabled(ButtonDrawing& d);

// The pictures for the state drawn.
void DrawPictures(ButtonDrawing& d);

} // namespace quenlark::ui::button
