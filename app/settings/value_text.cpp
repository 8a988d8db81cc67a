/*
 * Converts option values to and from text with from_chars and to_chars, which ignore the locale.
 * Parse trims spaces, accepts one leading '+', and refuses empty text, trailing characters,
 * overflow and non-finite floats. The font-size pair rounds to four decimals both when writing and
 * when reading.
 */
#include "app/settings/value_text.h"

#include "core/trim.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quenlark::value_text {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII A to Z are folded, so the comparison needs no locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

template <typename Number> std::optional<Number> Parse(std::string_view text)
{
    text = Trim(text, kSpaces);
    // from_chars refuses a leading '+', so it is removed first; "+7" reads as 7.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Example: for "12x" parsing stops at 'x', end falls short of the text's end, and the value is
    // refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

template <typename Number> std::string Format(Number value)
{
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // A failed to_chars gives an empty string.
    return std::string(buffer.data(), ec == std::errc() ? end : buffer.data());
}

} // namespace

std::string FromBool(bool value) { return value ? "True" : "False"; }

std::optional<bool> ToBool(std::string_view text)
{
    text = Trim(text, kSpaces);
    if (EqualsIgnoringCase(text, "True"))
        return true;
    if (EqualsIgnoringCase(text, "False"))
        return false;
    return std::nullopt;
}

std::string FromInt(std::int64_t value) { return Format(value); }

std::optional<std::int32_t> ToInt(std::string_view text) { return Parse<std::int32_t>(text); }

std::string FromSingle(float value) { return Format(value); }

std::optional<float> ToSingle(std::string_view text) { return Parse<float>(text); }

std::string FromFontSize(double points)
{
    // Example: 9.754999 times 10000 rounds to 97550, giving 9.755.
    const double rounded = std::round(points * 10000.0) / 10000.0;
    return Format(rounded);
}

std::optional<double> ToFontSize(std::string_view text)
{
    const auto value = Parse<double>(text);
    // Zero and negative sizes count as unreadable.
    if (!value || *value <= 0.0)
        return std::nullopt;
    return std::round(*value * 10000.0) / 10000.0;
}

} // namespace quenlark::value_text
