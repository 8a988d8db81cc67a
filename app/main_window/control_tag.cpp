#include "app/main_window/control_tag.h"

#include "ui/button/button_accessible.h"

#include <QObject>
#include <QVariant>

namespace quenlark {

QString Tag(const QObject* control)
{
    return control != nullptr ? control->property(ui::kTagProperty).toString() : QString();
}

void SetTag(QObject* control, const QString& tag)
{
    if (control == nullptr)
        return;
    control->setProperty(ui::kTagProperty, tag);
    // The tag is the control's description for a screen reader.
    ui::AnnounceDescriptionChange(control);
}

} // namespace quenlark
