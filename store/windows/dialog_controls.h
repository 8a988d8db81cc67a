#pragma once

// The dialog buttons and twip placing are shared by every window; the
// saved-readings windows know them by these names.
#include "ui/button/dialog_controls.h"

namespace quenlark {

using ui::ClientHeightTwips;
using ui::ClientWidthTwips;
using ui::kDialogButtonHeight;
using ui::kDialogButtonWidth;
using ui::MakeDialogButton;
using ui::PlaceTwips;

} // namespace quenlark
