#pragma once

#include "platform/os_version_record.h"

#include <string>
#include <string_view>

namespace quenlark::platform {

// Reads "6.1.0-18-amd64"-style kernel releases: major, minor and patch level.
// Missing or unreadable numbers are 0; an empty release counts as unread.
OsVersionRecord ParseOsVersion(std::string_view kernelRelease, std::string_view distributionName);

// PRETTY_NAME from the text of an os-release file, its quotes and escapes
// undone; empty when the file has none.
std::string OsReleasePrettyName(std::string_view osRelease);

// The running system's record.
OsVersionRecord ReadOsVersion();

} // namespace quenlark::platform
