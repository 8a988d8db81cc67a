/*
 * Builds the text a help page shows from its resource bytes.
 */
#include "app/help/help_pages.h"

#include "text/cp1252.h"

namespace quenlark {

std::u16string HelpText(std::string_view resourceBytes) { return DecodeWindows1252(resourceBytes) + u"\r\n"; }

} // namespace quenlark
