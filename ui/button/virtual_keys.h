#pragma once

#include <Qt>

#include <cstdint>

namespace quenlark::ui::button {

// The key code a key event reports: letters as their capitals, digits as
// themselves, and the usual codes of the named keys; 0 for keys without one.
std::int16_t VirtualKeyOf(int qtKey);

// Shift 1, Ctrl 2, Alt 4.
std::int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers);

// Left 1, right 2, middle 4.
std::int16_t MouseButtonOf(Qt::MouseButton button);
std::int16_t MouseButtonsOf(Qt::MouseButtons buttons);

} // namespace quenlark::ui::button
