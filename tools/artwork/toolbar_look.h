#pragma once

#include <QImage>

namespace quenlark::artwork {

enum class ToolbarState { Rest, Hovered, Pressed, Disabled };

// A toolbar button (53 x 54 pixels, white face) showing `picture` the way the
// program's button drawing shows it in that state, so the contact sheet can
// judge the pictures as the user will see them: blended a third toward
// white at rest, lifted over a grey block when hovered, and reduced to its
// dark pixels in light grey when disabled.
QImage ToolbarButtonLook(const QImage& picture, ToolbarState state);

} // namespace quenlark::artwork
