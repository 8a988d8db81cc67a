/*
 * Turns Qt key, modifier and mouse-button values into the small integer codes the button events
 * carry: keys through a fixed table, modifiers and held buttons by OR-ing one bit for each.
 */
#include "ui/button/virtual_keys.h"

#include "ui/button/button_events.h"

namespace quenlark::ui::button {

std::int16_t VirtualKeyOf(int qtKey)
{
    // Qt numbers A..Z and 0..9 by their ASCII codes, so letters and digits pass through unchanged,
    // e.g. Key_A stays 65.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<std::int16_t>(qtKey);
    // Function keys map onto a consecutive run from 112: Key_F3 gives 112 + 2 = 114.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::int16_t>(112 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Backtab is what Qt reports for Shift+Tab, so it gets the same code as Tab.
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Any key not listed, punctuation included, reports 0.
    default: return 0;
    }
}

std::int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    std::int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= kShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= kCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= kAltMask;
    return shift;
}

// Only the three named buttons have codes; back, forward and any other button give 0.
std::int16_t MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
    }
}

std::int16_t MouseButtonsOf(Qt::MouseButtons buttons)
{
    std::int16_t held = 0;
    if (buttons & Qt::LeftButton)
        held |= kLeftButton;
    if (buttons & Qt::RightButton)
        held |= kRightButton;
    if (buttons & Qt::MiddleButton)
        held |= kMiddleButton;
    return held;
}

} // namespace quenlark::ui::button
