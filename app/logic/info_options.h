#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quenlark {

// The answer to `--version` or `--help` among the arguments (the program's
// name left out), or nothing when the program should start as usual. These
// are answered before anything asks for a display, so they work in a
// terminal without one.
std::optional<std::string> InfoOptionAnswer(std::span<const std::string_view> arguments, std::string_view version);

} // namespace quenlark
