#include "report/text_blocks.h"

namespace quenlark {

std::vector<TextBlock> TextBlocks(std::string_view body)
{
    std::vector<TextBlock> blocks;
    bool open = false; // the last block goes on with the next line
    std::size_t from = 0;
    while (from <= body.size()) {
        std::size_t end = body.find('\n', from);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view line = body.substr(from, end - from);
        from = end + 1;
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            open = false;
            continue;
        }
        const std::size_t last = line.find_last_not_of(" \t");
        const std::string text(line.substr(start, last - start + 1));
        const bool verse = start > 0;
        if (verse && open && blocks.back().verse)
            blocks.back().lines.push_back(text);
        else
            blocks.push_back({verse, {text}});
        open = verse;
    }
    return blocks;
}

} // namespace quenlark
