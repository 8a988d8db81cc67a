#pragma once

#include <string_view>

namespace quenlark::platform {

// The symbol fonts the program names have no counterpart on Linux; their few
// characters in use are drawn as the Unicode glyphs that look the same.
bool IsSymbolFace(std::string_view faceName);

// The Unicode character drawn for character `code` of a symbol face; other
// characters, and every character of other faces, stay as they are.
char32_t MapSymbolGlyph(std::string_view faceName, char32_t code);

} // namespace quenlark::platform
