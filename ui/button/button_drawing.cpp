/*
 * Drawing steps shared by the looks, plus the entry point that paints one button. PaintButton
 * wraps the paint data and canvas in a ButtonDrawing and fills the face. It then hands off to the
 * type's look for the disabled, up or down state, and draws the pictures and a keyboard focus
 * mark. Each Caption call records its mode, and PaintButton returns the last one. That mode starts
 * from the previous redraw's, so a look that draws no caption passes the old mode on.
 */
#include "ui/button/button_drawing.h"

namespace quenlark::ui::button {

ButtonDrawing::ButtonDrawing(const ButtonPaint& paint, ButtonCanvas& canvas)
    : paint_(paint), canvas_(canvas), lastMode_(paint.lastCaptionMode)
{
}

ColorRef ButtonDrawing::Off(ColorRef color, int n, bool blueScaled) const
{
    return OffsetColor(color, n, paint_.softBevel, blueScaled);
}

void ButtonDrawing::Ring(ColorRef topLeft, ColorRef bottomRight, int k)
{
    // The ring is inset by k. For a 20 by 10 client and k 1, right is 18 and bottom is 8.
    const int right = W() - 1 - k;
    const int bottom = H() - 1 - k;
    // Left and top first; right and bottom over them, so the top-right and
    // bottom-left corners end in the second colour.
    Line(k, bottom, k, k - 1, topLeft);
    // Line ends are exclusive, so right + 1 and bottom + 1 are what reach the corner pixels.
    Line(k, k, right + 1, k, topLeft);
    Line(right, k, right, bottom + 1, bottomRight);
    Line(k, bottom, right + 1, bottom, bottomRight);
}

void ButtonDrawing::Bevel(ColorRef c1, ColorRef c2, ColorRef c3, ColorRef c4, int k, bool single)
{
    Ring(c1, c2, k);
    // The second ring sits one pixel further in.
    if (!single)
        Ring(c3, c4, k + 1);
}

void ButtonDrawing::CaptionEffect(const Rect& target, bool pressed)
{
    const int fx = paint_.specialEffect;
    // A SpecialEffect of zero or less draws no shading.
    if (fx <= 0)
        return;
    const int type = paint_.type;
    ColorRef base = Pal().face;
    // The shading is offset from base. Base is the raised colour for types 3, 4 and 14, and the
    // accent face for a hovered, unpressed type 9 outside the custom scheme. Otherwise it is the
    // face.
    if (type == 3 || type == 4 || type == 14)
        base = Pal().raised;
    else if (type == 9 && paint_.hovered && !pressed && paint_.scheme != kSchemeCustom)
        base = Pal().accentFace;
    const auto moved = [&target](int d) {
        return Rect{target.left + d, target.top + d, target.right + d, target.bottom + d};
    };
    // Effect 2 draws a lighter copy one pixel down-right and a darker one up-left, and effect 1
    // the reverse. Any other positive value draws only the darker down-right copy.
    canvas_.Caption(moved(1), Off(base, fx == 2 ? 40 : -40), boldCaption_);
    if (fx == 1 || fx == 2)
        canvas_.Caption(moved(-1), Off(base, fx == 2 ? -40 : 40), boldCaption_);
}

void ButtonDrawing::CaptionWithEffect(const Rect& target, ColorRef color, bool pressed)
{
    CaptionEffect(target, pressed);
    canvas_.Caption(target, color, boldCaption_);
}

void ButtonDrawing::Caption(int mode)
{
    const Rect& rest = paint_.layout.caption;
    // A look that keeps the pressed caption in place draws the pressed modes at the resting
    // rectangle instead of the offset one.
    const Rect& pressed = pressedInPlace_ ? rest : paint_.layout.pressedCaption;
    const ButtonPalette& p = Pal();
    switch (mode) {
    case kCaptionRest: CaptionWithEffect(rest, p.text, false); break;
    case kCaptionHover: CaptionWithEffect(rest, p.textOver, false); break;
    // Type 4 draws its pressed caption in the light colour. Every other type uses the hover text
    // colour.
    case kCaptionPressed: CaptionWithEffect(pressed, paint_.type == 4 ? p.light : p.textOver, true); break;
    // The highlight copy at the offset place is drawn first, so the shadow copy at rest lies over
    // it.
    case kCaptionEmbossed:
        canvas_.Caption(pressed, p.highlight, boldCaption_);
        canvas_.Caption(rest, p.shadow, boldCaption_);
        break;
    case kCaptionFlatDisabled: canvas_.Caption(rest, p.shadow, boldCaption_); break;
    // The raised colour darkened by 104, with blue scaled, so bluish faces keep their tint.
    case kCaptionGradientDisabled: canvas_.Caption(rest, Off(p.raised, -104, true), boldCaption_); break;
    case kCaptionShadedDisabled:
        canvas_.Caption(pressed, p.highlight, boldCaption_);
        canvas_.Caption(rest, p.face, boldCaption_);
        break;
    case kCaptionShadedPressed:
        canvas_.Caption(pressed, Off(p.shadow, -50), boldCaption_);
        canvas_.Caption(rest, p.highlight, boldCaption_);
        break;
    default: break;
    }
    // The mode is recorded even when the switch knows no such mode and drew nothing.
    lastMode_ = mode;
}

void ButtonDrawing::Focus()
{
    // Only while ShowFocusRect is set. Without it, PaintButton marks keyboard focus itself.
    if (paint_.showFocusRect && paint_.hasFocus)
        canvas_.FocusRect(paint_.focusRect, Pal().text);
}

int PaintButton(const ButtonPaint& paint, ButtonCanvas& canvas)
{
    ButtonDrawing d(paint, canvas);
    // The whole client is filled with the face before any look draws over it.
    d.Fill(0, 0, d.W(), d.H(), paint.palette.face);
    if (!paint.enabled)
        DrawLookDisabled(d);
    else if (paint.state == DrawState::Up)
        DrawLookUp(d);
    else
        DrawLookDown(d);
    DrawPictures(d);
    // Keyboard users must see where they are, also on buttons whose look
    // shows no focus; drawn last so that no picture covers it.
    if (paint.keyboardFocus && !paint.showFocusRect && paint.enabled)
        canvas.FocusRect(paint.focusRect, paint.palette.text);
    // If no look drew a caption, this is still the mode taken from the paint data.
    return d.LastCaptionMode();
}

} // namespace quenlark::ui::button
