#pragma once

#include <string_view>
#include <vector>

namespace quenlark {

// What the saved-readings window's context menu can do.
enum class LoadMenuCommand { JournalStatistics };

struct LoadMenuEntry {
    LoadMenuCommand command;
    std::string_view caption;  // with its access key
    std::string_view shortcut; // as a key sequence reads, "Ctrl+I"; works while the window is active
};

// The entries of the context menu, in the order it lists them.
std::vector<LoadMenuEntry> LoadMenuEntries();

} // namespace quenlark
