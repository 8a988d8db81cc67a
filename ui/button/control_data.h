#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quenlark::ui::button {

// A control's saved data held as text, the way it is typed into a window's
// description: values under keys that compare without regard to case ("BTYPE"
// and "btype" are one key), kept in the order written. It reads and writes
// like the project's property bag, so the same code serves both.
class ControlData {
public:
    ControlData() = default;
    ControlData(std::initializer_list<std::pair<std::string, std::string>> entries);

    // A value that is absent or cannot be read as the kind asked for gives
    // the fallback.
    std::int64_t ReadInteger(std::string_view key, std::int64_t fallback) const;
    bool ReadBoolean(std::string_view key, bool fallback) const;
    std::string ReadText(std::string_view key, std::string_view fallback) const;

    // Stores the value, or removes the key when the value equals the default.
    void WriteInteger(std::string_view key, std::int64_t value, std::int64_t defaultValue);
    void WriteBoolean(std::string_view key, bool value, bool defaultValue);
    void WriteText(std::string_view key, std::string_view value, std::string_view defaultValue);

    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

private:
    void Store(std::string_view key, std::string value, bool isDefault);

    std::vector<std::pair<std::string, std::string>> entries_;
};

bool KeysEqual(std::string_view a, std::string_view b);

} // namespace quenlark::ui::button
