#pragma once

#include "app/effects/background_picture.h"
#include "app/effects/shared_window_look.h"
#include "app/effects/window_effects.h"
#include "app/help/frm_help.h"
#include "app/settings/app_options.h"

#include <QPlainTextEdit>
#include <QWidget>

#include <array>

namespace quenlark::testing {

// The help window as the program loads it, owned by a stand-in main window
// (captioned " Quenlark", 553 x 660, shown) whose answer box has a font and
// colours of its own; Fade off, a 1280 x 1024 work area, a Debian system.
struct HelpRig {
    HelpRig();

    // Which of the six buttons are drawn pressed.
    std::array<bool, kHelpButtonCount> Pressed() const;
    // Clicks button `index` with the mouse.
    void Click(int index);

    QWidget main;
    QPlainTextEdit* answer;
    AppOptions options;
    BackgroundPicture background;
    WindowEffects effects{options};
    SharedWindowLook look;
    platform::OsVersionRecord os;
    frmHelp help;
};

// The pressed state with only `index` pressed.
std::array<bool, kHelpButtonCount> OnlyPressed(int index);

// A help resource as the text box holds it: decoded, a line end added, every
// CR LF one line break.
QString ShownText(std::string_view resource);

// What a text box holds, each line break as "\n", every character as it is.
QString HeldText(const QPlainTextEdit* box);

} // namespace quenlark::testing
