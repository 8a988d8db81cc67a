/*
 * Looks up text resources under :/CUSTOM/ by number or by name and returns their bytes as views.
 * Uncompressed data is viewed where Qt keeps it, and compressed data is expanded once into a
 * static map. LoadTextResource(42) looks up :/CUSTOM/42.
 */
#include "platform/text_resources.h"

#include <QByteArray>
#include <QResource>
#include <QString>

#include <map>
#include <string>

namespace quenlark::platform {

namespace {

QString TextPath(std::string_view name)
{
    return QStringLiteral(":/CUSTOM/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Compressed resources are expanded once and kept, so every view handed out
// stays valid until the program ends.
std::string_view ExpandedCopy(const QString& path, const QResource& resource)
{
    // std::map nodes never move and the stored QByteArray is never changed, so each view handed
    // out stays valid. A second request for the same path reuses the first expansion.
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

} // namespace quenlark::platform
