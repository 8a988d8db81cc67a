#include "app/main_window/control_tag.h"

#include <QObject>
#include <QVariant>

namespace quenlark {

namespace {
constexpr const char* kTagProperty = "quenlarkTag";
}

QString Tag(const QObject* control)
{
    return control != nullptr ? control->property(kTagProperty).toString() : QString();
}

void SetTag(QObject* control, const QString& tag)
{
    if (control != nullptr)
        control->setProperty(kTagProperty, tag);
}

} // namespace quenlark
