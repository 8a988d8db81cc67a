/*
 * Puts a ui::cButton into one of the Pose states by sending it synthetic mouse or focus events, or
 * by disabling it. NameOf gives each pose a text label.
 */
#include "tools/button_gallery/button_poses.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

namespace quenlark::tools {

namespace {

void SendMouse(ui::cButton& button, QEvent::Type type, Qt::MouseButton which, Qt::MouseButtons held)
{
    // Events are aimed at the centre of the button's rectangle, with the matching screen position
    // taken from mapToGlobal.
    const QPointF at = QRectF(button.rect()).center();
    QMouseEvent event(type, at, button.mapToGlobal(at), which, held, Qt::NoModifier);
    // sendEvent delivers the event at once, so the button has handled it before Strike returns.
    QApplication::sendEvent(&button, &event);
}

} // namespace

const char* NameOf(Pose pose)
{
    switch (pose) {
    case Pose::Up: return "up";
    case Pose::Hovered: return "hovered";
    case Pose::Down: return "down";
    case Pose::Disabled: return "disabled";
    case Pose::Focused: return "focused";
    }
    // Reached only for a value outside the enum, which gets an empty label.
    return "";
}

void Strike(ui::cButton& button, Pose pose)
{
    switch (pose) {
    // Up sends nothing and leaves the button as it is.
    case Pose::Up: break;
    case Pose::Hovered: SendMouse(button, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); break;
    case Pose::Down:
        // The move comes before the press, so the button sees the pointer over it first, as in a
        // real click.
        SendMouse(button, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        SendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        break;
    case Pose::Disabled: button.SetEnabled(false); break;
    case Pose::Focused: {
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&button, &focus);
        break;
    }
    }
}

} // namespace quenlark::tools
