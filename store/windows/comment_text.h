#pragma once

#include <string>
#include <string_view>

namespace quenlark {

// The comment as the dialog keeps it, from the text of its box: line breaks
// as carriage return and line feed, the way the store holds them (the box
// itself hands back bare line feeds), and the blanks at either end removed.
// Only spaces count as blanks, so a space before a trailing line break stays.
std::string CommentFromBox(std::string_view boxText);

// A cell of the list shows one line: each line break of a comment becomes a
// space there. The list keeps the comment itself for Edit and the store.
std::string OneLine(std::string_view text);

} // namespace quenlark
