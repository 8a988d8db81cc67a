#include "platform/resources.h"

#include "platform/display.h"
#include "platform/qt_convert.h"

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quenlark::platform {

namespace {

QString BitmapPath(std::string_view name) { return QStringLiteral(":/BITMAP/") + detail::ToQString(name); }

QString IconPath(std::string_view name, int size)
{
    return QStringLiteral(":/ICON/") + detail::ToQString(name) + QLatin1Char('-') + QString::number(size);
}

// The pictures carry no suffix; naming the format from the first bytes spares
// Qt asking the MIME database what they are.
const char* FormatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "PNG";
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "JPG";
    return nullptr;
}

QImage Decode(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    const QByteArray bytes = resource.compressionAlgorithm() != QResource::NoCompression
        ? resource.uncompressedData()
        : QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                  static_cast<qsizetype>(resource.size()));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, FormatOf(bytes));
    // With the format named, only its own handler is asked: detection would
    // load every image plugin to ask each whether it reads it.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

constexpr double kLargeRatio = 2.0;
const QString kLargeMark = QStringLiteral("|large");

// What a screen of `devicePixelRatio` draws, as the cache knows it: the
// picture drawn at twice the size where the screen is finer and there is one.
QString VariantKey(std::string_view name, double devicePixelRatio)
{
    const QString path = BitmapPath(name);
    const QString largePath = path + QStringLiteral("@2x");
    return devicePixelRatio > 1.0 && QResource(largePath).isValid() ? largePath + kLargeMark : path;
}

QImage DecodeVariant(const QString& key)
{
    if (!key.endsWith(kLargeMark))
        return Decode(key);
    QImage image = Decode(key.chopped(kLargeMark.size()));
    image.setDevicePixelRatio(kLargeRatio);
    return image;
}

// Every picture is decoded once and shared after (QImage copies share their
// pixels). Pictures handed to the workers are waited for where first asked for.
class PictureCache {
public:
    ~PictureCache()
    {
        for (std::thread& worker : workers_)
            worker.join();
    }

    QImage Get(const QString& key)
    {
        std::unique_lock lock(mutex_);
        auto found = pictures_.find(key);
        if (found != pictures_.end()) {
            std::shared_future<QImage> picture = found->second;
            lock.unlock();
            return picture.get();
        }
        std::promise<QImage> promise;
        pictures_.emplace(key, promise.get_future().share());
        lock.unlock();
        QImage image = DecodeVariant(key);
        promise.set_value(image);
        return image;
    }

    void Prepare(std::vector<QString> keys)
    {
        const std::lock_guard lock(mutex_);
        if (!workers_.empty())
            return;
        auto work = std::make_shared<Work>();
        for (QString& key : keys) {
            if (pictures_.count(key) != 0)
                continue;
            std::promise<QImage> promise;
            pictures_.emplace(key, promise.get_future().share());
            work->pictures.emplace_back(std::move(key), std::move(promise));
        }
        // Each worker takes the next picture in the order given, so a long
        // decode (the landscape, above all at twice the size) holds up only
        // its own worker while the other goes on with the pictures after it.
        for (int k = 0; k < kWorkers; ++k)
            workers_.emplace_back([work] {
                for (std::size_t next = work->next++; next < work->pictures.size(); next = work->next++) {
                    auto& [key, promise] = work->pictures[next];
                    promise.set_value(DecodeVariant(key));
                }
            });
    }

private:
    static constexpr int kWorkers = 2;
    struct Work {
        std::vector<std::pair<QString, std::promise<QImage>>> pictures;
        std::atomic<std::size_t> next = 0;
    };

    std::mutex mutex_;
    std::map<QString, std::shared_future<QImage>> pictures_;
    std::vector<std::thread> workers_;
};

PictureCache& Pictures()
{
    static PictureCache cache;
    return cache;
}

} // namespace

Bitmap LoadBitmapResource(std::string_view name) { return LoadBitmapResource(name, DisplayDevicePixelRatio()); }

Bitmap LoadBitmapResource(std::string_view name, double devicePixelRatio)
{
    return Pictures().Get(VariantKey(name, devicePixelRatio));
}

QIcon LoadIconResource(std::string_view name, const std::vector<int>& sizes)
{
    // Decoded here with the format named; QIcon::addFile would detect it,
    // loading every image plugin and, for a name without a suffix, the MIME
    // database.
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(QPixmap::fromImage(Pictures().Get(IconPath(name, size))));
    return icon;
}

void PrepareBitmapResources(const std::vector<std::string_view>& names, std::string_view icon,
                            const std::vector<int>& iconSizes)
{
    const double ratio = DisplayDevicePixelRatio();
    std::vector<QString> keys;
    if (!icon.empty())
        for (const int size : iconSizes)
            keys.push_back(IconPath(icon, size));
    for (const std::string_view name : names)
        keys.push_back(VariantKey(name, ratio));
    Pictures().Prepare(std::move(keys));
}

} // namespace quenlark::platform
