#pragma once

#include <string>
#include <string_view>

namespace quenlark::cli {

// Breaks every line of UTF-8 `text` that is wider than `width` columns at its
// blanks; the lines it makes keep the indentation of the line they come from.
// A word wider than the room stays whole. A width of 0 or less leaves the
// text as it is (output to a pipe or a file is never wrapped).
std::string WrapText(std::string_view text, int width);

// A section's text as it is printed: UTF-8 with each CR LF one line feed.
std::string PrintableSection(std::u16string_view section);

} // namespace quenlark::cli
