#include "app/logic/question_filter.h"

#include "store/separator_stand_in.h"

namespace quenlark {

void ReplaceStoreSeparators(std::u16string& text, int& cursor)
{
    std::u16string kept;
    kept.reserve(text.size());
    int newCursor = cursor;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto standIn = StandInFor(text[i]);
        if (!standIn) {
            kept.push_back(text[i]);
            continue;
        }
        // The stand-ins lie in the basic plane: one UTF-16 unit each.
        for (const char32_t c : *standIn)
            kept.push_back(static_cast<char16_t>(c));
        if (static_cast<int>(i) < cursor)
            newCursor += static_cast<int>(standIn->size()) - 1;
    }
    text = std::move(kept);
    cursor = newCursor;
}

} // namespace quenlark
