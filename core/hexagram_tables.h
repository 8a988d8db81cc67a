#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quenlark {

// One hexagram. Strings are UTF-8 and used exactly as they stand.
struct HexRecord {
    std::int32_t number;      // 1..64
    std::string_view pattern; // six of '7' (yang) / '8' (yin), bottom line first
    std::string_view romanName;
    std::string_view englishName;
    std::string_view constitutingRulers; // line positions as digits, ascending; may be empty
    std::string_view governingRulers;    // same form; never empty
};

struct TrigramRecord {
    std::string_view attribute;
    std::string_view family;
    std::string_view image;
    std::string_view name;
    std::string_view englishName;
};

constexpr int kHexagramCount = 64;
constexpr int kTrigramCount = 8;

// Indexed by row: the weighted sum of the yang lines (line i weighs 2^(i-1)).
extern const std::array<HexRecord, kHexagramCount> HexTable;

// Indexed by trigram index: the same weighting over three lines.
extern const std::array<TrigramRecord, kTrigramCount> TrigramTable;

// Indexed by hexagram number 1..64 (entry 0 unused): that hexagram's row.
extern const std::array<std::int32_t, kHexagramCount + 1> HexIndexByNumber;

constexpr bool IsHexagramNumber(std::int64_t number) { return number >= 1 && number <= kHexagramCount; }

// Row of a six-character pattern of '7'/'8'; nullopt for anything else.
std::optional<int> RowOfPattern(std::string_view pattern);

const HexRecord& HexByRow(int row);       // row 0..63
const HexRecord& HexByNumber(int number); // number 1..64

// Trigram index of three lines of a row: lower is lines 1-3, upper lines 4-6.
constexpr int LowerTrigram(int row) { return row & 7; }
constexpr int UpperTrigram(int row) { return (row >> 3) & 7; }

} // namespace quenlark
