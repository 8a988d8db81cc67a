/*
 * Cuts a hexagram's text resource into its ten sections, each opened by a marker of "$" and one
 * hex digit. LoadHexText decodes resource 100 + number and calls GetSection for k = 1..10 with one
 * shared position. Each search therefore begins where the previous section ended. A section runs
 * from just after its own marker up to the next section's marker.
 */
#include "text/hex_text.h"

#include "text/cp1252.h"

namespace quenlark {

namespace {

constexpr char16_t kMarkerSign = u'$';

// Values 0..9 give '0'..'9' and 10 gives 'A', so section 10 opens with "$A" and its end is sought
// as "$B".
char16_t HexDigit(int k) { return static_cast<char16_t>(k < 10 ? u'0' + k : u'A' + (k - 10)); }

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// Position of "$" + digit at or after `from`, in either letter case.
std::size_t FindMarker(std::u16string_view text, char16_t digit, std::size_t from)
{
    for (std::size_t at = text.find(kMarkerSign, from); at != std::u16string_view::npos;
         at = text.find(kMarkerSign, at + 1)) {
        // A "$" at the very end, or one followed by another character, is passed over and the
        // search goes on from the next character.
        if (at + 1 < text.size() && Upper(text[at + 1]) == digit)
            return at;
    }
    return std::u16string_view::npos;
}

} // namespace

std::u16string HexText::GetSection(std::u16string_view text, int k, std::size_t& position)
{
    const std::size_t marker = FindMarker(text, HexDigit(k), position);
    if (marker == std::u16string_view::npos)
        return {};
    // Skips the sign and the digit. Example: "$1abc$2" gives marker 0, start 2 and end 5, so
    // section 1 is "abc" and the position becomes 5.
    const std::size_t start = marker + 2;
    const std::size_t end = FindMarker(text, HexDigit(k + 1), start);
    // With no next marker the section runs to the end, and every later search starts at
    // text.size() and finds nothing.
    position = end == std::u16string_view::npos ? text.size() : end;
    return std::u16string(text.substr(start, position - start));
}

void HexText::LoadHexText(int number)
{
    const std::u16string text = DecodeWindows1252(loader_ ? loader_(100 + number) : std::string_view());
    std::size_t position = 0;
    for (int k = 1; k <= kSectionCount; ++k)
        sections_[static_cast<std::size_t>(k - 1)] = GetSection(text, k, position);
}

} // namespace quenlark
