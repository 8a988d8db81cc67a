/*
 * Converts between the platform picture and Dib24 by walking rows from the top and repacking each
 * pixel; Dib24 rows hold three bytes per pixel in blue, green, red order.
 */
#include "app/effects/dib24_image.h"

namespace quenlark {

Dib24 Dib24FromImage(const platform::Bitmap& image)
{
    // Converting to RGB32 first lets every source row be read as QRgb words whatever format the
    // picture came in; any alpha is dropped.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Dib24 picture(rgb.width(), rgb.height());
    for (int y = 0; y < picture.Height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint8_t* target = picture.RowFromTop(y);
        for (int x = 0; x < picture.Width(); ++x, target += 3) {
            target[0] = static_cast<std::uint8_t>(qBlue(source[x]));
            target[1] = static_cast<std::uint8_t>(qGreen(source[x]));
            target[2] = static_cast<std::uint8_t>(qRed(source[x]));
        }
    }
    return picture;
}

platform::Bitmap ImageFromDib24(const Dib24& picture)
{
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint8_t* source = picture.RowFromTop(y);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The source pointer moves three bytes per pixel while the target is indexed in 32-bit
        // words; qRgb makes each pixel fully opaque.
        for (int x = 0; x < picture.Width(); ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

} // namespace quenlark
