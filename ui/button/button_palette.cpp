/*
 * Builds the colours one redraw uses from the chosen scheme. The custom and container schemes
 * derive the bevel shades from a face by fixed offsets. The grey scheme uses fixed values. The
 * system scheme, which any unknown scheme also gets, reads system colours. The raised shade and
 * mask are set after the switch for every scheme.
 */
#include "ui/button/button_palette.h"

#include "platform/color_contrast.h"

namespace quenlark::ui::button {

namespace {

// System colour indices the palette reads.
constexpr int kSysSelection = 13;
constexpr int kSysButtonFace = 15;
constexpr int kSysButtonShadow = 16;
constexpr int kSysButtonText = 18;
constexpr int kSysButtonHighlight = 20;
constexpr int kSysDarkShadow = 21;
constexpr int kSys3DLight = 22;

void DeriveFromFace(ButtonPalette& p, bool soft)
{
    // For a face of grey 192 with no soft bevel, this gives shadow 128, light 223, highlight 239
    // and dark shadow 0. A soft bevel halves each offset.
    p.shadow = OffsetColor(p.face, -64, soft);
    p.light = OffsetColor(p.face, 31, soft);
    p.highlight = OffsetColor(p.face, 47, soft);
    p.darkShadow = OffsetColor(p.face, -192, soft);
}

} // namespace

ButtonPalette BuildPalette(const PaletteSources& s)
{
    ButtonPalette p;
    // Without a system colour callback, every system colour reads as ColorRef 0.
    const auto sys = [&s](int index) { return s.systemColor ? s.systemColor(index) : ColorRef{0}; };
    switch (s.scheme) {
    case kSchemeCustom:
        // A face that follows the palette (a system colour) may turn dark or
        // light under the desktop's theme; a text colour fixed at design
        // time that no longer reads on it gives way to the palette's.
        p.face = s.back;
        p.text = platform::ReadableOn(s.fore, p.face, sys(kSysButtonText));
        // Hover text that does not read on the face falls back to the text colour just chosen.
        p.textOver = platform::ReadableOn(s.foreOver, p.face, p.text);
        DeriveFromFace(p, s.softBevel);
        p.accent = OffsetColor(p.face, -128, s.softBevel);
        p.accentFace = p.face;
        break;
    case kSchemeGrey:
        p.face = platform::Rgb(192, 192, 192);
        p.text = 0;
        p.textOver = 0;
        p.shadow = platform::Rgb(128, 128, 128);
        p.light = platform::Rgb(223, 223, 223);
        p.highlight = platform::Rgb(255, 255, 255);
        p.darkShadow = 0;
        p.accent = platform::Rgb(0, 0, 128);
        p.accentFace = platform::Rgb(173, 173, 209);
        break;
    case kSchemeContainer:
        p.face = s.containerBack;
        p.text = s.containerText;
        p.textOver = p.text;
        DeriveFromFace(p, s.softBevel);
        p.accent = sys(kSysSelection);
        p.accentFace = LightenColor(p.accent, 176);
        break;
    default:
        p.face = sys(kSysButtonFace);
        p.text = sys(kSysButtonText);
        p.textOver = p.text;
        p.shadow = sys(kSysButtonShadow);
        p.light = sys(kSys3DLight);
        p.highlight = sys(kSysButtonHighlight);
        p.darkShadow = sys(kSysDarkShadow);
        p.accent = sys(kSysSelection);
        p.accentFace = LightenColor(p.accent, 176);
        break;
    }
    // Type 3 scales blue by its own value. For a face of grey 192, raised is 240 in every channel,
    // or 216 with a soft bevel.
    p.raised = OffsetColor(p.face, 48, s.softBevel, s.buttonType == 3);
    p.mask = s.mask;
    return p;
}

} // namespace quenlark::ui::button
