#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quenlark::platform {

// Platform identifier of the version record on Linux. The Windows families use
// 0 to 3, so this one never reads as any of them.
constexpr std::uint32_t kPlatformLinux = 0x100;

// The operating system version record: the kernel's release numbers, the
// kernel's release string where Windows kept its service-pack text, and the
// distribution's name. Read by ReadOsVersion (os_version.h).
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

} // namespace quenlark::platform
