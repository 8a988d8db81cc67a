/*
 * Strips caller-chosen blank characters from the ends of a view without copying; the results point
 * into the original text.
 */
#include "core/trim.h"

namespace quenlark {

std::string_view Trim(std::string_view text, std::string_view blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // "  ab " gives first 2 and last 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view TrimEnd(std::string_view text, std::string_view blanks)
{
    const auto last = text.find_last_not_of(blanks);
    return last == std::string_view::npos ? text.substr(0, 0) : text.substr(0, last + 1);
}

} // namespace quenlark
