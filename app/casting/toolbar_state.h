#pragma once

#include "app/logic/main_controls.h"

#include <array>

namespace quenlark {

// Which toolbar buttons and whether the question box are enabled. Each step of
// the program that changes them is one function here, so the table of states
// the main window goes through is the sum of these steps.
struct ToolbarState {
    std::array<bool, kToolbarButtonCount> enabled{}; // in toolbar order
    bool questionEnabled = false;

    bool operator==(const ToolbarState&) const = default;

    bool Enabled(ToolbarCommand button) const { return enabled[ToolbarIndex(button)]; }
    void SetEnabled(ToolbarCommand button, bool on) { enabled[ToolbarIndex(button)] = on; }

    // Every control on, as they are made.
    void AllOn();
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
    void ReadingCompleted() { SetEnabled(ToolbarCommand::Save, true); }
    void ReadingSaved() { SetEnabled(ToolbarCommand::Save, false); }
};

} // namespace quenlark
