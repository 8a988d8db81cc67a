/*
 * Reads and writes the statistics window's place as four single-precision text values in the App
 * section. A read succeeds only when all four parse as finite numbers and the width and height are
 * positive. A save hands all four to SaveAll in one call.
 */
#include "app/stats/stats_window_place.h"

#include "app/settings/app_options.h"
#include "app/settings/value_text.h"
#include "core/settings_keys.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace quenlark {

namespace {

std::optional<int> ReadTwips(SettingsStore& store, std::string_view key)
{
    const auto value = value_text::ToSingle(store.Get(keys::kApp, keys::kSectionApp, key, ""));
    // Text that does not parse, or that gives an infinity or NaN, counts as no value, and then the
    // whole place is none.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return StoredTwips(*value, 0);
}

} // namespace

std::optional<StatsWindowPlace> ReadStatsWindowPlace(SettingsStore& store)
{
    const auto left = ReadTwips(store, keys::kStatsLeft);
    const auto top = ReadTwips(store, keys::kStatsTop);
    const auto width = ReadTwips(store, keys::kStatsWidth);
    const auto height = ReadTwips(store, keys::kStatsHeight);
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return StatsWindowPlace{*left, *top, *width, *height};
}

bool SaveStatsWindowPlace(SettingsStore& store, const StatsWindowPlace& place)
{
    // Each whole number of twips is written in the store's single-precision text form.
    const auto text = [](int twips) { return value_text::FromSingle(static_cast<float>(twips)); };
    const std::vector<SettingsStore::Entry> entries{
        {keys::kSectionApp, keys::kStatsLeft, text(place.left)},
        {keys::kSectionApp, keys::kStatsTop, text(place.top)},
        {keys::kSectionApp, keys::kStatsWidth, text(place.width)},
        {keys::kSectionApp, keys::kStatsHeight, text(place.height)},
    };
    return store.SaveAll(keys::kApp, entries);
}

} // namespace quenlark
