#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenlark::platform {

// Platform identifier of the version record on Linux. The Windows families use
// 0 to 3, so this one never reads as any of them.
constexpr std::uint32_t kPlatformLinux = 0x100;

// The operating system version record: the kernel's release numbers, and the
// distribution's name where Windows kept its service-pack text.
struct OsVersionRecord {
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t buildNumber = 0;
    std::uint32_t platformId = kPlatformLinux;
    std::string servicePack;
};

// Reads "6.1.0-18-amd64"-style kernel releases: major, minor and patch level.
// Missing or unreadable numbers are 0.
OsVersionRecord ParseOsVersion(std::string_view kernelRelease, std::string_view distributionName);

// The running system's record.
OsVersionRecord ReadOsVersion();

} // namespace quenlark::platform
