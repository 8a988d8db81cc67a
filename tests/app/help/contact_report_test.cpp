/*
 * Tests the text pieces of the contact report. It covers the program version with its zero
 * padding, the platform name and version text built from an OS version record, and the whole
 * report. Parameterised cases carry a name used as the test suffix and a PrintTo that shows their
 * inputs on failure.
 */
#include "app/help/contact_report.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quenlark {
namespace {

using platform::kPlatformLinux;
using platform::OsVersionRecord;

struct VersionCase {
    const char* name;
    ProgramVersion version;
    const char* text;
};

void PrintTo(const VersionCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("version", std::tuple(c.version.major, c.version.minor, c.version.revision))("text",
                                                                                                           c.text);
}

class ProgramVersionText : public ::testing::TestWithParam<VersionCase> {};

// The padding sets a minimum width only. For example, {1, 2, 65} gives "1.02.0065", while {2, 345,
// 67890} keeps every digit as "2.345.67890".
TEST_P(ProgramVersionText, PadsTheMinorToTwoAndTheRevisionToFourDigits)
{
    EXPECT_EQ(FormatProgramVersion(GetParam().version), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Versions, ProgramVersionText,
                         ::testing::Values(VersionCase{"ThisBuildsStyle", {1, 2, 65}, "1.02.0065"},
                                           VersionCase{"Zeros", {0, 0, 0}, "0.00.0000"},
                                           VersionCase{"FullWidths", {12, 34, 5678}, "12.34.5678"},
                                           VersionCase{"Wider", {2, 345, 67890}, "2.345.67890"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OsCase {
    const char* name;
    // The record fields run in this order: major, minor, build, platform id, release or service
    // pack text (optional), and distribution name.
    OsVersionRecord record;
    const char* platform;
    const char* version;
};

void PrintTo(const OsCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("record",
                              std::tuple(c.record.majorVersion, c.record.minorVersion, c.record.buildNumber,
                                         c.record.platformId, c.record.servicePack,
                                         c.record.distribution))("platform", c.platform)("version", c.version);
}

class OsDescription : public ::testing::TestWithParam<OsCase> {};

TEST_P(OsDescription, NamesThePlatformAndWritesTheVersion)
{
    // On Linux a non-empty distribution name is added in parentheses, and an empty one leaves just
    // "Linux". With platform id 1, minor 0 names 95, while minors 10 and 90 both name 98. With id
    // 2 the major and minor choose NT 3.5, NT 3.51, NT 4, 2000 or XP. 6.0 and id 0 give "Unknown".
    EXPECT_EQ(OsPlatformName(GetParam().record), GetParam().platform);
    // The version is major.minor.build with the minor unpadded, so 3.50 stays "3.50" and 4.0 stays
    // "4.0". A space and the release text follow verbatim: " A" yields two spaces, and an empty
    // string leaves a trailing blank. When the text is absent (nullopt), only the numbers are
    // written.
    EXPECT_EQ(OsVersionText(GetParam().record), GetParam().version);
}

// The explicit length keeps the embedded NUL and what follows it. The Windows2000 case expects the
// version text to stop at the NUL, giving "5.0.2195 Service Pack 1".
const std::string kWithNul("Service Pack 1\0junk", 19);

INSTANTIATE_TEST_SUITE_P(
    Records, OsDescription,
    ::testing::Values(OsCase{"Debian",
                             {6, 1, 0, kPlatformLinux, "6.1.0-18-amd64", "Debian GNU/Linux 12 (bookworm)"},
                             "Linux (Debian GNU/Linux 12 (bookworm))",
                             "6.1.0 6.1.0-18-amd64"},
                      OsCase{"WithoutOsRelease",
                             {5, 15, 133, kPlatformLinux, "5.15.133-generic", ""},
                             "Linux",
                             "5.15.133 5.15.133-generic"},
                      OsCase{"ReleaseNotRead",
                             {0, 0, 0, kPlatformLinux, std::nullopt, "Alpine Linux v3.19"},
                             "Linux (Alpine Linux v3.19)",
                             "0.0.0"},
                      OsCase{"EmptyReleaseTextKeepsTheBlank", {4, 0, 950, 1, "", ""}, "Windows 95", "4.0.950 "},
                      OsCase{"Windows98", {4, 10, 1998, 1, " A", ""}, "Windows 98", "4.10.1998  A"},
                      OsCase{"WindowsMe", {4, 90, 3000, 1, "", ""}, "Windows 98", "4.90.3000 "},
                      OsCase{"NT35", {3, 50, 807, 2, "", ""}, "Windows NT 3.5", "3.50.807 "},
                      OsCase{"NT351", {3, 51, 1057, 2, "", ""}, "Windows NT 3.51", "3.51.1057 "},
                      OsCase{"NT4", {4, 0, 1381, 2, "Service Pack 6", ""}, "Windows NT 4", "4.0.1381 Service Pack 6"},
                      OsCase{"Windows2000", {5, 0, 2195, 2, kWithNul, ""}, "Windows 2000", "5.0.2195 Service Pack 1"},
                      OsCase{"WindowsXP", {5, 1, 2600, 2, "", ""}, "Windows XP", "5.1.2600 "},
                      OsCase{"Vista", {6, 0, 6000, 2, "", ""}, "Unknown", "6.0.6000 "},
                      OsCase{"Win32s", {3, 10, 0, 0, "", ""}, "Unknown", "3.10.0 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContactReport, ListsTheProgramAndTheSystemLineByLine)
{
    // These are given positionally, in this order: version, file path, file date, file size, OS
    // platform and OS version.
    const ContactFacts facts{{1, 2, 65},
                             "/opt/quenlark/bin/quenlark",
                             "Tuesday, 5 March 2024 14:07:09 CET",
                             "1,234,567",
                             "Linux (Debian GNU/Linux 12 (bookworm))",
                             "6.1.0 6.1.0-18-amd64"};
    // The report opens with a blank line and breaks lines with CRLF. Each label ends in a tab so
    // the values can line up. The size gets " bytes" appended, and the last line has no trailing
    // break.
    EXPECT_EQ(ContactReport(facts),
              "\r\n"
              "Application:\r\n"
              "  Version:   \t1.02.0065\r\n"
              "  File path: \t/opt/quenlark/bin/quenlark\r\n"
              "  File date: \tTuesday, 5 March 2024 14:07:09 CET\r\n"
              "  File size: \t1,234,567 bytes\r\n"
              "\r\n"
              "Operating System:\r\n"
              "  OS platform:\tLinux (Debian GNU/Linux 12 (bookworm))\r\n"
              "  OS version: \t6.1.0 6.1.0-18-amd64");
}

TEST(ContactReport, AFileThatCannotBeReadIsReportedAsUnknown)
{
    ContactFacts facts;
    // Only the path is set here. The date and size shown below come from the facts left at their
    // defaults.
    facts.filePath = "/gone";
    const std::string report = ContactReport(facts);
    // The check uses find rather than comparing the whole text, so it pins only these two lines
    // and their breaks. The whole report is streamed when the check fails.
    EXPECT_NE(report.find("\r\n  File date: \tUnknown\r\n  File size: \tUnknown\r\n"), std::string::npos) << report;
}

} // namespace
} // namespace quenlark
