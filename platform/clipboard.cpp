#include "platform/clipboard.h"

#include "platform/qt_convert.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quenlark::platform {

void SetClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(detail::ToQString(text)); }

std::string ClipboardText() { return detail::ToStdString(QGuiApplication::clipboard()->text()); }

} // namespace quenlark::platform
