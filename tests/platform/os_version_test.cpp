#include "platform/os_version.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quenlark::platform {
namespace {

struct ReleaseCase {
    const char* name;
    const char* release;
    std::uint32_t major;
    std::uint32_t minor;
    std::uint32_t build;
};

void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << c.name; }

class KernelRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(KernelRelease, GivesMajorMinorAndBuild)
{
    const ReleaseCase& c = GetParam();
    const OsVersionRecord record = ParseOsVersion(c.release, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(record.majorVersion, c.major);
    EXPECT_EQ(record.minorVersion, c.minor);
    EXPECT_EQ(record.buildNumber, c.build);
    EXPECT_EQ(record.platformId, kPlatformLinux);
    EXPECT_EQ(record.servicePack, "Debian GNU/Linux 12 (bookworm)");
}

INSTANTIATE_TEST_SUITE_P(
    Releases, KernelRelease,
    ::testing::Values(ReleaseCase{"Debian", "6.1.0-18-amd64", 6, 1, 0},
                      ReleaseCase{"Ubuntu", "5.15.133-generic", 5, 15, 133},
                      ReleaseCase{"TwoNumbers", "6.8", 6, 8, 0},
                      ReleaseCase{"Suffixed", "6.9.7-arch1-1", 6, 9, 7},
                      ReleaseCase{"Garbage", "unknown", 0, 0, 0},
                      ReleaseCase{"Empty", "", 0, 0, 0}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

TEST(OsVersion, TheRunningSystemHasAKernelVersion)
{
    EXPECT_GE(ReadOsVersion().majorVersion, 2u);
}

} // namespace
} // namespace quenlark::platform
