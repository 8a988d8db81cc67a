#pragma once

#include <string>
#include <string_view>

namespace quenlark {

// Windows-1252 bytes to UTF-16. Bytes 0x80..0x9F take the code page's
// typographic characters; the five it leaves undefined map to the C1 controls
// of the same value. NUL bytes at the end (resource padding) are dropped.
std::u16string DecodeWindows1252(std::string_view bytes);

} // namespace quenlark
