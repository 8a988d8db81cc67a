#pragma once

#include <QString>

class QObject;

namespace quenlark {

// Every control carries a tag text; the program's controls use it for the
// tip shown in their window's caption.
QString Tag(const QObject* control);
void SetTag(QObject* control, const QString& tag);

} // namespace quenlark
