#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How option values are written as text in the settings store, and read back.
// A text that is not a value of the wanted type reads as nullopt; callers then
// use the key's default.
namespace quenlark::value_text {

std::string FromBool(bool value);                  // "True" / "False"
std::optional<bool> ToBool(std::string_view text); // either spelling, any letter case

std::string FromInt(std::int64_t value);
std::optional<std::int32_t> ToInt(std::string_view text);

// Shortest decimal text that reads back as the same single-precision number.
std::string FromSingle(float value);
std::optional<float> ToSingle(std::string_view text);

// A font size keeps at most four decimals.
std::string FromFontSize(double points);
std::optional<double> ToFontSize(std::string_view text);

} // namespace quenlark::value_text
