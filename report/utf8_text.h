#pragma once

#include "core/utf8_encode.h"

#include <string>
#include <string_view>

namespace quenlark {

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// A text section as a document shows it: UTF-8, LF line ends, no blank
// lines or trailing blanks at its end. Leading blanks stay: they mark verses.
std::string SectionBody(std::u16string_view section);

} // namespace quenlark
