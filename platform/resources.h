#pragma once

#include "platform/bitmap.h"

#include <string_view>

namespace quenlark::platform {

// The bytes of a text resource, Windows-1252 as stored, viewed in place for
// the life of the program; empty when there is no such resource.
std::string_view LoadTextResource(int number);
std::string_view LoadTextResource(std::string_view name);

// A bitmap resource by name; a null image when there is none.
Bitmap LoadBitmapResource(std::string_view name);

} // namespace quenlark::platform
