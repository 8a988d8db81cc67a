/*
 * Pixel helpers shared by the artwork generators. They convert to the shipped 24-bit form, fill an
 * image, average a supersampled drawing down, blur single-channel masks and mix colours.
 * Downsample and BlurGrey each work on their own ARGB32 or Grayscale8 copy, so callers may pass
 * any format. ClampByte is the common last step that rounds their double results back into 0..255
 * channels.
 */
#include "art_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quenlark::artwork {

QImage ToShippedRgb(const QImage& image)
{
    // Format_RGB888 stores three bytes per pixel in red, green, blue order, so pixel[0], pixel[1]
    // and pixel[2] below are those channels.
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
        uchar* row = rgb.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            uchar* pixel = row + 3 * x;
            // Only an exact silver pixel changes, and only its blue byte: (192, 192, 192) becomes
            // (192, 192, 191).
            if (pixel[0] == 192 && pixel[1] == 192 && pixel[2] == 192)
                pixel[2] = 191;
        }
    }
    return rgb;
}

QImage Filled(int width, int height, QColor colour, QImage::Format format)
{
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

QImage Downsample(const QImage& image, int factor)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    // Integer division drops any leftover right or bottom strip: a 101-pixel width with factor 2
    // gives 50 columns, and source column 100 is never read; factor must be positive.
    QImage result(source.width() / factor, source.height() / factor, QImage::Format_ARGB32);
    const int area = factor * factor;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            int sums[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y * factor + dy));
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb p = row[x * factor + dx];
                    sums[0] += qRed(p);
                    sums[1] += qGreen(p);
                    sums[2] += qBlue(p);
                    sums[3] += qAlpha(p);
                }
            }
            // Adding area / 2 before dividing rounds to nearest rather than down: with factor 2, a
            // red sum of 510 gives (510 + 2) / 4 = 128, not 127.
            result.setPixel(x, y,
                            qRgba((sums[0] + area / 2) / area, (sums[1] + area / 2) / area, (sums[2] + area / 2) / area,
                                  (sums[3] + area / 2) / area));
        }
    }
    return result;
}

namespace {

// Each output is the sum of the 2 * radius + 1 values centred on it, divided by the full span even
// at an edge, so missing neighbours count as zero. The running sum changes by one value leaving
// and one entering per step, so the cost does not grow with the radius.
void BoxPass(std::vector<double>& values, int width, int height, int radius, bool horizontal)
{
    std::vector<double> out(values.size(), 0.0);
    const int length = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    const double span = 2.0 * radius + 1.0;
    for (int line = 0; line < lines; ++line) {
        auto index = [&](int i) { return horizontal ? line * width + i : i * width + line; };
        double sum = 0.0;
        // Primes the window for position 0: only indices 0..radius can exist.
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < length)
                sum += values[static_cast<std::size_t>(index(i))];
        for (int i = 0; i < length; ++i) {
            out[static_cast<std::size_t>(index(i))] = sum / span;
            // Radius 1, values 3, 6, 9, 0: the outputs are 9/3 = 3, 18/3 = 6, 15/3 = 5 and 9/3 =
            // 3.
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0)
                sum -= values[static_cast<std::size_t>(index(leaving))];
            if (entering < length)
                sum += values[static_cast<std::size_t>(index(entering))];
        }
    }
    // The swap leaves the result in `values`, so the next pass reads it.
    values.swap(out);
}

} // namespace

QImage BlurGrey(const QImage& grey, int radius)
{
    const QImage source = grey.convertToFormat(QImage::Format_Grayscale8);
    const int width = source.width();
    const int height = source.height();
    // Doubles keep precision across all six passes; rounding happens once, at the end.
    std::vector<double> values(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            values[static_cast<std::size_t>(y * width + x)] = source.constScanLine(y)[x];
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(values, width, height, radius, true);
        BoxPass(values, width, height, radius, false);
    }
    QImage result(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.scanLine(y)[x] = static_cast<uchar>(ClampByte(values[static_cast<std::size_t>(y * width + x)]));
    return result;
}

QColor Mix(QColor a, QColor b, double t)
{
    return QColor(ClampByte(a.red() + (b.red() - a.red()) * t), ClampByte(a.green() + (b.green() - a.green()) * t),
                  ClampByte(a.blue() + (b.blue() - a.blue()) * t));
}

// Clamps first, then std::lround rounds halves away from zero: 127.5 gives 128, -3 gives 0 and 300
// gives 255.
int ClampByte(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0))); }

} // namespace quenlark::artwork
