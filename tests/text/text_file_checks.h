#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

// Checks shared by the tests of the text files the program ships.
namespace quenlark::testing_support {

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Collects faults as "file:line: what".
class Faults {
public:
    Faults(std::string file, const std::string& bytes) : file_(std::move(file)), bytes_(bytes) {}

    void Add(std::size_t offset, const std::string& what)
    {
        const auto line = 1 + std::count(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
        out_ << file_ << ":" << line << ": " << what << "\n";
    }
    std::string str() const { return out_.str(); }

private:
    std::string file_;
    const std::string& bytes_;
    std::ostringstream out_;
};

// The bytes: Windows-1252 with only the degree sign and e-circumflex above
// 0x7F, CR LF line ends, no NUL, no tab, a final CR LF.
inline void CheckBytes(const std::string& bytes, Faults& faults)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            faults.Add(i, "LF without CR");
        else if (byte == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            faults.Add(i, "CR without LF");
        else if (byte == 0 || byte == '\t' || (byte < 0x20 && byte != '\r' && byte != '\n'))
            faults.Add(i, "control byte " + std::to_string(byte));
        else if (byte > 0x7F && byte != 0xB0 && byte != 0xEA)
            faults.Add(i, "byte " + std::to_string(byte) + " is neither the degree sign nor e-circumflex");
    }
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
        faults.Add(bytes.size(), "the text does not end with CR LF");
}

} // namespace quenlark::testing_support
