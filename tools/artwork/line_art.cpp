#include "line_art.h"

#include "art_image.h"

#include <array>

namespace quenlark::artwork {

namespace {

// One shade per row, lit from above like a rounded lacquered rod. The top and
// bottom rows are darker so the bar keeps a firm edge on the pale figure.
constexpr std::array<QRgb, kLinePictureHeight> kRodRows = {
    qRgb(138, 84, 46),  qRgb(212, 158, 102), qRgb(194, 136, 82), qRgb(174, 114, 64),
    qRgb(154, 96, 50),  qRgb(134, 80, 40),   qRgb(112, 64, 30),  qRgb(76, 40, 18),
};

QRgb Darker(QRgb colour, int percent)
{
    return qRgb(qRed(colour) * (100 - percent) / 100, qGreen(colour) * (100 - percent) / 100,
                qBlue(colour) * (100 - percent) / 100);
}

// A rod from column left to column right inclusive, with shaded ends and its
// four corner pixels left white so the ends look rounded.
void DrawRod(QImage& image, int left, int right)
{
    for (int y = 0; y < kLinePictureHeight; ++y) {
        for (int x = left; x <= right; ++x) {
            QRgb colour = kRodRows[static_cast<std::size_t>(y)];
            if (x == left || x == right)
                colour = Darker(colour, 22);
            else if (x == left + 1 || x == right - 1)
                colour = Darker(colour, 8);
            image.setPixel(x, y, colour);
        }
        image.setPixel(left, 0, qRgb(255, 255, 255));
        image.setPixel(right, 0, qRgb(255, 255, 255));
        image.setPixel(left, kLinePictureHeight - 1, qRgb(255, 255, 255));
        image.setPixel(right, kLinePictureHeight - 1, qRgb(255, 255, 255));
    }
}

constexpr int kCentreLeft = 32;   // the 4 x 4 mark of a moving line covers columns 32..35
constexpr int kMarkSize = 4;
constexpr int kMarkTop = 2;

// A round-cornered 4 x 4 hole with a darker rim, as if drilled through.
void PierceCentre(QImage& image)
{
    const int rimTop = kMarkTop - 1;
    const int rimBottom = kMarkTop + kMarkSize;
    const int rimLeft = kCentreLeft - 1;
    const int rimRight = kCentreLeft + kMarkSize;
    for (int y = rimTop; y <= rimBottom; ++y) {
        for (int x = rimLeft; x <= rimRight; ++x) {
            const bool corner = (y == rimTop || y == rimBottom) && (x == rimLeft || x == rimRight);
            if (!corner)
                image.setPixel(x, y, Darker(image.pixel(x, y), 28));
        }
    }
    for (int y = kMarkTop; y < kMarkTop + kMarkSize; ++y) {
        for (int x = kCentreLeft; x < kCentreLeft + kMarkSize; ++x) {
            const bool corner = (y == kMarkTop || y == kMarkTop + kMarkSize - 1)
                                && (x == kCentreLeft || x == kCentreLeft + kMarkSize - 1);
            if (!corner)
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
}

// A dark stud standing alone in the gap of a broken bar.
void SetStudInGap(QImage& image)
{
    for (int y = kMarkTop; y < kMarkTop + kMarkSize; ++y)
        for (int x = kCentreLeft; x < kCentreLeft + kMarkSize; ++x)
            image.setPixel(x, y, Darker(kRodRows[static_cast<std::size_t>(y + 2)], 45));
    image.setPixel(kCentreLeft, kMarkTop, Darker(kRodRows[3], 25));
}

} // namespace

QImage MakeLinePicture(int value)
{
    QImage image = Filled(kLinePictureWidth, kLinePictureHeight, Qt::white);
    const bool yang = value % 2 != 0;
    if (yang) {
        DrawRod(image, 0, kLinePictureWidth - 1);
    } else {
        // Two halves of 30 pixels around a gap of 8.
        DrawRod(image, 0, 29);
        DrawRod(image, 38, kLinePictureWidth - 1);
    }
    if (value == 9)
        PierceCentre(image);
    if (value == 6)
        SetStudInGap(image);
    return image;
}

} // namespace quenlark::artwork
