/*
 * Four looks drawn from fills, frames, lines and single pixels: a light face in a dark frame, a
 * flat framed face, one that adds nothing to the face, and one that copies the container's
 * background. Each up or down state that fills paints the face before the caption, so the fill
 * never covers it. BackgroundCopy likewise comes first in the copy look.
 */
#include "ui/button/button_looks.h"

namespace quenlark::ui::button {

namespace {

// Type 4: a light face in a dark frame.
void LightFace(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    const int w = d.W();
    const int h = d.H();
    d.Fill(1, 1, w - 2, h - 2, p.light);
    d.Frame(0, 0, w, h, p.darkShadow);
    // The four corner pixels just inside the frame are painted dark too, which rounds off the
    // inner corners.
    d.Pixel(1, 1, p.darkShadow);
    d.Pixel(w - 2, 1, p.darkShadow);
    d.Pixel(1, h - 2, p.darkShadow);
    d.Pixel(w - 2, h - 2, p.darkShadow);
    d.Line(2, 1, w - 2, 1, p.highlight);
    d.Line(1, 2, 1, h - 2, p.highlight);
    // Bottom and right each get two lines, face on the inner row and shadow on the outer, for a
    // two-step edge.
    d.Line(2, h - 3, w - 2, h - 3, p.face);
    d.Line(w - 3, 2, w - 3, h - 3, p.face);
    d.Line(2, h - 2, w - 2, h - 2, p.shadow);
    d.Line(w - 2, 2, w - 2, h - 2, p.shadow);
}

void LightUp(ButtonDrawing& d)
{
    LightFace(d);
    d.CaptionUp();
    d.Focus();
}

void LightDown(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    const int w = d.W();
    const int h = d.H();
    // Darker towards the top left, in steps, as if pressed into the frame.
    d.Fill(1, 1, w - 2, h - 2, d.Off(p.shadow, -16));
    d.Frame(0, 0, w, h, p.darkShadow);
    d.Pixel(1, 1, p.darkShadow);
    d.Pixel(w - 2, 1, p.darkShadow);
    d.Pixel(1, h - 2, p.darkShadow);
    d.Pixel(w - 2, h - 2, p.darkShadow);
    d.Line(2, 1, w - 2, 1, d.Off(p.shadow, -64));
    d.Line(1, 2, 1, h - 2, d.Off(p.shadow, -64));
    d.Line(2, 2, w - 2, 2, d.Off(p.shadow, -48));
    d.Line(2, 3, 2, h - 2, d.Off(p.shadow, -48));
    d.Line(2, h - 2, w - 2, h - 2, d.Off(p.shadow, -32));
    d.Line(w - 2, 2, w - 2, h - 2, d.Off(p.shadow, -32));
    d.Caption(kCaptionPressed);
    d.Focus();
}

void LightDisabled(ButtonDrawing& d)
{
    LightFace(d);
    d.Caption(kCaptionEmbossed);
}

// Type 5: flat and framed; focus frames the caption.
void FlatUp(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    const int w = d.W();
    const int h = d.H();
    d.Fill(0, 0, w, h, d.Off(p.face, 12));
    d.Frame(1, 1, w - 2, h - 2, p.highlight);
    d.Frame(0, 0, w, h, d.Off(p.shadow, -26));
    d.CaptionUp();
    const ButtonPaint& paint = d.Paint();
    // This look marks focus itself instead of calling Focus: it draws a frame one pixel outside
    // the caption rectangle, in a fixed colour rather than a palette colour.
    if (paint.showFocusRect && paint.hasFocus)
        d.Canvas().Frame(paint.layout.caption.Inflated(1, 1), platform::Rgb(153, 153, 204));
}

void FlatDown(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    const int w = d.W();
    const int h = d.H();
    d.Fill(0, 0, w, h, d.Off(p.shadow, 16));
    d.Frame(0, 0, w, h, d.Off(p.shadow, -26));
    d.Line(w - 2, 1, w - 2, h - 1, p.highlight);
    d.Line(1, h - 2, w - 1, h - 2, p.highlight);
    d.KeepPressedCaptionInPlace();
    d.Caption(kCaptionPressed);
}

void FlatDisabled(ButtonDrawing& d)
{
    // Disabled draws only the caption and a shadow frame, with no fill of its own.
    d.Caption(kCaptionFlatDisabled);
    d.Frame(0, 0, d.W(), d.H(), d.Pal().shadow);
}

// Type 10: the face and the pictures, nothing else.
void Nothing(ButtonDrawing&) {}

// Type 11: the container shows through.
void CopyUp(ButtonDrawing& d)
{
    // The copy is made first, so the caption is drawn over the container's pixels rather than
    // under them.
    d.Canvas().BackgroundCopy();
    d.CaptionUp();
    d.Focus();
}

void CopyDown(ButtonDrawing& d)
{
    d.Canvas().BackgroundCopy();
    d.Caption(kCaptionPressed);
    d.Focus();
}

void CopyDisabled(ButtonDrawing& d)
{
    d.Canvas().BackgroundCopy();
    d.Caption(kCaptionEmbossed);
}

} // namespace

ButtonLook LightFaceLook() { return ButtonLook{LightUp, LightDown, LightDisabled}; }
ButtonLook FlatFramedLook() { return ButtonLook{FlatUp, FlatDown, FlatDisabled}; }
// One empty function serves all three states, so the face and pictures look the same up, down or
// disabled.
ButtonLook FaceOnlyLook() { return ButtonLook{Nothing, Nothing, Nothing}; }
ButtonLook BackgroundCopyLook() { return ButtonLook{CopyUp, CopyDown, CopyDisabled}; }

} // namespace quenlark::ui::button
