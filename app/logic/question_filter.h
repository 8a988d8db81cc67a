#pragma once

#include <string>

namespace quenlark {

// The question box holds only what the saved-readings store can keep: the
// store's separators are replaced by their stand-ins as they are typed,
// pasted or dropped in (U+00FF becomes "y" and a combining diaeresis, U+0000
// goes), and the cursor moves with the text before it.
void ReplaceStoreSeparators(std::u16string& text, int& cursor);

} // namespace quenlark
