#pragma once

#include "ui/button/button_drawing.h"

namespace quenlark::ui::button {

// One look: how a type draws itself up, down and disabled, over a face that
// is already filled.
struct ButtonLook {
    void (*up)(ButtonDrawing&);
    void (*down)(ButtonDrawing&);
    void (*disabled)(ButtonDrawing&);
};

// The types the program's windows use.
ButtonLook GradientLook();   // 3: dialog buttons
ButtonLook ThinBevelLook();  // 7: text, hexagram and line buttons, help tabs
ButtonLook HoverBevelLook(); // 8: manual line buttons
ButtonLook ToolbarLook();    // 9

ButtonLook FramedDoubleBevelLook(); // 1
ButtonLook ClassicLook();           // 2
ButtonLook LightFaceLook();         // 4
ButtonLook FlatFramedLook();        // 5
ButtonLook ThickFlatBevelLook();    // 6
ButtonLook FaceOnlyLook();          // 10
ButtonLook BackgroundCopyLook();    // 11
ButtonLook HoverDoubleBevelLook();  // 12
ButtonLook OvalLook();              // 13
ButtonLook ShadedLook();            // 14

// The look of a type; an unknown type draws as 2.
ButtonLook LookOf(int type);

} // namespace quenlark::ui::button
