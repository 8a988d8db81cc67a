/*
 * Keeps settings in memory, in a std::map keyed by an (app, section, key) tuple that tests may
 * fill directly through MakeKey. Save records "Section/Key" in writes before it checks failWrites,
 * so the log lists refused writes as well. Update reads the current value, hands it to change, and
 * writes only through Save, so its writes are logged too. Tests set failWrites to make writes fail
 * and keepsValues to report a store that keeps nothing.
 */
#pragma once

#include "core/settings_store.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace quenlark::testing_support {

// A settings store in memory that remembers the order of every write.
class MemorySettingsStore final : public SettingsStore {
public:
    using Key = std::tuple<std::string, std::string, std::string>;

    std::string Get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view fallback) override
    {
        const auto it = values.find(MakeKey(app, section, key));
        // A missing key returns a copy of fallback.
        return it != values.end() ? it->second : std::string(fallback);
    }

    bool Save(std::string_view app, std::string_view section, std::string_view key, std::string_view value) override
    {
        // Logged before the failure check, so writes holds every attempted write in order.
        writes.push_back(std::string(section) + "/" + std::string(key));
        if (failWrites)
            return false;
        values[MakeKey(app, section, key)] = std::string(value);
        return true;
    }

    bool DeleteSection(std::string_view app, std::string_view section) override
    {
        // Reports true only when at least one entry of that app and section was erased. Deletions
        // are not added to writes.
        return std::erase_if(values,
                             [&](const auto& entry) {
                                 return std::get<0>(entry.first) == app && std::get<1>(entry.first) == section;
                             })
            > 0;
    }

    bool Update(std::string_view app, std::string_view section, std::string_view key, const Change& change) override
    {
        // With failWrites set, change is never called.
        if (failWrites)
            return false;
        const auto it = values.find(MakeKey(app, section, key));
        const auto current = it != values.end() ? std::optional(it->second) : std::nullopt;
        const auto changed = change(current);
        // An empty result from change means nothing to write and counts as success.
        return !changed || Save(app, section, key, *changed);
    }

    bool KeepsValues() const override { return keepsValues; }

    static Key MakeKey(std::string_view app, std::string_view section, std::string_view key)
    {
        return {std::string(app), std::string(section), std::string(key)};
    }

    std::map<Key, std::string> values;
    std::vector<std::string> writes; // "Section/Key", in order
    bool failWrites = false;
    bool keepsValues = true; // false: a store whose file could not be opened
};

} // namespace quenlark::testing_support
