#include "store/windows/comment_text.h"

namespace quenlark {

std::string CommentFromBox(std::string_view boxText)
{
    std::string comment;
    comment.reserve(boxText.size());
    for (std::size_t i = 0; i < boxText.size(); ++i) {
        const char c = boxText[i];
        if (c == '\n' && (i == 0 || boxText[i - 1] != '\r'))
            comment += '\r';
        comment += c;
    }
    const auto first = comment.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return comment.substr(first, comment.find_last_not_of(' ') - first + 1);
}

std::string OneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return line;
}

} // namespace quenlark
