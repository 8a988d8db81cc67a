/*
 * Checks how a kernel release string is split into version numbers while the whole string is kept.
 * It also checks how the PRETTY_NAME value is read from os-release text with shell-like quoting,
 * and that the running system reports a kernel version.
 */
#include "platform/os_version.h"
#include "tests/support/print_case.h"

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

void PrintTo(const ReleaseCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("release", c.release)("major", c.major)("minor", c.minor)("build", c.build);
}

class KernelRelease : public ::testing::TestWithParam<ReleaseCase> {};

// The leading dot-separated numbers become major, minor and build, and a missing number becomes 0.
// "6.1.0-18-amd64" gives 6, 1, 0, so the part after the dash is ignored, and "unknown" gives all
// zeros. The release string is kept whole in servicePack, and the distribution name passes through
// unchanged.
TEST_P(KernelRelease, GivesMajorMinorAndBuildAndKeepsTheWholeRelease)
{
    const ReleaseCase& c = GetParam();
    const OsVersionRecord record = ParseOsVersion(c.release, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(record.majorVersion, c.major);
    EXPECT_EQ(record.minorVersion, c.minor);
    EXPECT_EQ(record.buildNumber, c.build);
    EXPECT_EQ(record.platformId, kPlatformLinux);
    EXPECT_EQ(record.servicePack, std::string(c.release));
    EXPECT_EQ(record.distribution, "Debian GNU/Linux 12 (bookworm)");
}

INSTANTIATE_TEST_SUITE_P(
    Releases, KernelRelease,
    ::testing::Values(ReleaseCase{"Debian", "6.1.0-18-amd64", 6, 1, 0},
                      ReleaseCase{"Ubuntu", "5.15.133-generic", 5, 15, 133}, ReleaseCase{"TwoNumbers", "6.8", 6, 8, 0},
                      ReleaseCase{"Suffixed", "6.9.7-arch1-1", 6, 9, 7}, ReleaseCase{"Garbage", "unknown", 0, 0, 0}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

TEST(OsVersion, AnUnreadReleaseLeavesNoReleaseText)
{
    const OsVersionRecord record = ParseOsVersion("", "");
    EXPECT_EQ(record.majorVersion, 0u);
    // With an empty release, servicePack holds no value at all, not an empty string.
    EXPECT_FALSE(record.servicePack.has_value());
    EXPECT_EQ(record.distribution, "");
}

struct OsReleaseCase {
    const char* name;
    const char* text;
    const char* prettyName;
};

void PrintTo(const OsReleaseCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("text", c.text)("prettyName", c.prettyName);
}

class OsRelease : public ::testing::TestWithParam<OsReleaseCase> {};

TEST_P(OsRelease, GivesThePrettyNameAsAShellWouldReadIt)
{
    // Double quotes drop the backslash before an escaped character, single quotes keep
    // backslashes, and the last assignment wins. Leading spaces and CRLF line ends are allowed,
    // while comments and keys that only resemble PRETTY_NAME are skipped. A file without the key
    // gives "".
    EXPECT_EQ(OsReleasePrettyName(GetParam().text), GetParam().prettyName);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OsRelease,
    ::testing::Values(
        OsReleaseCase{"Debian", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n",
                      "Debian GNU/Linux 12 (bookworm)"},
        OsReleaseCase{"CrLfAndIndent", "NAME=Fedora\r\n  PRETTY_NAME=\"Fedora Linux 39\"\r\n", "Fedora Linux 39"},
        OsReleaseCase{"SingleQuotes", "PRETTY_NAME='Arch \\Linux'", "Arch \\Linux"},
        OsReleaseCase{"Bare", "PRETTY_NAME=Gentoo", "Gentoo"},
        OsReleaseCase{"Escapes", "PRETTY_NAME=\"A \\\"quoted\\\" \\$name\"", "A \"quoted\" $name"},
        OsReleaseCase{"LaterWins", "PRETTY_NAME=\"Old\"\nPRETTY_NAME=\"New\"", "New"},
        OsReleaseCase{"CommentedOut", "# PRETTY_NAME=\"Nope\"\nNAME=Alpine\n", ""},
        OsReleaseCase{"SimilarKey", "XPRETTY_NAME=\"Nope\"\nPRETTY_NAMES=x\n", ""}, OsReleaseCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<OsReleaseCase>& info) { return std::string(info.param.name); });

TEST(OsVersion, TheRunningSystemHasAKernelVersion)
{
    const OsVersionRecord record = ReadOsVersion();
    // Reads the system the tests run on, so only a loose lower bound is checked.
    EXPECT_GE(record.majorVersion, 2u);
    EXPECT_TRUE(record.servicePack.has_value());
}

} // namespace
} // namespace quenlark::platform
