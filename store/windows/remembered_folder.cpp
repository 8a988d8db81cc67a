/*
 * Opens the file dialog in the folder kept under App/LastFolder, falling back on the HOME
 * environment variable, or on an empty folder when HOME is unset. The folder of any chosen path is
 * kept for the next call; a cancelled dialog leaves the kept folder as it was.
 */
#include "store/windows/remembered_folder.h"

#include "core/settings_keys.h"
#include "core/settings_store.h"

#include <cstdlib>

namespace quenlark {

std::optional<platform::FileChoice> ChooseFileInLastFolder(platform::WindowHandle owner, SettingsStore& store,
                                                           platform::FileDialogMode mode, std::string_view title,
                                                           const std::vector<platform::FileFilter>& filters,
                                                           std::string_view suggestedName)
{
    const char* home = std::getenv("HOME");
    const std::string folder = store.Get(keys::kApp, keys::kSectionApp, keys::kLastFolder, home ? home : "");
    auto choice = platform::ChooseFile(owner, mode, title, filters, folder, suggestedName);
    // Not keeping the folder costs the user a few clicks next time, nothing more.
    if (choice)
        store.Save(keys::kApp, keys::kSectionApp, keys::kLastFolder, platform::FolderOfPath(choice->path));
    return choice;
}

} // namespace quenlark
