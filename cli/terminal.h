#pragma once

#include <string_view>

namespace quenlark::cli {

inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// The columns of the terminal that standard output goes to; 0 when it goes
// to a pipe or a file, which get their text unwrapped.
int TerminalWidth();

} // namespace quenlark::cli
