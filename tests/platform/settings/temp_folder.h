/*
 * Gives each test its own temporary folder, removed with everything in it when the TempFolder is
 * destroyed, and helpers that read and write whole files as raw bytes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quenlark::testing_support {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenlark-test-XXXXXX").string();
        // mkdtemp fills the trailing XXXXXX in place and creates the folder, so pattern must be a
        // writable buffer.
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // Copying is deleted so that only one object removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Only a path: the quenlark folder is created later by the store or by WriteFileBytes.
    std::filesystem::path store() const { return path_ / "quenlark" / "settings.sqlite3"; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty string, because the stream never opens.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // Binary mode passes NULs and CR LF through unchanged; an existing file is truncated first.
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace quenlark::testing_support
