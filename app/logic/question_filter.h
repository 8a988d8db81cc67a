#pragma once

#include <string>

namespace quenlark {

// The saved-readings store ends its fields with U+00FF and its records with
// U+0000, so the question box never holds either.
constexpr bool IsRefusedQuestionChar(char32_t c) { return c == 0 || c == 0xFF; }

// Removes the refused characters from an edited text, typed or pasted, and
// moves the cursor back by those removed before it.
void RemoveRefusedQuestionChars(std::u16string& text, int& cursor);

} // namespace quenlark
