/*
 * Asks for xcb only on a Wayland session that also has an X11 display and no QT_QPA_PLATFORM set;
 * otherwise Qt chooses.
 */
#include "app/logic/platform_choice.h"

namespace quenlark {

std::optional<std::string> PreferredQpaPlatform(const SessionEnvironment& environment)
{
    if (!environment.qpaPlatform.empty())
        return std::nullopt;
    const bool wayland = environment.sessionType == "wayland" || !environment.waylandDisplay.empty();
    if (!wayland || environment.x11Display.empty())
        return std::nullopt;
    return std::string("xcb");
}

} // namespace quenlark
