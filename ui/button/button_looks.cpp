/*
 * Maps a button type to its look and sends each state's drawing through that look's table of
 * functions.
 */
#include "ui/button/button_looks.h"

namespace quenlark::ui::button {

ButtonLook LookOf(int type)
{
    switch (type) {
    case 1: return FramedDoubleBevelLook();
    case 3: return GradientLook();
    case 4: return LightFaceLook();
    case 5: return FlatFramedLook();
    case 6: return ThickFlatBevelLook();
    case 7: return ThinBevelLook();
    case 8: return HoverBevelLook();
    case 9: return ToolbarLook();
    case 10: return FaceOnlyLook();
    case 11: return BackgroundCopyLook();
    case 12: return HoverDoubleBevelLook();
    case 13: return OvalLook();
    case 14: return ShadedLook();
    // Type 2 and every unlisted type, including 0 and negatives, draw in the classic look.
    default: return ClassicLook();
    }
}

// The look is picked afresh on every call, from the type in the paint data.
void DrawLookUp(ButtonDrawing& d) { LookOf(d.Paint().type).up(d); }
void DrawLookDown(ButtonDrawing& d) { LookOf(d.Paint().type).down(d); }
void DrawLookDisabled(ButtonDrawing& d) { LookOf(d.Paint().type).disabled(d); }

} // namespace quenlark::ui::button
