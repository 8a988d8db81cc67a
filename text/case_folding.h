#pragma once

#include <string>
#include <string_view>

namespace quenlark {

// Unicode's simple case folding (one code point to one), the rule Qt's
// case-insensitive comparisons follow; "Ê" and "ê" fold alike.
char32_t FoldCase(char32_t codePoint);

// `text` with every code point folded. No folding leaves its plane, so the
// result has the text's length and a position in it is a position in the text.
// Lone surrogates stay as they are.
std::u16string FoldCase(std::u16string_view text);

// The first place at or after `from` where FoldCase(text) holds `folded` (a
// text already folded), or npos.
std::size_t FindFolded(std::u16string_view text, std::u16string_view folded, std::size_t from);

} // namespace quenlark
