/*
 * Searches the sections of hexagrams 1 to 64 in order. FindText loads each hexagram through the
 * callback and tries each section allowed by the request with FindInSection. A continuing search
 * first resumes inside the section of the previous match. TextSearch keeps the spot of the last
 * match between presses. SelectionInBox turns a match into offsets for the answer box.
 */
#include "text/text_search.h"

#include "text/case_folding.h"

#include <algorithm>
#include <string>

namespace quenlark {

namespace {

constexpr int kLastHexagram = 64;

int Length(std::u16string_view text) { return static_cast<int>(text.size()); }

// CRs that begin a CR LF among the first `count` characters.
int LineEndCrsBefore(std::u16string_view section, int count)
{
    int crs = 0;
    // Each check reads i + 1, so it stops one short of the end, and an empty section checks
    // nothing. Example: "a\r\nb" with count 3 finds one CR, at index 1.
    const int last = std::min(count, Length(section) - 1);
    for (int i = 0; i < last; ++i) {
        if (section[static_cast<std::size_t>(i)] == u'\r' && section[static_cast<std::size_t>(i) + 1] == u'\n')
            ++crs;
    }
    return crs;
}

} // namespace

bool SectionSearched(const SectionKinds& kinds, int section)
{
    if (section == 1)
        return kinds.hexagram;
    if (section == 2)
        return kinds.judgment;
    if (section == 3)
        return kinds.image;
    if (section >= 4 && section <= HexText::kSectionCount)
        return kinds.lines;
    return false;
}

int FindInSection(std::u16string_view section, std::u16string_view what, int start, LetterCase letterCase)
{
    // A start below 1 counts as 1. The result is converted to a 0-based offset.
    const std::size_t from = static_cast<std::size_t>(std::max(start, 1) - 1);
    if (what.empty() || from >= section.size())
        return 0;
    const std::size_t at = letterCase == LetterCase::Match ? section.find(what, from)
                                                           : FindFolded(section, FoldCase(what), from);
    // Converts back to 1-based, so 0 can mean no match.
    return at == std::u16string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::optional<TextMatch> FindText(const HexTextLoad& load, const SearchRequest& request, const SearchSpot& from,
                                  bool continuing)
{
    const int length = Length(request.what);
    // Turns FindInSection's 0 into no match.
    const auto found = [&](int hexagram, int section, int position) -> std::optional<TextMatch> {
        if (position <= 0)
            return std::nullopt;
        return TextMatch{hexagram, section, position, length};
    };

    int section = from.section;
    for (int hexagram = std::max(from.hexagram, 1); hexagram <= kLastHexagram; ++hexagram) {
        const HexText& texts = load(hexagram);
        if (continuing) {
            // Only the first hexagram of a press continues. A further match
            // in the same section must start after the last one and still fit.
            continuing = false;
            // The resumed search runs only if a match could still fit after the last one. Example:
            // position 5, length 3 and a section of 7 give 8 > 7, so the section is skipped.
            if (SectionSearched(request.kinds, section) && from.position + length <= Length(texts.section(section))) {
                // Starting one past the previous start lets overlapping matches be found.
                const int position = FindInSection(texts.section(section), request.what, from.position + 1,
                                                   request.letterCase);
                if (auto match = found(hexagram, section, position))
                    return match;
            }
            // The scan goes on with the next section of the same hexagram. After section 10, the
            // next hexagram starts again at section 1.
            ++section;
        } else {
            section = 1;
        }
        for (; section <= HexText::kSectionCount; ++section) {
            if (!SectionSearched(request.kinds, section))
                continue;
            const int position = FindInSection(texts.section(section), request.what, 1, request.letterCase);
            if (auto match = found(hexagram, section, position))
                return match;
        }
    }
    return std::nullopt;
}

std::optional<TextMatch> TextSearch::Find(const HexTextLoad& load, const SearchRequest& request, bool continuing)
{
    const std::optional<TextMatch> match = FindText(load, request, spot_, continuing);
    // When nothing is found the spot goes back to hexagram 1, section 1, so the next first search
    // scans the whole book.
    spot_ = match ? SearchSpot{match->hexagram, match->section, match->position} : SearchSpot{1, 1, 1};
    return match;
}

BoxSelection SelectionInBox(std::u16string_view section, const TextMatch& match)
{
    const int start = match.position - 1;
    const int end = start + match.length;
    // Each CR LF before a point counts as one character in the box. Example: "ab\r\ncd" with a
    // match at position 5 of length 2 gives offsets 4 and 6. One CR lies before each, so the
    // selection is 3..5.
    return BoxSelection{start - LineEndCrsBefore(section, start), end - LineEndCrsBefore(section, end)};
}

} // namespace quenlark
