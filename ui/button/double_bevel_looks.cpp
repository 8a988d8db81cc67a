/*
 * Four looks built from bevels: a framed double bevel, the classic push button, a thick flat
 * bevel, and a bevel that shows only on hover. Each look is three drawing functions, for up, down
 * and disabled, handed to ButtonLook in that order. In each function the caption comes before the
 * edges, so the bevel and frame paint over any caption overlap, and Focus comes last.
 */
#include "ui/button/button_looks.h"

namespace quenlark::ui::button {

namespace {

// Type 1: a dark frame around a double bevel.
void FramedRaised(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    // Inset 1 keeps the bevel off the outermost ring, and the dark frame then fills that ring.
    d.Bevel(p.highlight, p.shadow, p.highlight, p.shadow, 1, false);
    d.Frame(0, 0, d.W(), d.H(), p.darkShadow);
}

void FramedUp(ButtonDrawing& d)
{
    d.CaptionUp();
    FramedRaised(d);
    d.Focus();
}

void FramedDown(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    d.Caption(kCaptionPressed);
    // Same colours as the raised bevel with light and dark swapped, so the face looks pushed in.
    d.Bevel(p.shadow, p.highlight, p.shadow, p.highlight, 1, false);
    d.Frame(0, 0, d.W(), d.H(), p.darkShadow);
    d.Focus();
}

void FramedDisabled(ButtonDrawing& d)
{
    d.Caption(kCaptionEmbossed);
    FramedRaised(d);
}

// Type 2: the classic push button, framed when it is the default button.
bool ShownAsDefault(const ButtonDrawing& d) { return d.Paint().shownAsDefault && d.Paint().showFocusRect; }

void ClassicRaised(ButtonDrawing& d, int inset)
{
    const ButtonPalette& p = d.Pal();
    d.Bevel(p.highlight, p.darkShadow, p.light, p.shadow, inset, false);
}

void ClassicUp(ButtonDrawing& d)
{
    d.CaptionUp();
    // The default frame appears only when both shownAsDefault and showFocusRect are set; otherwise
    // the bevel starts at the edge with inset 0.
    if (ShownAsDefault(d)) {
        ClassicRaised(d, 1);
        d.Focus();
        d.Frame(0, 0, d.W(), d.H(), d.Pal().darkShadow);
    } else {
        ClassicRaised(d, 0);
    }
}

void ClassicDown(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    d.Caption(kCaptionPressed);
    if (ShownAsDefault(d)) {
        // A pressed default button gets no bevel, only a dark outer frame and a shadow inner
        // frame.
        d.Frame(0, 0, d.W(), d.H(), p.darkShadow);
        d.Frame(1, 1, d.W() - 2, d.H() - 2, p.shadow);
        d.Focus();
    } else {
        d.Bevel(p.darkShadow, p.highlight, p.shadow, p.light, 0, false);
    }
}

void ClassicDisabled(ButtonDrawing& d)
{
    d.Caption(kCaptionEmbossed);
    ClassicRaised(d, 0);
}

// Type 6: a thick flat bevel.
void ThickRaised(ButtonDrawing& d)
{
    // The light edge is the palette's light colour passed through Off with 8, and the same value
    // serves both lit sides.
    const ColorRef light = d.Off(d.Pal().light, 8);
    d.Bevel(light, d.Pal().shadow, light, d.Pal().shadow, 0, false);
}

void ThickUp(ButtonDrawing& d)
{
    d.CaptionUp();
    ThickRaised(d);
    d.Focus();
}

void ThickDown(ButtonDrawing& d)
{
    const ColorRef light = d.Off(d.Pal().light, 8);
    d.Caption(kCaptionPressed);
    d.Bevel(d.Pal().shadow, light, d.Pal().shadow, light, 0, false);
    d.Focus();
}

void ThickDisabled(ButtonDrawing& d)
{
    d.Caption(kCaptionFlatDisabled);
    ThickRaised(d);
}

// Type 12: nothing but the caption until the pointer comes.
void HoverDoubleUp(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    d.CaptionUp();
    // Away from the pointer, the up state shows only caption and focus; the down state always gets
    // the bevel.
    if (d.Hovered())
        d.Bevel(p.highlight, p.darkShadow, p.light, p.shadow, 0, false);
    d.Focus();
}

void HoverDoubleDown(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    d.Caption(kCaptionPressed);
    d.Bevel(p.darkShadow, p.highlight, p.shadow, p.light, 0, false);
    d.Focus();
}

void HoverDoubleDisabled(ButtonDrawing& d) { d.Caption(kCaptionEmbossed); }

} // namespace

ButtonLook FramedDoubleBevelLook() { return ButtonLook{FramedUp, FramedDown, FramedDisabled}; }
ButtonLook ClassicLook() { return ButtonLook{ClassicUp, ClassicDown, ClassicDisabled}; }
ButtonLook ThickFlatBevelLook() { return ButtonLook{ThickUp, ThickDown, ThickDisabled}; }
ButtonLook HoverDoubleBevelLook() { return ButtonLook{HoverDoubleUp, HoverDoubleDown, HoverDoubleDisabled}; }

} // namespace quenlark::ui::button
