#pragma once

#include "core/settings_store.h"

#include <optional>

namespace quenlark {

// Where the statistics window stood, in twips, as kept in "App": StatsLeft
// and StatsTop, the top-left corner of its frame; StatsWidth and StatsHeight,
// the size of its client area, since the frame is the window manager's and
// not known before the window shows. A place whose four values cannot all be
// read, or whose size is not positive, is no place.
struct StatsWindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const StatsWindowPlace&) const = default;
};

std::optional<StatsWindowPlace> ReadStatsWindowPlace(SettingsStore& store);
// All four are written together; false when they were not.
bool SaveStatsWindowPlace(SettingsStore& store, const StatsWindowPlace& place);

} // namespace quenlark
