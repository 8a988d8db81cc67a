#pragma once

#include "app/logic/main_controls.h"

#include <QKeySequence>

#include <vector>

namespace quenlark {

class frmMain;

// A key of the main window that presses one of its toolbar buttons.
struct ToolbarShortcut {
    ToolbarCommand command;
    QKeySequence keys;
};

// Every such key, in toolbar order.
const std::vector<ToolbarShortcut>& ToolbarShortcuts();

// The main window's keyboard: the toolbar keys (each does what its button
// does, and nothing while the button is disabled), Return in the question box
// for Cast, the tab order of the layout and the focus given back to the
// control where the next key belongs.
void InstallMainWindowKeys(frmMain& main);

// The answer box at its full height covers the line buttons: Tab passes
// them by until the box is short again and they can be seen.
void FollowAnswerHeight(frmMain& main, bool full);

} // namespace quenlark
