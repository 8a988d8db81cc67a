#pragma once

#include "ui/log_font.h"

#include <string_view>

namespace quenlark {

// The width in pixels of one line of text in `font`.
int TextWidthPixels(std::string_view text, const ui::cLogFont& font);

} // namespace quenlark
