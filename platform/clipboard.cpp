/*
 * Passes UTF-8 text to and from the Qt clipboard, converting through the QString helpers.
 */
#include "platform/clipboard.h"

#include "platform/qt_convert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quenlark::platform {

void SetClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(detail::ToQString(text)); }

void SetClipboardTextAndHtml(std::string_view text, std::string_view html)
{
    // Qt's clipboard takes ownership of the QMimeData given to setMimeData, so it is not deleted
    // here.
    auto* data = new QMimeData;
    data->setText(detail::ToQString(text));
    data->setHtml(detail::ToQString(html));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string ClipboardText() { return detail::ToStdString(QGuiApplication::clipboard()->text()); }

} // namespace quenlark::platform
