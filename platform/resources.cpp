#include "platform/resources.h"

#include "platform/display.h"
#include "platform/qt_convert.h"

#include <QByteArray>
#include <QResource>

#include <map>
#include <string>

namespace quenlark::platform {

namespace {

QString TextPath(std::string_view name) { return QStringLiteral(":/CUSTOM/") + detail::ToQString(name); }

QString BitmapPath(std::string_view name) { return QStringLiteral(":/BITMAP/") + detail::ToQString(name); }

// Compressed resources are expanded once and kept, so every view handed out
// stays valid until the program ends.
std::string_view ExpandedCopy(const QString& path, const QResource& resource)
{
    static std::map<QString, QByteArray> expanded;
    auto found = expanded.find(path);
    if (found == expanded.end())
        found = expanded.emplace(path, resource.uncompressedData()).first;
    return std::string_view(found->second.constData(), static_cast<std::size_t>(found->second.size()));
}

std::string_view TextAt(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return ExpandedCopy(path, resource);
    return std::string_view(reinterpret_cast<const char*>(resource.data()), static_cast<std::size_t>(resource.size()));
}

} // namespace

std::string_view LoadTextResource(int number) { return TextAt(TextPath(std::to_string(number))); }

std::string_view LoadTextResource(std::string_view name) { return TextAt(TextPath(name)); }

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
