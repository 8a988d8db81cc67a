#pragma once

#include <optional>
#include <string_view>

namespace quenlark {

// The saved-readings format ends each field with U+00FF and each record with
// U+0000 and has no escape. A text keeps U+00FF as "y" with a combining
// diaeresis (U+0308), which shows the same letter, and loses U+0000, which
// nobody can see. The question box applies the same rule as it is typed.
inline constexpr char32_t kFieldSeparatorChar = 0xFF;
inline constexpr char32_t kRecordEndChar = 0;
inline constexpr std::u32string_view kFieldSeparatorStandIn = U"y\u0308";

// What stands in for `c` in a stored text; nothing when `c` stays as it is.
constexpr std::optional<std::u32string_view> StandInFor(char32_t c)
{
    if (c == kFieldSeparatorChar)
        return kFieldSeparatorStandIn;
    if (c == kRecordEndChar)
        return std::u32string_view();
    return std::nullopt;
}

} // namespace quenlark
