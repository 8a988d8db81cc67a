/*
 * Font setters that keep the bold flag and weight in step and store sizes rounded to four
 * decimals.
 */
#include "ui/button/button_font.h"

#include <cmath>

namespace quenlark::ui::button {

void ButtonFont::SetBold(bool on)
{
    bold = on;
    weight = on ? 700 : 400;
}

void ButtonFont::SetSize(double points) { size = std::round(points * 10000.0) / 10000.0; }

std::int16_t ButtonFont::WholePoints() const { return static_cast<std::int16_t>(std::nearbyint(size)); }

} // namespace quenlark::ui::button
