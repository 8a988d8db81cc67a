/*
 * Builds two button looks from small drawing steps: the thin look keeps a one-pixel raised bevel
 * in every state but pressed, while the hover look raises it only under the mouse and draws none
 * when disabled.
 */
#include "ui/button/button_looks.h"

namespace quenlark::ui::button {

namespace {

// Raised and Sunken are the same bevel with the two palette colours swapped.
void Raised(ButtonDrawing& d) { d.SingleBevel(d.Pal().highlight, d.Pal().shadow); }
void Sunken(ButtonDrawing& d) { d.SingleBevel(d.Pal().shadow, d.Pal().highlight); }

void Pressed(ButtonDrawing& d)
{
    d.Caption(kCaptionPressed);
    Sunken(d);
    d.Focus();
}

void ThinUp(ButtonDrawing& d)
{
    d.CaptionUp();
    Raised(d);
    d.Focus();
}

void ThinDisabled(ButtonDrawing& d)
{
    d.Caption(kCaptionEmbossed);
    Raised(d);
}

void HoverUp(ButtonDrawing& d)
{
    d.CaptionUp();
    if (d.Hovered())
        Raised(d);
    d.Focus();
}

void HoverDisabled(ButtonDrawing& d) { d.Caption(kCaptionEmbossed); }

} // namespace

ButtonLook ThinBevelLook() { return ButtonLook{ThinUp, Pressed, ThinDisabled}; }
ButtonLook HoverBevelLook() { return ButtonLook{HoverUp, Pressed, HoverDisabled}; }

} // namespace quenlark::ui::button
