#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlark::platform {

// Platform identifier of the version record on Linux. The Windows families use
// 0 to 3, so this one never reads as any of them.
constexpr std::uint32_t kPlatformLinux = 0x100;

// The operating system version record: the kernel's release numbers, the
// kernel's release string where Windows kept its service-pack text, and the
// distribution's name.
struct OsVersionRecord {
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t buildNumber = 0;
    std::uint32_t platformId = kPlatformLinux;
    // The release as `uname -r` gives it; none when it could not be read.
    std::optional<std::string> servicePack;
    // PRETTY_NAME of os-release; empty when there is none.
    std::string distribution;
};

// Reads "6.1.0-18-amd64"-style kernel releases: major, minor and patch level.
// Missing or unreadable numbers are 0; an empty release counts as unread.
OsVersionRecord ParseOsVersion(std::string_view kernelRelease, std::string_view distributionName);

// PRETTY_NAME from the text of an os-release file, its quotes and escapes
// undone; empty when the file has none.
std::string OsReleasePrettyName(std::string_view osRelease);

// The running system's record.
OsVersionRecord ReadOsVersion();

} // namespace quenlark::platform
