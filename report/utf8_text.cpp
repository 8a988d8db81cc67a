/*
 * Converts UTF-16 text to UTF-8 and normalizes a resource section into the body the reports show,
 * with LF line ends and no trailing blank lines or blanks.
 */
#include "report/utf8_text.h"

#include "core/trim.h"

namespace quenlark {

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // A pair maps to 0x10000 plus ten bits from each half: 0xD800 followed by 0xDC00 gives
            // 0x10000.
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string SectionBody(std::u16string_view section)
{
    std::string body;
    const std::string utf8 = Utf16ToUtf8(section);
    body.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Checking single bytes is enough, because no multi-byte UTF-8 sequence contains the CR
        // byte, so CR LF becomes LF.
        if (utf8[i] == '\r') {
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                continue;
            body += '\n'; // a lone CR still ends a line
        } else {
            body += utf8[i];
        }
    }
    body.resize(TrimEnd(body, " \t\n").size());
    return body;
}

} // namespace quenlark
