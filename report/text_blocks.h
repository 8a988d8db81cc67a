#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenlark {

// A text section cut into its paragraphs: a verse is a run of lines that
// begin with a blank (the ruler sign included), kept line by line and
// trimmed; prose is one paragraph per line.
struct TextBlock {
    bool verse = false;
    std::vector<std::string> lines;
};
std::vector<TextBlock> TextBlocks(std::string_view body);

} // namespace quenlark
