#pragma once

#include "platform/window_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlark::platform {

// One choice of the file dialog's type list, e.g. {"PDF document", "pdf"}.
struct FileFilter {
    std::string_view caption;
    std::string_view extension; // without the point
};

struct FileChoice {
    std::string path;       // UTF-8; when saving, it ends in the chosen filter's extension
    std::size_t filter = 0; // index into the filters given
};

enum class FileDialogMode { Open, Save };

// The common file dialog, modal over `owner`, starting in `folder`. Saving
// asks before a file is replaced. Empty when the user cancels.
std::optional<FileChoice> ChooseFile(WindowHandle owner, FileDialogMode mode, std::string_view title,
                                     const std::vector<FileFilter>& filters, std::string_view folder,
                                     std::string_view suggestedName = {});

// The folder part of a path chosen in the dialog.
std::string FolderOfPath(std::string_view path);

} // namespace quenlark::platform
