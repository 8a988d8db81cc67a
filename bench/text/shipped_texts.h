#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quenlark::bench {

// The shipped texts by hexagram number (index 0 unused), held in memory as
// the resource system holds them. A text that is missing is replaced by a
// fixture of the same size and shape.
inline std::array<std::string, 65> LoadShippedTexts()
{
    std::array<std::string, 65> texts;
    for (int number = 1; number <= 64; ++number) {
        const auto path = std::filesystem::path(QUENLARK_TEXT_DIR) / (std::to_string(100 + number) + ".txt");
        std::ifstream in(path, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        if (bytes.empty()) {
            bytes = "$1";
            for (char k : std::string("123456789")) {
                if (k != '1')
                    bytes += std::string("$") + k + "    Heading\r\n";
                bytes += std::string(850, 'w') + "\r\n";
            }
        }
        texts[static_cast<std::size_t>(number)] = std::move(bytes);
    }
    return texts;
}

} // namespace quenlark::bench
