#pragma once

#include <QKeySequence>
#include <QString>

class QObject;

namespace quenlark::ui {

class cButton;

// The dynamic property that holds a control's tag: its tip text, which is
// also what a screen reader gives as the control's description.
inline constexpr const char* kTagProperty = "quenlarkTag";

// Tells a screen reader that the control's description changed, while the
// control is shown. A window is read afresh when it shows, so a hidden one's
// changes need no event; and asking Qt would start its accessibility bridge,
// with a wait on the session bus and the display, while a window is still
// being built.
void AnnounceDescriptionChange(QObject* control);

// Makes `button` known to assistive tools: installs, once, the factory that
// describes every cButton, picture box and plain window, and follows the button's changes
// of value, enabled state and caption with the matching events.
void MakeAccessible(cButton& button);

// A window's shortcut that presses `button`: named in its description and
// among the keys of its press action.
void SetAccessibleShortcut(cButton& button, const QKeySequence& keys);
QKeySequence AccessibleShortcut(const cButton& button);

// What a screen reader calls a button: its caption without the access-key
// marks, else its tag, unless the window named it.
QString AccessibleNameOf(const cButton& button);
// Its tag, followed by the shortcut that presses it.
QString AccessibleDescriptionOf(const cButton& button);

} // namespace quenlark::ui
