#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlark {

// What the session offers, as its environment tells.
struct SessionEnvironment {
    std::string_view qpaPlatform;    // QT_QPA_PLATFORM: the user's own choice
    std::string_view sessionType;    // XDG_SESSION_TYPE
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
    std::string_view x11Display;     // DISPLAY
};

// The windowing platform to ask for, or nothing to leave Qt its default.
// Wayland does not let a program place its windows, and the program restores
// and centres its windows and lays the splash over the main window; so on a
// Wayland session it runs on X11 through XWayland, when XWayland is there and
// the user chose no platform.
std::optional<std::string> PreferredQpaPlatform(const SessionEnvironment& environment);

} // namespace quenlark
