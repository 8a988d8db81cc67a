#pragma once

#include "app/main_window/secondary_form.h"

#include <memory>

namespace quenlark {

// The search window of the main window, over its texts, display and reset;
// its place is kept in the settings section "Find".
std::unique_ptr<SecondaryForm> MakeSearchForm(frmMain& main);

} // namespace quenlark
