#pragma once

#include <string>
#include <string_view>

namespace quenlark::ui::button {

// The access key a caption marks with "&", in lower case (UTF-8, one
// character), or empty when it marks none. "&&" stands for a literal
// ampersand, so "Save && &Quit" gives "q".
std::string AccessKeyOf(std::string_view caption);

// The caption as read aloud: each marking "&" dropped, "&&" read as "&".
std::string CaptionWithoutAccessMark(std::string_view caption);

} // namespace quenlark::ui::button
