#pragma once

#include "app/logic/main_controls.h"
#include "app/main_window/frm_main.h"
#include "ui/button/button.h"

#include <QLineEdit>

#include <array>

namespace quenlark::testing_support {

// The nine toolbar buttons' enabled states in their order, then the question box's.
using ToolbarRow = std::array<bool, kToolbarButtonCount + 1>;

inline ToolbarRow ToolbarRowOf(const frmMain& main)
{
    ToolbarRow row{};
    for (const ToolbarCommand button : kToolbarCommands)
        row[ToolbarIndex(button)] = main.cmdTlb(button)->Enabled();
    row[kToolbarButtonCount] = main.txtQuestion()->isEnabled();
    return row;
}

} // namespace quenlark::testing_support
