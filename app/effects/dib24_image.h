#pragma once

#include "app/logic/dib24.h"

#include "platform/bitmap.h"

namespace quenlark {

// The 24-bit copy of a picture, and the picture back from it.
Dib24 Dib24FromImage(const platform::Bitmap& image);
platform::Bitmap ImageFromDib24(const Dib24& picture);

} // namespace quenlark
