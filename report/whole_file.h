#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlark {

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk
// and only then renames it over `path`: a failed write (a full disk, a
// folder that cannot be written) leaves no half file and the old one intact.
// Returns the reason for the user when it failed.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes);

// Writes all of `bytes` to the file descriptor, going on after a signal;
// false when a write failed.
bool WriteAll(int fd, std::string_view bytes);

// The whole content of a file, or the reason it could not be read. Files
// larger than `limit` bytes are refused rather than read into memory.
struct FileContent {
    std::string bytes;
    std::string error; // empty when read
};
FileContent ReadWholeFile(const std::string& path, std::size_t limit = std::size_t{256} << 20);

} // namespace quenlark
