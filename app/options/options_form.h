#pragma once

#include "app/main_window/secondary_form.h"

#include <memory>

namespace quenlark {

class frmMain;
class frmOptions;

// The options window as the main window loads it, for the Options command.
std::unique_ptr<SecondaryForm> MakeOptionsForm(frmMain& main);

// The window inside a form that MakeOptionsForm made, or nothing.
frmOptions* OptionsWindowOf(SecondaryForm* form);

} // namespace quenlark
