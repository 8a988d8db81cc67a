#include "platform/os_version.h"

#include "platform/qt_convert.h"

#include <QSysInfo>

#include <limits>

namespace quenlark::platform {

namespace {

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
    record.servicePack = std::string(distributionName);
    return record;
}

OsVersionRecord ReadOsVersion()
{
    return ParseOsVersion(detail::ToStdString(QSysInfo::kernelVersion()),
                          detail::ToStdString(QSysInfo::prettyProductName()));
}

} // namespace quenlark::platform
