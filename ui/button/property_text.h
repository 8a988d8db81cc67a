#pragma once

#include "ui/button/button_font.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlark::ui::button {

// How property values are written as text. Readers accept what the writers
// give and a few spellings people type by hand; anything else reads as
// nothing, so the property keeps its default.

std::string IntegerText(std::int64_t value);
std::optional<std::int64_t> ParseInteger(std::string_view text);

// "True" / "False"; also true, false, -1, 1 and 0 in any case.
std::string BoolText(bool value);
std::optional<bool> ParseBool(std::string_view text);

// "Tahoma;8.25;bold;italic;underline;strikeout;weight=600;charset=2": the name,
// the size in points, then only the attributes that are on.
std::string FontText(const ButtonFont& font);
std::optional<ButtonFont> ParseFont(std::string_view text);

} // namespace quenlark::ui::button
