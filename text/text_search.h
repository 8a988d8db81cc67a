#pragma once

#include "text/hex_text.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quenlark {

// Searching the texts of all 64 hexagrams, section by section, in the order
// of the book: hexagram 1 to 64, in each the sections 1 to 10. Positions are
// 1-based and count the UTF-16 characters of a section's text, in which a
// line ends with CR LF.

enum class LetterCase { Ignore, Match };

// The kinds of section a search covers, one for each box of the search window.
struct SectionKinds {
    bool hexagram = true; // section 1, the commentary
    bool judgment = true; // section 2
    bool image = true;    // section 3
    bool lines = true;    // sections 4..9, the lines, and 10, all lines moving
};

// Whether section `section` (1..10) is searched; any other index is not.
bool SectionSearched(const SectionKinds& kinds, int section);

// The position of the first occurrence of `what` in `section` that starts at
// or after `start`, or 0 when there is none (an empty `what` occurs nowhere).
// Ignoring letter case compares the texts by Unicode case folding.
int FindInSection(std::u16string_view section, std::u16string_view what, int start, LetterCase letterCase);

struct SearchRequest {
    std::u16string_view what;
    SectionKinds kinds;
    LetterCase letterCase = LetterCase::Ignore;
};

// Where a search stands: the last match, or where the next first search begins.
struct SearchSpot {
    int hexagram = 1;
    int section = 1;
    int position = 0;
    friend constexpr bool operator==(const SearchSpot&, const SearchSpot&) = default;
};

struct TextMatch {
    int hexagram = 0;
    int section = 0;
    int position = 0;
    int length = 0;
    friend constexpr bool operator==(const TextMatch&, const TextMatch&) = default;
};

// Loads the sections of hexagram `number` (1..64) and gives them; the
// reference need only last until the next load.
using HexTextLoad = std::function<const HexText&(int number)>;

// The next match of `request`. A first search scans from section 1 of
// `from.hexagram`; a continuing one resumes one character after the match at
// `from`, then goes on with the following sections and hexagrams. Nothing
// wraps past hexagram 64: after the last match the answer is none.
std::optional<TextMatch> FindText(const HexTextLoad& load, const SearchRequest& request, const SearchSpot& from,
                                  bool continuing);

// The search window's place between presses of Find: a match is where the
// next continuing search resumes; a search that finds nothing puts it back to
// the start of the book.
class TextSearch {
public:
    // The window opens for a new search: the next first search starts at hexagram 1.
    void Reopen() { spot_.hexagram = 1; }
    std::optional<TextMatch> Find(const HexTextLoad& load, const SearchRequest& request, bool continuing);
    const SearchSpot& Spot() const { return spot_; }

private:
    SearchSpot spot_;
};

// The answer box shows a section with each CR LF as one line break. These
// are the box's selection start and end (0-based) that cover `match` exactly.
struct BoxSelection {
    int start = 0;
    int end = 0;
    friend constexpr bool operator==(const BoxSelection&, const BoxSelection&) = default;
};
BoxSelection SelectionInBox(std::u16string_view section, const TextMatch& match);

} // namespace quenlark
