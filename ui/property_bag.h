#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quenlark::ui {

// A control's saved data: values by key, keys compared without regard to
// case. A value equal to its default is not stored.
class PropertyBag {
public:
    using Value = std::variant<std::int64_t, double, bool, std::string>;

    // The stored value, or `fallback` when the key is absent or holds a
    // value of another kind.
    std::int64_t ReadInteger(std::string_view key, std::int64_t fallback) const;
    bool ReadBoolean(std::string_view key, bool fallback) const;
    double ReadNumber(std::string_view key, double fallback) const;
    std::string ReadText(std::string_view key, std::string_view fallback) const;

    // Stores the value, or removes the key when the value equals `defaultValue`.
    void WriteInteger(std::string_view key, std::int64_t value, std::int64_t defaultValue);
    void WriteBoolean(std::string_view key, bool value, bool defaultValue);
    void WriteNumber(std::string_view key, double value, double defaultValue);
    void WriteText(std::string_view key, std::string_view value, std::string_view defaultValue);

    bool Contains(std::string_view key) const;
    std::size_t Size() const { return values_.size(); }

private:
    struct CaseInsensitiveLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    const Value* Find(std::string_view key) const;
    void Store(std::string_view key, Value value, bool isDefault);

    std::map<std::string, Value, CaseInsensitiveLess> values_;
};

} // namespace quenlark::ui
