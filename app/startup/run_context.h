#pragma once

#include "app/settings/app_options.h"
#include "core/counter.h"
#include "core/settings_store.h"
#include "platform/display.h"
#include "platform/os_version.h"

#include <string>

namespace quenlark {

class BackgroundPicture;
class WindowEffects;

// What lives for the whole run and the windows share; made by Main and handed
// to the main window, which hands it on.
struct RunContext {
    SettingsStore& store;
    LineCounter& counter;
    platform::WorkArea workArea;
    platform::OsVersionRecord osVersion;
    std::string commandLine;
    AppOptions& options;
    BackgroundPicture& background;
    WindowEffects& effects;
    // The platform shows a window's transparency, so fades can be seen.
    bool opacityChangeable = true;
};

} // namespace quenlark
