/*
 * Folds Unicode case for searching. A single code point is looked up in kRuns, a table of runs
 * sorted by first code point, where every step-th code point from first to last folds by adding
 * offset. UTF-16 text is folded one unit at a time, rebuilding a surrogate pair around the unit so
 * that each unit's result can be computed on its own. FindFolded uses this per-unit folding to
 * compare text against an already folded pattern without building a folded copy.
 */
#include "text/case_folding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace quenlark {

namespace {

// A run covers code points first..last; those at a multiple of step from first fold to themselves
// plus offset. step must not be zero, because it divides.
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
    // upper_bound finds the first run starting after the code point, so the run before it is the
    // only one that can hold it. This needs the table sorted by first.
    const auto after = std::upper_bound(std::begin(kRuns), std::end(kRuns), codePoint,
                                        [](char32_t c, const FoldingRun& run) { return c < run.first; });
    if (after == std::begin(kRuns))
        return codePoint;
    const FoldingRun& run = *std::prev(after);
    // Take a run with first 0x100, last 0x12F, step 2 and offset 1: it maps 0x102 to 0x103 but
    // leaves 0x103 unchanged, because 0x103 - 0x100 = 3 is odd.
    if (codePoint > run.last || (codePoint - run.first) % static_cast<char32_t>(run.step) != 0)
        return codePoint;
    return static_cast<char32_t>(static_cast<std::int32_t>(codePoint) + run.offset);
}

namespace {

// Unit `at` of FoldCase(text), without folding the rest. A surrogate pair
// folds as the code point it encodes; a lone surrogate stays.
char16_t FoldedUnitAt(std::u16string_view text, std::size_t at)
{
    const char16_t unit = text[at];
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit;
    const bool pairStart = IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]);
    const bool pairEnd = IsLowSurrogate(unit) && at > 0 && IsHighSurrogate(text[at - 1]);
    if (!pairStart && !pairEnd)
        return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? unit : static_cast<char16_t>(FoldCase(char32_t{unit}));
    const std::size_t high = pairStart ? at : at - 1;
    // High 0xD801 and low 0xDC00 give 0x10000 + (1 << 10) + 0 = 0x10400. The folded code point is
    // then split again, and only the half at `at` is returned.
    const char32_t codePoint = 0x10000 + ((char32_t{text[high]} - 0xD800) << 10) + (char32_t{text[high + 1]} - 0xDC00);
    const char32_t folded = FoldCase(codePoint) - 0x10000;
    return static_cast<char16_t>(pairStart ? 0xD800 + (folded >> 10) : 0xDC00 + (folded & 0x3FF));
}

} // namespace

std::u16string FoldCase(std::u16string_view text)
{
    std::u16string folded(text.size(), u'\0');
    for (std::size_t at = 0; at < text.size(); ++at)
        folded[at] = FoldedUnitAt(text, at);
    return folded;
}

std::size_t FindFolded(std::u16string_view text, std::u16string_view folded, std::size_t from)
{
    if (folded.empty() || text.size() < folded.size())
        return std::u16string_view::npos;
    // Folds as it compares, so that a search allocates nothing. An ASCII
    // letter is told from the rest of ASCII by its case bit alone.
    const char16_t first = folded[0];
    const bool asciiLetter = first >= u'a' && first <= u'z';
    // The subtraction cannot wrap, since shorter text already returned npos; a `from` past the
    // last possible start skips the loop.
    for (std::size_t at = from; at <= text.size() - folded.size(); ++at) {
        const char16_t unit = text[at];
        // For ASCII, unit | 0x20 turns 'Q' (0x51) into 'q' (0x71). Only A-Z and a-z land in a-z
        // this way.
        if (asciiLetter && unit < 0x80 ? (unit | 0x20) != first : FoldedUnitAt(text, at) != first)
            continue;
        std::size_t matched = 1;
        // Each later unit is folded in place, looking at its neighbours when it belongs to a
        // surrogate pair.
        while (matched < folded.size() && FoldedUnitAt(text, at + matched) == folded[matched])
            ++matched;
        if (matched == folded.size())
            return at;
    }
    return std::u16string_view::npos;
}

} // namespace quenlark
