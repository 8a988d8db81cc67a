/*
 * Builds the plain-text report for the contact page. The program version is formatted with a
 * padded minor and revision. The OS platform is named from the version record's family and
 * numbers, and the OS version is given with its release text. All lines are then joined with CR
 * LF.
 */
#include "app/help/contact_report.h"

#include <cstdio>

namespace quenlark {

namespace {

constexpr const char* kUnknown = "Unknown";

// The platform identifiers of the Windows families.
constexpr std::uint32_t kWindows9x = 1;
constexpr std::uint32_t kWindowsNt = 2;

std::string WindowsName(std::uint32_t platform, std::uint32_t major, std::uint32_t minor)
{
    if (platform == kWindows9x && major == 4 && minor == 0)
        return "Windows 95";
    if (platform == kWindows9x && (major > 4 || (major == 4 && minor > 0)))
        return "Windows 98";
    if (platform == kWindowsNt) {
        if (major == 3 && minor == 50)
            return "Windows NT 3.5";
        if (major == 3 && minor == 51)
            return "Windows NT 3.51";
        if (major == 4)
            return "Windows NT 4";
        if (major == 5 && minor == 0)
            return "Windows 2000";
        if (major == 5 && minor == 1)
            return "Windows XP";
    }
    return kUnknown;
}

} // namespace

std::string FormatProgramVersion(const ProgramVersion& version)
{
    char text[48];
    // For example, major 1, minor 2 and revision 65 give "1.02.0065"; the 48-byte buffer holds
    // three full int values with their dots.
    std::snprintf(text, sizeof text, "%d.%02d.%04d", version.major, version.minor, version.revision);
    return text;
}

ProgramVersion BuildVersion()
{
    return ProgramVersion{QUENLARK_VERSION_MAJOR, QUENLARK_VERSION_MINOR, QUENLARK_VERSION_PATCH};
}

std::string OsPlatformName(const platform::OsVersionRecord& record)
{
    if (record.platformId != platform::kPlatformLinux)
        return WindowsName(record.platformId, record.majorVersion, record.minorVersion);
    // An empty distribution gives plain "Linux"; a distribution name X gives "Linux (X)".
    return record.distribution.empty() ? std::string("Linux") : "Linux (" + record.distribution + ")";
}

std::string OsVersionText(const platform::OsVersionRecord& record)
{
    std::string text = std::to_string(record.majorVersion) + "." + std::to_string(record.minorVersion) + "."
        + std::to_string(record.buildNumber);
    // The release text counts up to its first NUL, as the record's buffer did.
    if (record.servicePack)
        text += " " + record.servicePack->substr(0, record.servicePack->find('\0'));
    return text;
}

std::string ContactReport(const ContactFacts& facts)
{
    const std::string lines[] = {
        "",
        "Application:",
        "  Version:   \t" + FormatProgramVersion(facts.version),
        "  File path: \t" + facts.filePath,
        "  File date: \t" + facts.fileDate.value_or(kUnknown),
        "  File size: \t" + (facts.fileSize ? *facts.fileSize + " bytes" : std::string(kUnknown)),
        "",
        "Operating System:",
        "  OS platform:\t" + facts.osPlatform,
        "  OS version: \t" + facts.osVersion,
    };
    std::string report;
    for (const std::string& line : lines) {
        // Comparing addresses rather than text puts the separator before every line except the
        // first, even though several lines are empty strings.
        if (&line != &lines[0])
            report += "\r\n";
        report += line;
    }
    return report;
}

} // namespace quenlark
