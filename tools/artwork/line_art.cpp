#include "line_art.h"

#include "art_image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quenlark::artwork {

namespace {

// One shade per row, lit from above like a rounded lacquered rod. The top and
// bottom rows are darker so the bar keeps a firm edge on the pale figure.
constexpr std::array<QRgb, kLinePictureHeight> kRodRows = {
    qRgb(138, 84, 46), qRgb(212, 158, 102), qRgb(194, 136, 82), qRgb(174, 114, 64),
    qRgb(154, 96, 50), qRgb(134, 80, 40),   qRgb(112, 64, 30),  qRgb(76, 40, 18),
};

QRgb Darker(QRgb colour, double percent)
{
    const auto channel = [percent](int c) { return static_cast<int>(c * (100 - percent) / 100); };
    return qRgb(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}

// Everything below is drawn in the picture's own pixels of 1/scale of a
// design pixel; a device pixel is judged by where its centre falls in the
// design, so that the 1x picture is the design itself and the 2x one draws
// the same shapes more finely.
struct Grid {
    int scale = 1;
    // The design coordinate of a device pixel, measured so that at scale 1
    // device pixel n is design pixel n.
    double At(int device) const { return (device + 0.5) / scale - 0.5; }
};

// The rod's shade at design row t, between the rows' shades.
QRgb RodShade(double t)
{
    const double clamped = std::clamp(t, 0.0, kLinePictureHeight - 1.0);
    const int row = static_cast<int>(std::floor(clamped));
    const int next = std::min(row + 1, kLinePictureHeight - 1);
    const double f = clamped - row;
    const QRgb a = kRodRows[static_cast<std::size_t>(row)];
    const QRgb b = kRodRows[static_cast<std::size_t>(next)];
    const auto mix = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

// How much darker a column is at design distance d from the rod's end: 22%
// at the end, 8% one pixel in, nothing from two pixels in.
double EndShading(double d)
{
    if (d <= 0)
        return 22;
    if (d < 1)
        return 22 + (8 - 22) * d;
    return d < 2 ? 8 * (2 - d) : 0;
}

// A rod from design column left to column right inclusive, with shaded ends
// and its corners left white so the ends look rounded.
void DrawRod(QImage& image, const Grid& grid, int left, int right)
{
    const int deviceLeft = left * grid.scale;
    const int deviceRight = (right + 1) * grid.scale - 1;
    const int rows = image.height();
    for (int y = 0; y < rows; ++y) {
        const QRgb shade = RodShade(grid.At(y));
        for (int x = deviceLeft; x <= deviceRight; ++x) {
            const int fromEnd = std::min(x - deviceLeft, deviceRight - x);
            const int fromEdge = std::min(y, rows - 1 - y);
            if (fromEnd + fromEdge < grid.scale) {
                image.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            image.setPixel(x, y, Darker(shade, EndShading(grid.At(fromEnd))));
        }
    }
}

constexpr int kCentreLeft = 32; // the 4 x 4 mark of a moving line covers columns 32..35
constexpr int kMarkSize = 4;
constexpr int kMarkTop = 2;

// Inside the design square [left, left + size) x [top, top + size) with its
// corners rounded off: a corner pixel of the 1x design stays out, and finer
// pixels round the corner.
bool InRoundedSquare(double u, double v, int left, int top, int size)
{
    if (u < left || v < top || u >= left + size || v >= top + size)
        return false;
    const double cx = std::clamp(u, left + 1.0, left + size - 1.0);
    const double cy = std::clamp(v, top + 1.0, top + size - 1.0);
    return std::hypot(u - cx, v - cy) <= 0.6;
}

// A round-cornered 4 x 4 hole with a darker rim, as if drilled through.
void PierceCentre(QImage& image, const Grid& grid)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double u = (x + 0.5) / grid.scale;
            const double v = (y + 0.5) / grid.scale;
            if (InRoundedSquare(u, v, kCentreLeft, kMarkTop, kMarkSize))
                image.setPixel(x, y, qRgb(255, 255, 255));
            else if (InRoundedSquare(u, v, kCentreLeft - 1, kMarkTop - 1, kMarkSize + 2))
                image.setPixel(x, y, Darker(image.pixel(x, y), 28));
        }
    }
}

// A dark stud standing alone in the gap of a broken bar.
void SetStudInGap(QImage& image, const Grid& grid)
{
    for (int y = kMarkTop * grid.scale; y < (kMarkTop + kMarkSize) * grid.scale; ++y)
        for (int x = kCentreLeft * grid.scale; x < (kCentreLeft + kMarkSize) * grid.scale; ++x)
            image.setPixel(x, y, Darker(RodShade(grid.At(y) + 2), 45));
    // A glint on its upper left corner.
    for (int y = kMarkTop * grid.scale; y < (kMarkTop + 1) * grid.scale; ++y)
        for (int x = kCentreLeft * grid.scale; x < (kCentreLeft + 1) * grid.scale; ++x)
            image.setPixel(x, y, Darker(kRodRows[3], 25));
}

} // namespace

QImage MakeLinePicture(int value, int scale)
{
    const Grid grid{scale};
    QImage image = Filled(kLinePictureWidth * scale, kLinePictureHeight * scale, Qt::white);
    const bool yang = value % 2 != 0;
    if (yang) {
        DrawRod(image, grid, 0, kLinePictureWidth - 1);
    } else {
        // Two halves of 30 pixels around a gap of 8.
        DrawRod(image, grid, 0, 29);
        DrawRod(image, grid, 38, kLinePictureWidth - 1);
    }
    if (value == 9)
        PierceCentre(image, grid);
    if (value == 6)
        SetStudInGap(image, grid);
    return image;
}

} // namespace quenlark::artwork
