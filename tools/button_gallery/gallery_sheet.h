#pragma once

#include <QImage>

namespace quenlark::tools {

// Every button type in every pose, without and with a picture, then the
// toolbar button in its four states, on one sheet.
QImage DrawButtonGallery();

} // namespace quenlark::tools
