/*
 * Opens the printing library with dlopen on the first print and calls its exported entry, turning
 * a failed load or a missing symbol into a text reason.
 */
#include "app/printing/printing_library.h"

#include <dlfcn.h>

namespace quenlark {

PrintingEntryOrError LoadPrintingEntry(const char* library)
{
    // Never unloaded: the print dialog's classes stay registered with Qt.
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        return {nullptr, why != nullptr ? why : "the printing library could not be loaded"};
    }
    auto entry = reinterpret_cast<QuenlarkPrintingEntry>(dlsym(handle, QUENLARK_PRINTING_ENTRY));
    if (entry == nullptr) {
        const char* why = dlerror();
        return {nullptr, why != nullptr ? why : "the printing library has no entry"};
    }
    return {entry, {}};
}

std::optional<std::string> PrintWithDialog(const PrintRequest& request)
{
    // The static local means the load is tried once only; a failure is returned again on every
    // later print without another attempt.
    static const PrintingEntryOrError loaded = LoadPrintingEntry(QUENLARK_PRINTING_LIBRARY);
    if (loaded.entry == nullptr)
        return loaded.error;
    loaded.entry(request);
    return std::nullopt;
}

} // namespace quenlark
