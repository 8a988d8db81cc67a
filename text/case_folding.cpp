#include "text/case_folding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace quenlark {

namespace {

struct FoldingRun {
    char32_t first;
    char32_t last;
    std::int32_t offset;
    std::int32_t step;
};

constexpr FoldingRun kRuns[] = {
#include "text/case_folding_table.inc"
};

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

char32_t FoldCase(char32_t codePoint)
{
    // Most of what is searched is ASCII.
    if (codePoint < 0x80)
        return codePoint >= U'A' && codePoint <= U'Z' ? codePoint + 32 : codePoint;
    const auto after = std::upper_bound(std::begin(kRuns), std::end(kRuns), codePoint,
                                        [](char32_t c, const FoldingRun& run) { return c < run.first; });
    if (after == std::begin(kRuns))
        return codePoint;
    const FoldingRun& run = *std::prev(after);
    if (codePoint > run.last || (codePoint - run.first) % static_cast<char32_t>(run.step) != 0)
        return codePoint;
    return static_cast<char32_t>(static_cast<std::int32_t>(codePoint) + run.offset);
}

std::u16string FoldCase(std::u16string_view text)
{
    std::u16string folded(text);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char16_t unit = folded[i];
        if (IsHighSurrogate(unit) && i + 1 < folded.size() && IsLowSurrogate(folded[i + 1])) {
            const char32_t codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10)
                                       + (static_cast<char32_t>(folded[i + 1]) - 0xDC00);
            const char32_t result = FoldCase(codePoint) - 0x10000;
            folded[i] = static_cast<char16_t>(0xD800 + (result >> 10));
            folded[i + 1] = static_cast<char16_t>(0xDC00 + (result & 0x3FF));
            ++i;
        } else if (!IsHighSurrogate(unit) && !IsLowSurrogate(unit)) {
            folded[i] = static_cast<char16_t>(FoldCase(static_cast<char32_t>(unit)));
        }
    }
    return folded;
}

} // namespace quenlark
