#include "platform/os_version.h"

#include "core/trim.h"
#include "platform/qt_convert.h"

#include <QSysInfo>

#include <fstream>
#include <limits>
#include <sstream>

namespace quenlark::platform {

namespace {

// An os-release line may end in a carriage return.
constexpr std::string_view kLineBlanks = " \t\r";

// Reads the run of digits at `pos`, moving past it.
std::uint32_t ReadNumber(std::string_view text, std::size_t& pos)
{
    std::uint64_t value = 0;
    bool any = false;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        any = true;
        value = value * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        if (value > std::numeric_limits<std::uint32_t>::max())
            value = std::numeric_limits<std::uint32_t>::max();
        ++pos;
    }
    return any ? static_cast<std::uint32_t>(value) : 0;
}

// An os-release value is written as a shell would read it: quoted in double
// quotes (where a backslash escapes the next character) or single quotes, or bare.
std::string ShellValue(std::string_view raw)
{
    std::string value;
    char quote = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == quote) {
            quote = 0;
        } else if (c == '\\' && quote != '\'' && i + 1 < raw.size()) {
            value += raw[++i];
        } else {
            value += c;
        }
    }
    return value;
}

std::string ReadWholeFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

OsVersionRecord ParseOsVersion(std::string_view kernelRelease, std::string_view distributionName)
{
    OsVersionRecord record;
    std::size_t pos = 0;
    std::uint32_t* fields[] = {&record.majorVersion, &record.minorVersion, &record.buildNumber};
    for (std::uint32_t* field : fields) {
        *field = ReadNumber(kernelRelease, pos);
        if (pos >= kernelRelease.size() || kernelRelease[pos] != '.')
            break;
        ++pos;
    }
    if (!kernelRelease.empty())
        record.servicePack = std::string(kernelRelease);
    record.distribution = std::string(distributionName);
    return record;
}

std::string OsReleasePrettyName(std::string_view osRelease)
{
    constexpr std::string_view kKey = "PRETTY_NAME=";
    std::string name;
    while (!osRelease.empty()) {
        const auto end = osRelease.find('\n');
        const std::string_view line = Trim(osRelease.substr(0, end), kLineBlanks);
        osRelease = end == std::string_view::npos ? std::string_view() : osRelease.substr(end + 1);
        // A later assignment wins, as it would in a shell.
        if (line.substr(0, kKey.size()) == kKey)
            name = ShellValue(line.substr(kKey.size()));
    }
    return name;
}

OsVersionRecord ReadOsVersion()
{
    // /etc first, then /usr/lib, as the file's own standard has it.
    std::string osRelease = ReadWholeFile("/etc/os-release");
    if (osRelease.empty())
        osRelease = ReadWholeFile("/usr/lib/os-release");
    return ParseOsVersion(detail::ToStdString(QSysInfo::kernelVersion()), OsReleasePrettyName(osRelease));
}

} // namespace quenlark::platform
