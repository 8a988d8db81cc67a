#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace quenlark::platform {

// The running program's own file, its links resolved.
std::string ProgramFilePath();

// When a file was last changed and how long it is; none when it cannot be read.
struct FileStamp {
    std::chrono::system_clock::time_point modified;
    std::int64_t size = 0;
};
std::optional<FileStamp> ReadFileStamp(const std::string& path);

// The locale's long date, a blank and its long time, in local time.
std::string FormatLongDateTime(std::chrono::system_clock::time_point when);
// A whole number with the locale's thousands separators, even where the
// locale would leave them out.
std::string FormatGroupedNumber(std::int64_t number);

} // namespace quenlark::platform
