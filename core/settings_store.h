#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlark {

// How long a write waits for another running copy to let go of the store.
inline constexpr std::chrono::milliseconds kStoreBusyTimeout{5000};

// Persistent text values addressed by application, section and key. Values are
// byte strings (UTF-8 text) returned exactly as stored, NUL bytes included.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or `fallback` when the key or its section does not exist.
    virtual std::string Get(std::string_view app, std::string_view section, std::string_view key,
                            std::string_view fallback) = 0;

    // Stores the text, creating section and key as needed. False when it could not be written.
    virtual bool Save(std::string_view app, std::string_view section, std::string_view key, std::string_view value) = 0;

    // Removes the section with all its keys; false when there was no such section.
    virtual bool DeleteSection(std::string_view app, std::string_view section) = 0;

    // Reads a value and writes back what `change` makes of it, as one step that no
    // other writer (another running copy included) can come between. `change` is
    // given nullopt when the key does not exist, and returns nullopt to leave the
    // value as it is (which counts as done). False when the change could not be written.
    using Change = std::function<std::optional<std::string>(const std::optional<std::string>& current)>;
    virtual bool Update(std::string_view app, std::string_view section, std::string_view key, const Change& change) = 0;

    // Stores several values of one application all together or not at all.
    struct Entry {
        std::string_view section;
        std::string_view key;
        std::string value;
    };
    virtual bool SaveAll(std::string_view app, const std::vector<Entry>& entries)
    {
        bool ok = true;
        for (const Entry& entry : entries)
            ok = Save(app, entry.section, entry.key, entry.value) && ok;
        return ok;
    }

    // From now on every wait for another writer's lock comes out of `total`, so
    // a run of writes (the ones at exit) waits at most that long in all.
    virtual void LimitWaitsTo(std::chrono::milliseconds /*total*/) {}

    // False when nothing can be kept beyond this run (the store's file could
    // not be opened): a failed write then fails again until the next start.
    virtual bool KeepsValues() const { return true; }
};

} // namespace quenlark
