#pragma once

#include <string_view>

namespace quenlark::platform {

// The bytes of a text resource, Windows-1252 as stored, viewed in place for
// the life of the program; empty when there is no such resource. Needs only
// QtCore, so the command line reads the texts without the windows' libraries.
std::string_view LoadTextResource(int number);
std::string_view LoadTextResource(std::string_view name);

} // namespace quenlark::platform
