#pragma once

#include <string_view>

namespace quenlark {

// The characters a caller counts as blank at the ends of a text.
inline constexpr std::string_view kSpaces = " ";
inline constexpr std::string_view kSpacesAndTabs = " \t";

// `text` without the characters of `blanks` at either end; empty when it
// holds nothing else.
std::string_view Trim(std::string_view text, std::string_view blanks);

// `text` without the characters of `blanks` at its end.
std::string_view TrimEnd(std::string_view text, std::string_view blanks);

} // namespace quenlark
