#pragma once

#include "platform/color_ref.h"
#include "platform/window_types.h"

#include <string>

namespace quenlark::platform {

// A control's font as the forms describe it. Sizes are points on the
// 96-dpi logical grid, so text keeps its place in layouts made in twips.
struct WindowFont {
    std::string faceName;
    double pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

void SetWindowFont(WindowHandle window, const WindowFont& font);
// The font as it was set (the point size exactly as given), or the control's
// default font.
WindowFont GetWindowFont(WindowHandle window);

// Text and background colours of a control (text boxes, labels, panels).
void SetWindowTextColor(WindowHandle window, ColorRef colour);
ColorRef GetWindowTextColor(WindowHandle window);
void SetWindowBackColor(WindowHandle window, ColorRef colour);
ColorRef GetWindowBackColor(WindowHandle window);
// Both at once. A control whose background is fixed, or follows the palette,
// sets its text colour with it, so that neither is left to a desktop theme
// that may pair it with a text of the same lightness.
void SetWindowColors(WindowHandle window, ColorRef text, ColorRef back);

// Tab stops of a multi-line text box where an edit control has them: every
// eight average character widths of its font. Set again after a font change.
void SetEditTabStops(WindowHandle textBox);

} // namespace quenlark::platform
