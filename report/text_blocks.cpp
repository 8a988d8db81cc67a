/*
 * Cuts a text body into blocks: blank lines end a block, indented lines gather into verses, and
 * any other line stands alone as prose.
 */
#include "report/text_blocks.h"

#include "core/trim.h"

namespace quenlark {

std::vector<TextBlock> TextBlocks(std::string_view body)
{
    std::vector<TextBlock> blocks;
    bool open = false; // the last block goes on with the next line
    std::size_t from = 0;
    // The `<=` also reads a last line that has no line end after it.
    while (from <= body.size()) {
        std::size_t end = body.find('\n', from);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view line = body.substr(from, end - from);
        from = end + 1;
        const std::string_view trimmed = Trim(line, kSpacesAndTabs);
        if (trimmed.empty()) {
            open = false;
            continue;
        }
        const std::string text(trimmed);
        // Trim moves the start only when the line began with a blank, and that marks a verse.
        const bool verse = trimmed.data() != line.data();
        if (verse && open && blocks.back().verse)
            blocks.back().lines.push_back(text);
        else
            blocks.push_back({verse, {text}});
        open = verse;
    }
    return blocks;
}

} // namespace quenlark
