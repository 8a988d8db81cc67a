#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace quenlark {

// Gives the raw bytes of the text resource of a number (101..164), or an empty
// view when there is none. The bytes must stay valid while they are cut.
using TextResourceLoader = std::function<std::string_view(int resourceNumber)>;

// The ten sections of the hexagram text loaded last: 1 commentary, 2 judgment,
// 3 image, 4..9 lines 1..6, 10 all lines moving (hexagrams 1 and 2 only).
class HexText {
public:
    static constexpr int kSectionCount = 10;

    explicit HexText(TextResourceLoader loader) : loader_(std::move(loader)) {}

    // Loads resource 100 + number and cuts it into its sections. A missing
    // resource leaves every section empty.
    void LoadHexText(int number);

    // Section k (1..10) of the hexagram loaded last.
    const std::u16string& section(int k) const { return sections_.at(static_cast<std::size_t>(k - 1)); }

    // Cuts section k out of `text`, searching from `position` (0-based), which
    // moves on to the next marker. A missing marker leaves the section empty and
    // the position where it was.
    static std::u16string GetSection(std::u16string_view text, int k, std::size_t& position);

private:
    TextResourceLoader loader_;
    std::array<std::u16string, kSectionCount> sections_;
};

} // namespace quenlark
