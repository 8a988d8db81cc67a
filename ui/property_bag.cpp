/*
 * Keeps a control's saved values in a map whose comparator ignores letter case, so "Width" and
 * "width" name one entry. Each typed read looks the key up through Find and returns the stored
 * value only when the variant holds exactly that type. Each write tells Store whether the value
 * equals its default, and Store drops any old entry before it inserts, so a value equal to its
 * default leaves the key absent.
 */
#include "ui/property_bag.h"

#include <algorithm>
#include <cctype>

namespace quenlark::ui {

// Marked transparent in the header, so lookups by std::string_view need no temporary std::string;
// for example "Abc" sorts before "abd" because 'c' < 'd' after lowering.
bool PropertyBag::CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast to unsigned char keeps std::tolower defined for characters with the high bit
        // set.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

const PropertyBag::Value* PropertyBag::Find(std::string_view key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PropertyBag::Store(std::string_view key, Value value, bool isDefault)
{
    const auto found = values_.find(key);
    // Erasing first is needed because emplace leaves an existing entry untouched; the new spelling
    // of the key then replaces the old one.
    if (found != values_.end())
        values_.erase(found);
    if (!isDefault)
        values_.emplace(std::string(key), std::move(value));
}

std::int64_t PropertyBag::ReadInteger(std::string_view key, std::int64_t fallback) const
{
    const Value* value = Find(key);
    // No conversion between kinds: an integer 5 stored under a key makes ReadNumber on that key
    // return its fallback.
    const auto* integer = value != nullptr ? std::get_if<std::int64_t>(value) : nullptr;
    return integer != nullptr ? *integer : fallback;
}

bool PropertyBag::ReadBoolean(std::string_view key, bool fallback) const
{
    const Value* value = Find(key);
    const auto* boolean = value != nullptr ? std::get_if<bool>(value) : nullptr;
    return boolean != nullptr ? *boolean : fallback;
}

double PropertyBag::ReadNumber(std::string_view key, double fallback) const
{
    const Value* value = Find(key);
    const auto* number = value != nullptr ? std::get_if<double>(value) : nullptr;
    return number != nullptr ? *number : fallback;
}

std::string PropertyBag::ReadText(std::string_view key, std::string_view fallback) const
{
    const Value* value = Find(key);
    const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : std::string(fallback);
}

void PropertyBag::WriteInteger(std::string_view key, std::int64_t value, std::int64_t defaultValue)
{
    Store(key, value, value == defaultValue);
}

void PropertyBag::WriteBoolean(std::string_view key, bool value, bool defaultValue)
{
    Store(key, value, value == defaultValue);
}

void PropertyBag::WriteNumber(std::string_view key, double value, double defaultValue)
{
    // Compared with ==, so a NaN never equals its default and is always stored.
    Store(key, value, value == defaultValue);
}

void PropertyBag::WriteText(std::string_view key, std::string_view value, std::string_view defaultValue)
{
    // Compared as views before the copy, so a default text costs no allocation.
    Store(key, std::string(value), value == defaultValue);
}

bool PropertyBag::Contains(std::string_view key) const { return Find(key) != nullptr; }

} // namespace quenlark::ui
