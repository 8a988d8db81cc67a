// How a screen reader sees the owner-drawn button: a push button (a check
// box in toggle mode) with its caption as name and its tag as description,
// whose press action is a click.
#include "ui/button/button_accessible.h"

#include "ui/button/access_key.h"
#include "ui/button/button.h"
#include "ui/picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

namespace quenlark::ui {

namespace {

constexpr const char* kShortcutProperty = "quenlarkShortcut";

QString AccessKeyText(const cButton& button)
{
    const std::string& key = button.Behaviour().AccessKey();
    if (key.empty())
        return {};
    return QKeySequence(QKeySequence::mnemonic(QStringLiteral("&") + QString::fromStdString(key)))
        .toString(QKeySequence::NativeText);
}

class ButtonInterface final : public QAccessibleWidget {
public:
    explicit ButtonInterface(cButton* button)
        : QAccessibleWidget(button, button->CheckBoxBehaviour() ? QAccessible::CheckBox : QAccessible::Button)
    {
    }

    // Toggle mode may be set after the interface was made.
    QAccessible::Role role() const override
    {
        return Button().CheckBoxBehaviour() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return AccessibleNameOf(Button());
        case QAccessible::Description: return AccessibleDescriptionOf(Button());
        case QAccessible::Accelerator: return AccessKeyText(Button());
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const cButton& b = Button();
        s.disabled = !b.Enabled();
        if (s.disabled)
            s.focusable = false;
        const bool toggled = b.CheckBoxBehaviour() && b.Value();
        if (b.CheckBoxBehaviour()) {
            s.checkable = true;
            s.checked = b.Value();
        }
        s.pressed = !toggled && b.Behaviour().LastDrawnState() == button::DrawState::Down;
        s.defaultButton = b.Behaviour().ShownAsDefault();
        return s;
    }

    QStringList actionNames() const override { return {Button().CheckBoxBehaviour() ? toggleAction() : pressAction()}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction() || name == toggleAction())
            MutableButton().Press();
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        QStringList keys;
        if (name != pressAction() && name != toggleAction())
            return keys;
        if (const QString access = AccessKeyText(Button()); !access.isEmpty())
            keys << access;
        if (const QKeySequence shortcut = AccessibleShortcut(Button()); !shortcut.isEmpty())
            keys << shortcut.toString(QKeySequence::NativeText);
        return keys;
    }

private:
    const cButton& Button() const { return *static_cast<const cButton*>(widget()); }
    cButton& MutableButton() { return *static_cast<cButton*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(cButton::staticMetaObject.className()))
        return new ButtonInterface(static_cast<cButton*>(object));
    // Reached only for classes Qt has no interface of its own for.
    if (className == QLatin1String("QWidget")) {
        auto* widget = static_cast<QWidget*>(object);
        // The picture box declares no class of its own: its figure is an image.
        if (auto* picture = dynamic_cast<PictureBox*>(widget))
            return new QAccessibleWidget(picture, QAccessible::Graphic);
        // The program's windows are plain widgets: read as a window or a
        // dialog, not as an unnamed pane.
        if (widget->isWindow())
            return new QAccessibleWidget(
                widget, widget->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    return nullptr;
}

// Whether a screen reader should hear of a change to the control now (see
// AnnounceDescriptionChange).
bool WorthAnnouncing(const QObject* control)
{
    const auto* widget = qobject_cast<const QWidget*>(control);
    return (widget == nullptr || widget->isVisible()) && QAccessible::isActive();
}

void Notify(cButton* button, const QString& key)
{
    if (!WorthAnnouncing(button))
        return;
    // Enabled needs nothing here: the window follows it, and Qt tells of that.
    if (key == QLatin1String("VALUE")) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
    } else if (key == QLatin1String("TX")) {
        QAccessibleEvent event(button, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

void AnnounceDescriptionChange(QObject* control)
{
    if (!WorthAnnouncing(control))
        return;
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void MakeAccessible(cButton& button)
{
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
    QObject::connect(&button, &cButton::PropertyChanged, &button,
                     [b = &button](const QString& key) { Notify(b, key); });
    // A click in toggle mode turns the value over without setting it.
    QObject::connect(&button, &cButton::Click, &button, [b = &button] {
        if (b->CheckBoxBehaviour())
            Notify(b, QStringLiteral("VALUE"));
    });
}

void SetAccessibleShortcut(cButton& button, const QKeySequence& keys)
{
    button.setProperty(kShortcutProperty, QVariant::fromValue(keys));
    AnnounceDescriptionChange(&button);
}

QKeySequence AccessibleShortcut(const cButton& button)
{
    return button.property(kShortcutProperty).value<QKeySequence>();
}

QString AccessibleNameOf(const cButton& button)
{
    if (!button.accessibleName().isEmpty())
        return button.accessibleName();
    const QString caption = QString::fromStdString(button::CaptionWithoutAccessMark(button.Caption().toStdString()));
    if (!caption.trimmed().isEmpty())
        return caption;
    return button.property(kTagProperty).toString();
}

QString AccessibleDescriptionOf(const cButton& button)
{
    QString description = button.accessibleDescription();
    if (description.isEmpty())
        description = button.property(kTagProperty).toString();
    const QKeySequence shortcut = AccessibleShortcut(button);
    if (shortcut.isEmpty())
        return description;
    const QString keys = shortcut.toString(QKeySequence::NativeText);
    return description.isEmpty() ? keys : description + QStringLiteral(" (") + keys + QLatin1Char(')');
}

} // namespace quenlark::ui
