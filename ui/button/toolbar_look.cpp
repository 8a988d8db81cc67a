/*
 * Draws a flat toolbar button: up, it gets a face and accent frame only while hovered; down, it
 * always gets the accent frame, with a filled face when hovered; disabled, only the flat disabled
 * caption.
 */
#include "ui/button/button_looks.h"

namespace quenlark::ui::button {

namespace {

void Up(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    if (d.Hovered())
        d.Fill(1, 1, d.W(), d.H(), p.accentFace);
    d.CaptionUp();
    if (d.Hovered())
        d.Frame(0, 0, d.W(), d.H(), p.accent);
    d.Focus();
}

void Down(ButtonDrawing& d)
{
    const ButtonPalette& p = d.Pal();
    if (d.Hovered()) {
        // Under the custom scheme the pressed face comes from Off applied to the accent face with
        // -32; any other scheme uses LightenColor of the accent by 128.
        const ColorRef pressedFace = d.Paint().scheme == kSchemeCustom ? d.Off(p.accentFace, -32)
                                                                       : LightenColor(p.accent, 128);
        d.Fill(0, 0, d.W(), d.H(), pressedFace);
    }
    d.Caption(kCaptionPressed);
    d.Frame(0, 0, d.W(), d.H(), p.accent);
    d.Focus();
}

void Disabled(ButtonDrawing& d) { d.Caption(kCaptionFlatDisabled); }

} // namespace

ButtonLook ToolbarLook() { return ButtonLook{Up, Down, Disabled}; }

} // namespace quenlark::ui::button
