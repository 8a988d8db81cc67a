#pragma once

#include <QImage>

namespace quenlark::platform {

// A picture's pixels. Windows above the platform layer hold and pass
// pictures as Bitmap and draw them through device contexts.
using Bitmap = QImage;

} // namespace quenlark::platform
