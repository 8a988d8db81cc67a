/*
 * Converts comment text between forms: CommentFromBox gives the box text stored line breaks and
 * trims it, and OneLine flattens line breaks for a list cell.
 */
#include "store/windows/comment_text.h"

#include "core/trim.h"

namespace quenlark {

std::string CommentFromBox(std::string_view boxText)
{
    std::string comment;
    comment.reserve(boxText.size());
    for (std::size_t i = 0; i < boxText.size(); ++i) {
        const char c = boxText[i];
        // A line feed already preceded by a carriage return is left alone, so "a\r\nb" is not
        // doubled to "a\r\r\nb".
        if (c == '\n' && (i == 0 || boxText[i - 1] != '\r'))
            comment += '\r';
        comment += c;
    }
    return std::string(Trim(comment, kSpaces));
}

std::string OneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The carriage return of a pair is skipped so that the pair becomes a single space. A lone
        // carriage return or line feed also becomes a space.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return line;
}

} // namespace quenlark
