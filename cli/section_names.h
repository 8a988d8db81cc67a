#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quenlark::cli {

// The sections of a hexagram's text as the command line names them, by
// section index 1..10 (entry 0 unused), and as the text output heads them.
inline constexpr std::array<std::string_view, 11> kSectionNames = {
    "", "commentary", "judgment", "image", "line1", "line2", "line3", "line4", "line5", "line6", "all-lines"};
inline constexpr std::array<std::string_view, 11> kSectionHeadings = {
    "", "Commentary", "Judgment", "Image", "Line 1", "Line 2", "Line 3", "Line 4", "Line 5", "Line 6", "All Lines"};

// Index 1..10 of a section name; nothing for any other word.
std::optional<int> SectionByName(std::string_view name);

// Only hexagrams 1 and 2 have a text for all six lines moving.
constexpr bool HasSection(int hexagram, int section)
{
    return section >= 1 && section <= 10 && (section < 10 || hexagram == 1 || hexagram == 2);
}

} // namespace quenlark::cli
