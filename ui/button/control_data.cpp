/*
 * Keeps a control's saved data as text pairs in written order, matching keys without regard to
 * ASCII case. Every read and write goes through the linear search in Find or Store, so the first
 * matching entry always wins. Writes drop a key whose value equals the default, so only values
 * that differ from their defaults are kept.
 */
#include "ui/button/control_data.h"

#include "ui/button/property_text.h"

#include <algorithm>

namespace quenlark::ui::button {

namespace {

// Only ASCII letters fold; other bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

bool KeysEqual(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Entries are stored as non-defaults. A key repeated in another case overwrites the first entry's
// value and keeps its spelling and place.
ControlData::ControlData(std::initializer_list<std::pair<std::string, std::string>> entries)
{
    for (const auto& [key, value] : entries)
        Store(key, value, false);
}

const std::string* ControlData::Find(std::string_view key) const
{
    // The returned pointer points into entries_ and is valid only until the next Store changes the
    // vector.
    for (const auto& entry : entries_) {
        if (KeysEqual(entry.first, key))
            return &entry.second;
    }
    return nullptr;
}

void ControlData::Store(std::string_view key, std::string value, bool isDefault)
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [key](const auto& entry) { return KeysEqual(entry.first, key); });
    if (isDefault) {
        if (found != entries_.end())
            entries_.erase(found);
    } else if (found != entries_.end()) {
        // A replaced value keeps the key's first spelling and its position.
        found->second = std::move(value);
    } else {
        entries_.emplace_back(std::string(key), std::move(value));
    }
}

std::int64_t ControlData::ReadInteger(std::string_view key, std::int64_t fallback) const
{
    const std::string* text = Find(key);
    // Text that does not parse as an integer gives the fallback, the same as an absent key.
    return text ? ParseInteger(*text).value_or(fallback) : fallback;
}

bool ControlData::ReadBoolean(std::string_view key, bool fallback) const
{
    const std::string* text = Find(key);
    return text ? ParseBool(*text).value_or(fallback) : fallback;
}

std::string ControlData::ReadText(std::string_view key, std::string_view fallback) const
{
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

void ControlData::WriteInteger(std::string_view key, std::int64_t value, std::int64_t defaultValue)
{
    Store(key, IntegerText(value), value == defaultValue);
}

void ControlData::WriteBoolean(std::string_view key, bool value, bool defaultValue)
{
    Store(key, BoolText(value), value == defaultValue);
}

void ControlData::WriteText(std::string_view key, std::string_view value, std::string_view defaultValue)
{
    // Text compares exactly, so a value differing from the default only in case is still stored.
    Store(key, std::string(value), value == defaultValue);
}

} // namespace quenlark::ui::button
