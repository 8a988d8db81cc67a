#pragma once

#include <QImage>

namespace quenlark::artwork {

constexpr int kToolbarPictureCount = 9;

// Toolbar picture i (0..8) for Cast, Reset, Reload, Save, Search, Browse,
// Options, Help and Exit: 48 x 48 on white.
QImage MakeToolbarPicture(int index, int scale = 1);

} // namespace quenlark::artwork
