#pragma once

#include <string>

namespace quenlark {

// Appends one code point as UTF-8 (1 to 4 bytes).
void AppendUtf8(std::string& out, char32_t c);

} // namespace quenlark
