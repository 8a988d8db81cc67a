#pragma once

#include <QColor>
#include <QImage>

namespace quenlark::artwork {

// The program's pictures are plain 24-bit RGB: white is its transparent
// colour, not an alpha channel. Buttons by default also treat silver
// (192, 192, 192) as see-through, so no pixel of a shipped picture may be
// exactly silver; it is nudged one step darker.
QImage ToShippedRgb(const QImage& image);

// A fresh image of the size filled with one colour.
QImage Filled(int width, int height, QColor colour, QImage::Format format = QImage::Format_RGB32);

// Averages each factor x factor block: drawing at a multiple of the size and
// shrinking gives even edges where QPainter's own antialiasing would leave
// seams between touching shapes.
QImage Downsample(const QImage& image, int factor);

// A separable box blur repeated three times, close to a Gaussian; used on
// single-channel masks (glow, mist). Pixels beyond the edge count as zero.
QImage BlurGrey(const QImage& grey, int radius);

// Channel-wise a + (b - a) * t, t in [0, 1].
QColor Mix(QColor a, QColor b, double t);

int ClampByte(double value);

} // namespace quenlark::artwork
