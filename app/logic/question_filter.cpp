#include "app/logic/question_filter.h"

namespace quenlark {

void RemoveRefusedQuestionChars(std::u16string& text, int& cursor)
{
    std::u16string kept;
    kept.reserve(text.size());
    int newCursor = cursor;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsRefusedQuestionChar(text[i])) {
            if (static_cast<int>(i) < cursor)
                --newCursor;
            continue;
        }
        kept.push_back(text[i]);
    }
    text = std::move(kept);
    cursor = newCursor;
}

} // namespace quenlark
