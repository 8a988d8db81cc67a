#pragma once

#include <string>
#include <string_view>

namespace quenlark::platform {

// Puts UTF-8 text on the desktop's clipboard, and reads it back.
void SetClipboardText(std::string_view text);
// The same text with an HTML form beside it, for programs that paste rich text.
void SetClipboardTextAndHtml(std::string_view text, std::string_view html);
std::string ClipboardText();

} // namespace quenlark::platform
