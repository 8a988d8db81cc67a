#pragma once

#include "app/printing/print_request.h"

#include <optional>
#include <string>

namespace quenlark {

// The entry of the printing library `library`, loaded now and kept loaded; a
// bare name is looked for where the windows find their own libraries. The
// reason when it cannot be loaded.
struct PrintingEntryOrError {
    QuenlarkPrintingEntry entry = nullptr;
    std::string error;
};
PrintingEntryOrError LoadPrintingEntry(const char* library);

// Prints through the program's own printing library, loaded on the first
// print. Nothing when the pages were printed or the user cancelled; the
// reason when printing is not possible.
std::optional<std::string> PrintWithDialog(const PrintRequest& request);

} // namespace quenlark
