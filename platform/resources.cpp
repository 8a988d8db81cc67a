#include "platform/resources.h"

#include "platform/display.h"
#include "platform/qt_convert.h"

#include <QResource>

namespace quenlark::platform {

namespace {

QString BitmapPath(std::string_view name) { return QStringLiteral(":/BITMAP/") + detail::ToQString(name); }

} // namespace

Bitmap LoadBitmapResource(std::string_view name) { return LoadBitmapResource(name, DisplayDevicePixelRatio()); }

Bitmap LoadBitmapResource(std::string_view name, double devicePixelRatio)
{
    constexpr double kLargeRatio = 2.0;
    const QString path = BitmapPath(name);
    const QString largePath = path + QStringLiteral("@2x");
    if (devicePixelRatio > 1.0 && QResource(largePath).isValid()) {
        QImage large(largePath);
        large.setDevicePixelRatio(kLargeRatio);
        return large;
    }
    if (!QResource(path).isValid())
        return {};
    return QImage(path);
}

} // namespace quenlark::platform
