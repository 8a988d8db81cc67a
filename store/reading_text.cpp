/*
 * Formats a saved reading as labelled plain-text lines, naming each hexagram from the hexagram
 * table. The final hexagram is mentioned only when it differs from the first.
 */
#include "store/reading_text.h"

#include "core/hexagram_tables.h"

namespace quenlark {

namespace {

std::string Named(std::int32_t number)
{
    // A number outside 1..64 is printed bare, with no table lookup.
    if (!IsHexagramNumber(number))
        return std::to_string(number);
    const HexRecord& hexagram = HexByNumber(number);
    return std::to_string(number) + ". " + std::string(hexagram.romanName) + " - " + std::string(hexagram.englishName);
}

std::string WithLineFeeds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the carriage return of each CR LF pair; a lone CR is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    return out;
}

} // namespace

std::string ReadingAsText(const SavedReading& reading)
{
    std::string hexagrams = Named(reading.first);
    if (reading.final != reading.first)
        hexagrams += ", changing to " + Named(reading.final);
    return "Question: " + reading.question + "\nDate: " + reading.date + "\nHexagrams: " + hexagrams
        + "\nComment: " + WithLineFeeds(reading.comment) + "\n";
}

} // namespace quenlark
