#pragma once

#include <array>
#include <string_view>

namespace quenlark {

// How the tips name the place of line 1..6. "begining" is the program's own
// spelling and stays as it is.
inline constexpr std::array<std::string_view, 6> kLinePlacePhrases = {" at the begining",    " in the second place",
                                                                      " in the third place", " in the fourth place",
                                                                      " in the fifth place", " at the top"};

} // namespace quenlark
