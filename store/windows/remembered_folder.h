#pragma once

#include "platform/file_dialog.h"

namespace quenlark {

class SettingsStore;

// The file dialog, opened in the folder used last ("App"/"LastFolder", the
// home folder at first); the folder of a chosen file is kept for next time.
std::optional<platform::FileChoice> ChooseFileInLastFolder(platform::WindowHandle owner, SettingsStore& store,
                                                           platform::FileDialogMode mode, std::string_view title,
                                                           const std::vector<platform::FileFilter>& filters,
                                                           std::string_view suggestedName = {});

} // namespace quenlark
