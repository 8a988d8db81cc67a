/*
 * Draws the button's picture for its current state: DrawPictures wraps the ButtonDrawing and its
 * paint state in a PictureDrawing, and Draw picks the disabled, up or down path. Each path blits
 * the normal or over picture slot at the layout's picture point plus a small offset. Effect blits
 * silhouettes of the picture before the picture itself, so the order of calls inside each path
 * decides what ends up on top. When the picture sits behind the caption, the caption is drawn
 * again afterwards.
 */
#include "ui/button/button_drawing.h"

namespace quenlark::ui::button {

namespace {

class PictureDrawing {
public:
    explicit PictureDrawing(ButtonDrawing& d) : d_(d), p_(d.Paint()) {}

    void Draw()
    {
        // Without a normal picture nothing is drawn, even when an over picture is set.
        if (!p_.hasPictureNormal)
            return;
        if (!p_.enabled)
            Disabled();
        else if (p_.state == DrawState::Up)
            Up();
        else
            Down();
        // Drawing the caption again keeps it on top of the picture, in the mode LastCaptionMode
        // reports.
        if (p_.picturePosition == kPictureBehind)
            d_.Caption(d_.LastCaptionMode());
    }

private:
    // Own blits the picture's own pixels with no colour; Paint gives the kind one colour. Both
    // carry the mask settings from the paint state.
    BlitMode Own(BlitKind kind) const { return BlitMode{kind, 0, p_.useMaskColor, p_.palette.mask}; }
    BlitMode Paint(BlitKind kind, ColorRef color) const
    {
        return BlitMode{kind, color, p_.useMaskColor, p_.palette.mask};
    }
    void Blit(PictureSlot slot, int dx, int dy, const BlitMode& mode)
    {
        d_.Canvas().Picture(slot, Point{p_.layout.picture.x + dx, p_.layout.picture.y + dy}, mode);
    }

    // A shadow (and for raised and sunken a light edge) under the picture.
    void Effect(PictureSlot slot, int offset)
    {
        const int fx = p_.specialEffect;
        // A zero or negative effect draws nothing.
        if (fx <= 0)
            return;
        // Type 3 (kGradientType) uses the raised colour. A lifted picture (offset -1) outside the
        // custom scheme uses the accent face.
        ColorRef base = p_.palette.face;
        if (p_.type == 3)
            base = p_.palette.raised;
        else if (offset == -1 && p_.scheme != kSchemeCustom)
            base = p_.palette.accentFace;
        // With offset 0 and effect 2, one silhouette goes at (1,1) in Off(base, 40) and a second
        // at (-1,-1) in Off(base, -40). Effect 1 swaps the signs, and any other positive value
        // draws only the first.
        Blit(slot, offset + 1, offset + 1, Paint(BlitKind::Silhouette, d_.Off(base, fx == 2 ? 40 : -40)));
        if (fx == 1 || fx == 2)
            Blit(slot, offset - 1, offset - 1, Paint(BlitKind::Silhouette, d_.Off(base, fx == 2 ? -40 : 40)));
    }

    void Up()
    {
        if (!p_.hovered) {
            Effect(PictureSlot::Normal, 0);
            // Greyscale takes precedence over the type 9 blend.
            const BlitKind kind = p_.useGreyscale ? BlitKind::Greyscale
                : p_.type == 9                    ? BlitKind::Blend
                                                  : BlitKind::Plain;
            Blit(PictureSlot::Normal, 0, 0, Own(kind));
        } else if (p_.type == 9) {
            // Lifted off its shadow.
            Effect(PictureSlot::Normal, -1);
            // The shadow silhouette at (1,1) and the picture at (-1,-1) are two pixels apart,
            // which shows the picture lifted.
            Blit(PictureSlot::Normal, 1, 1, Paint(BlitKind::Silhouette, p_.palette.shadow));
            Blit(PictureSlot::Normal, -1, -1, Own(BlitKind::Plain));
        } else {
            // Falls back to the normal picture when no over picture is set.
            const PictureSlot slot = p_.hasPictureOver ? PictureSlot::Over : PictureSlot::Normal;
            Effect(slot, 0);
            Blit(slot, 0, 0, Own(BlitKind::Plain));
        }
    }

    void Down()
    {
        if (p_.hasPictureOver && p_.type != 9) {
            // Type 5 keeps the pressed over picture in place; other types move it one pixel down
            // and right. Type 9 never takes this branch.
            const int shift = p_.type == 5 ? 0 : 1;
            Blit(PictureSlot::Over, shift, shift, Own(BlitKind::Plain));
        } else if (p_.type == 5 || p_.type == 9) {
            Effect(PictureSlot::Normal, 0);
            Blit(PictureSlot::Normal, 0, 0, Own(BlitKind::Plain));
        } else {
            // The effect and the picture both move one pixel down and right, so the picture looks
            // pushed in.
            Effect(PictureSlot::Normal, 1);
            Blit(PictureSlot::Normal, 1, 1, Own(BlitKind::Plain));
        }
    }

    void Disabled()
    {
        const ButtonPalette& pal = p_.palette;
        switch (p_.type) {
        case 3: Blit(PictureSlot::Normal, 1, 1, Own(BlitKind::Greyscale)); break;
        case 5:
        case 6: Blit(PictureSlot::Normal, 0, 0, Paint(BlitKind::DarkPixels, pal.shadow)); break;
        case 9: Blit(PictureSlot::Normal, 0, 0, Paint(BlitKind::DarkPixels, d_.Off(pal.shadow, 13))); break;
        default:
            // The highlight copy goes one pixel down and right first, so the shadow copy at the
            // picture's place covers it wherever they overlap.
            Blit(PictureSlot::Normal, 1, 1, Paint(BlitKind::DarkPixels, pal.highlight));
            Blit(PictureSlot::Normal, 0, 0, Paint(BlitKind::DarkPixels, pal.shadow));
            break;
        }
    }

    ButtonDrawing& d_;
    const ButtonPaint& p_;
};

} // namespace

void DrawPictures(ButtonDrawing& d) { PictureDrawing(d).Draw(); }

} // namespace quenlark::ui::button
