// The window's events, turned into the button's input.

#include "ui/button/button.h"

#include "platform/window_services.h"
#include "ui/button/virtual_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QShortcutEvent>

namespace quenlark::ui {

using button::MouseButtonOf;
using button::MouseButtonsOf;
using button::ShiftStateOf;

bool cButton::OverOwnShape(const QPoint& position) const
{
    return rect().contains(position) && (mask().isEmpty() || mask().contains(position));
}

bool cButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        if (static_cast<QShortcutEvent*>(event)->shortcutId() == shortcutId_ && shortcutId_ != 0) {
            behaviour_.AccessKeyPressed();
            return true;
        }
    }
    return QWidget::event(event);
}

void cButton::paintEvent(QPaintEvent* event)
{
    // A drawing made now is shown by this paint when it covers the whole
    // button; asking for another paint would show it twice.
    paintingWhole_ = event->region().contains(rect());
    behaviour_.Exposed();
    paintingWhole_ = false;
    if (image_->Bitmap().isNull())
        return;
    const std::unique_ptr<platform::DeviceContext> window = platform::GetDC(this);
    window->BitBlt(0, 0, width(), height(), *image_, 0, 0);
}

void cButton::resizeEvent(QResizeEvent* /*event*/) { behaviour_.Resized(); }
void cButton::showEvent(QShowEvent* /*event*/) { behaviour_.Shown(); }
void cButton::hideEvent(QHideEvent* /*event*/) { behaviour_.Hidden(); }

void cButton::changeEvent(QEvent* event)
{
    switch (event->type()) {
    // The container's colours, or the system's, changed.
    case QEvent::PaletteChange: behaviour_.AmbientChanged(); break;
    case QEvent::EnabledChange: {
        // The window's own switch, not one its container turned off.
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        if (own != Props().enabled)
            SetEnabled(own);
        break;
    }
    case QEvent::FontChange: AdoptWindowFont(); break;
    default: break;
    }
    QWidget::changeEvent(event);
}

void cButton::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    lastGlobalPointer_ = event->globalPosition().toPoint();
    behaviour_.MousePressed(MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()),
                            static_cast<float>(at.x()), static_cast<float>(at.y()));
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
}

void cButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    lastGlobalPointer_ = event->globalPosition().toPoint();
    behaviour_.MouseMoved(MouseButtonsOf(event->buttons()), ShiftStateOf(event->modifiers()),
                          static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void cButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    lastGlobalPointer_ = event->globalPosition().toPoint();
    behaviour_.MouseReleased(MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()),
                             static_cast<float>(at.x()), static_cast<float>(at.y()));
    // A click is a left press and release both on the button.
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        if (OverOwnShape(at.toPoint()))
            behaviour_.Clicked();
    }
}

void cButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click is two clicks, as push buttons behave everywhere: the
    // second press is a press like the first, and its release clicks. Fast
    // clicks on Cast are then never lost.
    mousePressEvent(event);
}

void cButton::Press() { behaviour_.AccessKeyPressed(); }

void cButton::keyPressEvent(QKeyEvent* event)
{
    const std::int16_t code = button::VirtualKeyOf(event->key());
    behaviour_.KeyPressed(code, ShiftStateOf(event->modifiers()));
    const QString text = event->text();
    if (!text.isEmpty())
        behaviour_.CharacterTyped(static_cast<std::int16_t>(text.at(0).unicode()));
    // Enter presses the focused button, as Space does; once per press, so a
    // held key does not cast line after line.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            Press();
        event->accept();
        return;
    }
    // Keys the button has no use for go on to its window (Escape, Ctrl+Enter).
    switch (code) {
    case button::kKeySpace:
    case button::kKeyLeft:
    case button::kKeyUp:
    case button::kKeyRight:
    case button::kKeyDown: event->accept(); break;
    default: event->ignore(); break;
    }
}

void cButton::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its press only, as the keyboard always has.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    behaviour_.KeyReleased(button::VirtualKeyOf(event->key()), ShiftStateOf(event->modifiers()));
    event->accept();
}

void cButton::focusInEvent(QFocusEvent* event)
{
    using Cause = button::ButtonBehaviour::FocusCause;
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: behaviour_.FocusChanged(true, Cause::Keyboard); break;
    case Qt::MouseFocusReason: behaviour_.FocusChanged(true, Cause::Mouse); break;
    default: behaviour_.FocusChanged(true, Cause::Other); break;
    }
}

void cButton::focusOutEvent(QFocusEvent* /*event*/) { behaviour_.FocusChanged(false); }

} // namespace quenlark::ui
