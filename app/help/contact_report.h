#pragma once

#include "platform/os_version_record.h"

#include <optional>
#include <string>

namespace quenlark {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
    friend constexpr bool operator==(const ProgramVersion&, const ProgramVersion&) = default;
};

// "1.02.0065": the minor version at least two digits, the revision at least four.
std::string FormatProgramVersion(const ProgramVersion& version);

// This build's version: the project's major, minor and patch numbers.
ProgramVersion BuildVersion();

// The operating system as the report names it: "Linux" with the
// distribution's name in brackets, or the Windows family of the record.
std::string OsPlatformName(const platform::OsVersionRecord& record);
// major.minor.build, then a blank and the release text when it was read.
std::string OsVersionText(const platform::OsVersionRecord& record);

// What the report says about the program file and the system.
struct ContactFacts {
    ProgramVersion version;
    std::string filePath;
    std::optional<std::string> fileDate; // none when the file cannot be read
    std::optional<std::string> fileSize; // grouped digits; none likewise
    std::string osPlatform;
    std::string osVersion;
};

// The report that follows the contact text: its lines joined by CR LF, the
// first one empty, no line end after the last.
std::string ContactReport(const ContactFacts& facts);

} // namespace quenlark
