#pragma once

#include "core/settings_store.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quenlark {

// The four options, held in memory for the whole run.
struct AppOptions {
    bool Blank = true;       // hide each cast line until the hexagram is complete
    bool Fade = true;        // fade windows in and out
    bool ToolTips = true;    // show the tip of the control under the pointer in the caption
    std::int32_t Method = 0; // 0 yarrow-stalk odds, 1 coin odds, 2 manual entry

    bool operator==(const AppOptions&) const = default;
};

// What a stored answer font may hold; anything else reads as the default.
inline constexpr double kMinFontPoints = 1.0;
inline constexpr double kMaxFontPoints = 400.0;
inline constexpr std::int32_t kMaxColor = 0xFFFFFF;

// The font and text colour of the answer box.
struct AnswerFont {
    std::string name = "Verdana";
    double size = 9.75;
    bool bold = false;
    bool italic = false;
    std::int32_t color = 0; // 0x00BBGGRR
    // Only a colour the user chose is used: otherwise the text takes the
    // palette's, as its background does, and stays readable on a dark theme.
    bool colorChosen = false;

    bool operator==(const AnswerFont&) const = default;
};

struct WindowPosition {
    float left = 0;
    float top = 0;
    bool operator==(const WindowPosition&) const = default;
};

// A value that cannot be read as its type, and a Method outside 0..2, fall back
// to the key's default. Fades need a platform that can change a window's
// opacity; without one Fade is off whatever was stored.
AppOptions ReadAppOptions(SettingsStore& store, bool opacityChangeable);

// Each key falls back to the corresponding value of `current`.
AnswerFont ReadAnswerFont(SettingsStore& store, const AnswerFont& current);

// Reads Left and Top of a section; `fallback` is what a missing or unreadable key gives.
WindowPosition ReadWindowPosition(SettingsStore& store, std::string_view section, WindowPosition fallback);
// Both keys are written together or not at all; false when they were not.
bool SaveWindowPosition(SettingsStore& store, std::string_view section, WindowPosition position);

// A stored coordinate as whole twips; what cannot be a position (infinite, not
// a number) gives `fallback`, and what lies absurdly far away is brought near.
int StoredTwips(float stored, int fallback);

// Shutdown writes the main window's keys in this order, all in one go: Blank,
// Fade, ToolTips, Method, Left, Top, FontName, FontSize, FontBold, FontItalic,
// FontColor, FontColorChosen. False when none of them could be kept.
bool SaveMainSettings(SettingsStore& store, const AppOptions& options, WindowPosition position, const AnswerFont& font);

// The command line "CLEAR" (blanks around it and letter case do not matter)
// empties the sections App, Find and Look, in that order, before anything is
// read. Returns true when the command line asked for it.
bool ApplyClearCommand(SettingsStore& store, std::string_view commandLine);

} // namespace quenlark
