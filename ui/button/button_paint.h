#pragma once

#include "ui/button/button_canvas.h"
#include "ui/button/button_palette.h"
#include "ui/button/caption_layout.h"

namespace quenlark::ui::button {

enum class DrawState { Up, Down };

// Everything one redraw depends on.
struct ButtonPaint {
    int type = 2;
    Size client;
    DrawState state = DrawState::Up;
    bool enabled = true;
    bool hovered = false;
    bool hasFocus = false;
    bool showFocusRect = true;
    // The focus came from the keyboard: marked even without ShowFocusRect.
    bool keyboardFocus = false;
    bool shownAsDefault = false;
    int scheme = kSchemeSystem;
    bool softBevel = false;
    int specialEffect = 0;
    ButtonPalette palette;
    CaptionLayout layout;
    Rect focusRect;
    bool hasPictureNormal = false;
    bool hasPictureOver = false;
    Size pictureSize;
    int picturePosition = kPictureLeft;
    bool useGreyscale = false;
    bool useMaskColor = true;
    // The caption mode of the previous redraw, for a look that draws none.
    int lastCaptionMode = 0;
};

// Paints the whole control: the face, the look of its type in its state and
// the pictures. Returns the caption mode used last.
int PaintButton(const ButtonPaint& paint, ButtonCanvas& canvas);

} // namespace quenlark::ui::button
