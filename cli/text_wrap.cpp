/*
 * WrapText splits UTF-8 text at line feeds, copies each line that fits, and hands a wider line to
 * WrapLine. WrapLine refills it at blanks with the hanging indent from IndentLength. Columns
 * counts one per UTF-8 character, whatever its display width. PrintableSection turns a UTF-16
 * section into UTF-8 with each CR LF reduced to a line feed.
 */
#include "cli/text_wrap.h"

#include "report/utf8_text.h"

#include <algorithm>
#include <cstddef>

namespace quenlark::cli {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them leaves one count per character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int Columns(std::string_view text)
{
    int columns = 0;
    for (const char c : text)
        columns += IsContinuationByte(c) ? 0 : 1;
    return columns;
}

// The blanks a line begins with, and the degree sign of a ruling line
// (" ° ") with them, so that its wrapped lines stand under its first word.
std::size_t IndentLength(std::string_view line)
{
    // A line of blanks only is all indent.
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return line.size();
    constexpr std::string_view kDegree = "\xC2\xB0";
    // For "  X text", where X is the mark, the indent covers "  X " and the hanging indent is 4
    // columns: the mark's 2 bytes count as 1.
    if (line.substr(at, kDegree.size()) == kDegree) {
        at += kDegree.size();
        while (at < line.size() && line[at] == ' ')
            ++at;
    }
    return at;
}

void WrapLine(std::string_view line, int width, std::string& out)
{
    const std::size_t indentLength = IndentLength(line);
    const int indentColumns = Columns(line.substr(0, indentLength));
    const std::string hanging(static_cast<std::size_t>(indentColumns), ' ');
    out += line.substr(0, indentLength);
    int column = indentColumns;
    bool lineHasWord = false;
    std::size_t at = indentLength;
    while (at < line.size()) {
        const std::size_t wordEnd = std::min(line.find(' ', at), line.size());
        const std::string_view word = line.substr(at, wordEnd - at);
        const int wordColumns = Columns(word);
        // A break comes only when the line already holds a word, so a word wider than width stands
        // alone, unbroken.
        if (lineHasWord && column + 1 + wordColumns > width) {
            out += '\n';
            out += hanging;
            column = indentColumns;
            lineHasWord = false;
        }
        if (lineHasWord) {
            out += ' ';
            ++column;
        }
        out += word;
        column += wordColumns;
        // Consecutive blanks give empty words, and each one adds a blank once the line has a word.
        lineHasWord = lineHasWord || !word.empty();
        at = wordEnd + 1;
    }
}

} // namespace

std::string WrapText(std::string_view text, int width)
{
    if (width <= 0)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    std::size_t start = 0;
    // The test is <= so text ending in a line feed keeps it: "a\n" gives "a", then a line feed,
    // then an empty last line. Empty text gives "".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (Columns(line) <= width)
            out += line;
        else
            WrapLine(line, width, out);
        if (end == text.size())
            break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

std::string PrintableSection(std::u16string_view section)
{
    std::u16string lines;
    lines.reserve(section.size());
    for (std::size_t i = 0; i < section.size(); ++i) {
        // Only a CR directly followed by LF is dropped; a lone CR is kept.
        if (section[i] != u'\r' || i + 1 >= section.size() || section[i + 1] != u'\n')
            lines += section[i];
    }
    return Utf16ToUtf8(lines);
}

} // namespace quenlark::cli
