#pragma once

#include "platform/display.h"
#include "platform/os_version.h"

namespace quenlark::testing_support {

// What windows built in memory are placed against: a 1280 x 1024 work area at
// the origin (15 twips to the pixel) and a recent operating system.
inline platform::WorkArea FixedWorkArea() { return {0, 0, 1280, 1024, 0, 0, 19200, 15360}; }
inline platform::OsVersionRecord FixedOsVersion() { return {6, 1, 0, platform::kPlatformLinux, "6.1.0", ""}; }

} // namespace quenlark::testing_support
