#pragma once

#include "app/settings/app_options.h"

namespace quenlark {

// What the options window shows of the options in force, and what OK makes
// of what the user chose.
struct OptionsChoice {
    static constexpr int kNoMethod = -1;
    static constexpr int kManual = 2;

    int method = kNoMethod; // the option button picked: 0 yarrow, 1 coin, 2 manual
    bool blank = false;
    bool fade = false;
    bool toolTips = false;

    // Blank lines mean nothing when each line is entered by hand.
    constexpr bool BlankApplies() const { return method != kManual; }

    bool operator==(const OptionsChoice&) const = default;
};

// A Method outside 0..2 picks no option button. Where the platform cannot
// change a window's opacity nothing can fade, so Fade shows unticked.
OptionsChoice ChoiceFromOptions(const AppOptions& options, bool opacityChangeable);

// OK: the three ticks as they stand (Blank kept while it does not apply), and
// the method picked, or the one in force when none is.
AppOptions OptionsFromChoice(const AppOptions& current, const OptionsChoice& choice);

} // namespace quenlark
