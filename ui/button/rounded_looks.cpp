/*
 * Two looks: an oval, and a face shaded from the highlight colour. The oval draws a filled ellipse
 * over the whole button with the caption on top. The shaded look paints the body, sets the bold
 * caption, then draws caption, frames and focus in that order, so the frames sit over the
 * caption's edges.
 */
#include "ui/button/button_looks.h"

#include <cmath>

namespace quenlark::ui::button {

namespace {

// Type 13: an oval.
void OvalUp(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    // The outline matches the fill until the pointer is over the button, when it turns to the
    // shadow colour.
    d.Canvas().Ellipse(Rect::FromSize(0, 0, d.W(), d.H()), d.Hovered() ? p.shadow : p.face, p.face);
    d.CaptionUp();
}

void OvalDown(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    d.Canvas().Ellipse(Rect::FromSize(0, 0, d.W(), d.H()), p.darkShadow, d.Off(p.face, -32));
    d.Caption(kCaptionPressed);
}

void OvalDisabled(ButtonDrawing& d) { d.Caption(kCaptionEmbossed); }

// Type 14: shaded from white at the top, with glints along the top and left.
void ShadedBody(ButtonDrawing& d, bool flat)
{
    const ButtonPalette& p = d.Pal();
    const int w = d.W();
    const int h = d.H();
    if (flat) {
        d.Fill(0, 0, w, h, p.light);
    } else {
        // Row i is offset by round(-58 * i / h): with h = 29, row 1 gets -2 and row 29 gets -58.
        for (int i = 1; i <= h; ++i)
            d.Line(0, i, w, i, d.Off(p.highlight, static_cast<int>(std::nearbyint(-58.0 * i / h))));
    }
}

void ShadedFrames(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    const int w = d.W();
    const int h = d.H();
    d.Frame(0, 0, w, h, d.Off(p.shadow, -50));
    d.Frame(1, 1, w - 2, h - 2, d.Off(p.face, -9));
    d.Line(2, 2, w - 2, 2, p.highlight);
    d.Line(2, 3, 2, h - 2, p.highlight);
}

void ShadedUp(ButtonDrawing& d)
{
    ShadedBody(d, d.Hovered());
    // Set before the caption is drawn, so a default button's caption comes out bold; hovering
    // passes flat to the body above, so it fills with the light colour instead of the shaded rows.
    d.BoldCaption(d.Paint().shownAsDefault);
    d.CaptionUp();
    ShadedFrames(d);
    d.Focus();
}

void ShadedDown(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    const int w = d.W();
    const int h = d.H();
    d.Fill(0, 0, w, h, d.Off(p.face, -9));
    d.Frame(0, 0, w, h, d.Off(p.shadow, -48));
    d.Line(1, h - 2, w - 1, h - 2, p.highlight);
    d.Line(w - 2, 1, w - 2, h - 1, p.highlight);
    d.BoldCaption(d.Paint().shownAsDefault);
    d.Caption(kCaptionShadedPressed);
    d.Focus();
}

void ShadedDisabled(ButtonDrawing& d)
{
    ShadedBody(d, false);
    d.BoldCaption(d.Paint().shownAsDefault);
    d.Caption(kCaptionShadedDisabled);
    ShadedFrames(d);
}

} // namespace

ButtonLook OvalLook() { return ButtonLook{OvalUp, OvalDown, OvalDisabled}; }
ButtonLook ShadedLook() { return ButtonLook{ShadedUp, ShadedDown, ShadedDisabled}; }

} // namespace quenlark::ui::button
