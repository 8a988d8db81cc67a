#pragma once

#include "platform/color_ref.h"
#include "platform/window_appearance.h"
#include "platform/window_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace quenlark::platform {

// A font as the dialog offers it: the control font and a text colour.
struct FontChoice : WindowFont {
    ColorRef color = 0;
};

// The font-selection dialog: installed screen fonts only, with the effects
// (strike-out, underline) and a text colour. Starts from `initial`; empty when
// the user cancels.
std::optional<FontChoice> ChooseFont(WindowHandle owner, std::string_view title, const FontChoice& initial);

} // namespace quenlark::platform
