#pragma once

#include "app/main_window/secondary_form.h"

#include <memory>

namespace quenlark {

// The help window as the main window holds it: it takes the answer box's
// font and colours, at load and whenever the options change them.
std::unique_ptr<SecondaryForm> MakeHelpForm(frmMain& main);

} // namespace quenlark
