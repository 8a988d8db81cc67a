#pragma once

#include <array>

namespace quenlark {

// Which toolbar buttons and whether the question box are enabled. Each step of
// the program that changes them is one function here, so the table of states
// the main window goes through is the sum of these steps.
struct ToolbarState {
    enum Button { kCast = 0, kReset, kReload, kSave, kSearch, kBrowse, kOptions, kHelp, kExit, kCount };

    std::array<bool, kCount> enabled{};
    bool questionEnabled = false;

    bool operator==(const ToolbarState&) const = default;

    // Reset: everything but Reset and Save; the question box open.
    void Idle();
    // The first line cast by odds: Cast stays, only Reset joins it.
    void CastingStarted();
    // Cast with manual entry: the panel takes over from Cast.
    void ManualEntry();
    // Search or Browse about to open its window.
    void SearchOrBrowseOpened();
    // Six lines on display: nothing to cast, reload, search, browse or change.
    // Save is left as it is.
    void HexagramShown();
    // A reading just completed may be saved, once.
    void ReadingCompleted() { enabled[kSave] = true; }
    void ReadingSaved() { enabled[kSave] = false; }
};

} // namespace quenlark
