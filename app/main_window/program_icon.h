#pragma once

#include <string_view>
#include <vector>

namespace quenlark {

// The program's icon among the resources, and the sizes the main window
// takes of it. Window icons are drawn at most 64 pixels; the larger sizes
// serve the desktop entry, and decoding them would only slow the start.
inline constexpr std::string_view kProgramIcon = "quenlark";

inline const std::vector<int>& ProgramIconSizes()
{
    static const std::vector<int> sizes{16, 32, 48, 64};
    return sizes;
}

} // namespace quenlark
