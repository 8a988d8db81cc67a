#include "logo_art.h"

#include "art_image.h"
#include "broad_nib.h"

#include <QList>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quenlark::artwork {

namespace {

// Letters are drawn in units of the x-height, baseline at y = 0, y upwards,
// each starting at x = 0. Ascenders reach 1.7, the capital 1.55.
struct Letter {
    QList<QPainterPath> strokes;
    double advance;
};

QPainterPath Path(QPointF start)
{
    QPainterPath path(start);
    return path;
}

Letter CapitalQ()
{
    QPainterPath bowl = Path({0.62, 1.55});
    bowl.cubicTo(0.22, 1.55, 0.0, 1.12, 0.02, 0.68);
    bowl.cubicTo(0.04, 0.24, 0.3, 0.0, 0.58, 0.0);
    bowl.cubicTo(0.92, 0.0, 1.12, 0.44, 1.1, 0.9);
    bowl.cubicTo(1.08, 1.3, 0.88, 1.56, 0.56, 1.55);
    QPainterPath tail = Path({0.42, 0.14});
    tail.cubicTo(0.62, -0.08, 0.86, -0.26, 1.36, -0.16);
    return {{bowl, tail}, 1.14};
}

// The short hooked lead-in shared by n, r and u.
void LeadIn(QPainterPath& path, double stemX)
{
    path.moveTo(stemX - 0.12, 0.86);
    path.cubicTo(stemX - 0.08, 0.96, stemX - 0.02, 1.0, stemX, 0.94);
}

// The little turn up at the foot of a stem, which leads the eye on.
void Exit(QPainterPath& path, double stemX) { path.cubicTo(stemX, 0.03, stemX + 0.08, -0.02, stemX + 0.2, 0.1); }

Letter SmallU()
{
    QPainterPath first;
    LeadIn(first, 0.12);
    first.lineTo(0.12, 0.24);
    first.cubicTo(0.12, 0.04, 0.24, -0.02, 0.34, 0.0);
    first.cubicTo(0.48, 0.04, 0.58, 0.3, 0.6, 0.55);
    QPainterPath stem = Path({0.62, 1.0});
    stem.lineTo(0.6, 0.14);
    Exit(stem, 0.6);
    return {{first, stem}, 0.76};
}

Letter SmallE()
{
    QPainterPath e = Path({0.1, 0.42});
    e.cubicTo(0.3, 0.46, 0.5, 0.6, 0.48, 0.82);
    e.cubicTo(0.45, 1.04, 0.18, 1.02, 0.08, 0.74);
    e.cubicTo(0.0, 0.5, 0.04, 0.1, 0.26, 0.0);
    e.cubicTo(0.38, -0.04, 0.5, 0.04, 0.58, 0.14);
    return {{e}, 0.6};
}

Letter SmallN()
{
    QPainterPath stem;
    LeadIn(stem, 0.12);
    stem.lineTo(0.12, 0.0);
    QPainterPath arch = Path({0.12, 0.52});
    arch.cubicTo(0.2, 0.86, 0.34, 1.02, 0.46, 1.0);
    arch.cubicTo(0.58, 0.98, 0.6, 0.86, 0.6, 0.7);
    arch.lineTo(0.6, 0.14);
    Exit(arch, 0.6);
    return {{stem, arch}, 0.78};
}

Letter SmallL()
{
    QPainterPath l = Path({0.02, 1.52});
    l.cubicTo(0.08, 1.66, 0.16, 1.72, 0.2, 1.66);
    l.lineTo(0.16, 0.14);
    Exit(l, 0.16);
    return {{l}, 0.36};
}

Letter SmallA()
{
    QPainterPath bowl = Path({0.56, 0.86});
    bowl.cubicTo(0.46, 1.02, 0.2, 1.02, 0.1, 0.74);
    bowl.cubicTo(0.0, 0.44, 0.06, 0.04, 0.26, 0.0);
    bowl.cubicTo(0.4, -0.03, 0.52, 0.2, 0.58, 0.46);
    QPainterPath stem = Path({0.6, 1.0});
    stem.lineTo(0.58, 0.14);
    Exit(stem, 0.58);
    return {{bowl, stem}, 0.76};
}

Letter SmallR()
{
    QPainterPath stem;
    LeadIn(stem, 0.12);
    stem.lineTo(0.12, 0.0);
    QPainterPath shoulder = Path({0.12, 0.56});
    shoulder.cubicTo(0.2, 0.88, 0.32, 1.0, 0.42, 1.0);
    shoulder.cubicTo(0.48, 1.0, 0.52, 0.97, 0.55, 0.9);
    return {{stem, shoulder}, 0.56};
}

Letter SmallK()
{
    QPainterPath stem = Path({0.02, 1.52});
    stem.cubicTo(0.08, 1.66, 0.16, 1.72, 0.2, 1.66);
    stem.lineTo(0.16, 0.0);
    QPainterPath loop = Path({0.16, 0.42});
    loop.cubicTo(0.3, 0.82, 0.56, 1.06, 0.54, 0.82);
    loop.cubicTo(0.52, 0.62, 0.32, 0.54, 0.2, 0.52);
    loop.cubicTo(0.4, 0.48, 0.46, 0.3, 0.48, 0.14);
    loop.cubicTo(0.5, 0.02, 0.6, -0.02, 0.72, 0.1);
    return {{stem, loop}, 0.74};
}

} // namespace

namespace {

// The first and last columns of the mask that hold any ink.
std::pair<int, int> InkColumns(const QImage& mask)
{
    int first = mask.width();
    int last = -1;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            if (row[x] != 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

QColor FigureColourBehindLogo(double y)
{
    constexpr int kFigureInnerHeight = 128;
    constexpr int kLogoTop = 4;
    const double t = (kLogoTop + y) / kFigureInnerHeight;
    return QColor(255, 255, ClampByte(64.0 + (208.0 - 64.0) * t));
}

QImage MakeLogo(int scale)
{
    const QList<Letter> letters = {CapitalQ(), SmallU(), SmallE(), SmallN(), SmallL(), SmallA(), SmallR(), SmallK()};
    constexpr double kLetterGap = 0.09;
    double penX = 0.0;
    QList<QPainterPath> strokes;
    for (const Letter& letter : letters) {
        for (const QPainterPath& stroke : letter.strokes)
            strokes.append(stroke.translated(penX, 0.0));
        penX += letter.advance + kLetterGap;
    }

    // Drawn four times larger, then shrunk: smooth edges without seams.
    constexpr int kScale = 4;
    constexpr double kXHeight = 16.5; // pixels in the finished logo
    constexpr double kBaseline = 33.5;
    constexpr double kSlant = 0.2;    // horizontal lean per unit of height
    constexpr double kBreadth = 1.25; // letters a little wider than the pen's natural hand
    const double unit = kXHeight * kScale;
    auto write = [&](double left) {
        QImage mask(kLogoWidth * kScale, kLogoHeight * kScale, QImage::Format_Grayscale8);
        mask.fill(0);
        const QTransform toPixels(unit * kBreadth, 0.0, -kSlant * unit, -unit, left, kBaseline * kScale);
        WriteStrokes(mask, strokes, BroadNib{0.22, 0.035, 40.0}, toPixels);
        return mask;
    };
    // Written once to measure how far the ink reaches (the slant and the Q's
    // tail make that hard to know beforehand), then again centred.
    const QImage trial = write(0.0);
    const auto [inkLeft, inkRight] = InkColumns(trial);
    const QImage bigMask = write((kLogoWidth * kScale - (inkRight + 1 - inkLeft)) / 2.0 - inkLeft);
    const QImage ink = Downsample(bigMask, kScale / scale).convertToFormat(QImage::Format_Grayscale8);
    const QImage glow = BlurGrey(ink, 2 * scale);

    const QColor inkTop(146, 80, 34);
    const QColor inkBottom(78, 38, 16);
    const QColor gold(255, 206, 64);
    QImage logo = Filled(kLogoWidth * scale, kLogoHeight * scale, Qt::white);
    for (int y = 0; y < logo.height(); ++y) {
        const double row = static_cast<double>(y) / scale;
        const QColor figure = FigureColourBehindLogo(row);
        const QColor inkColour = Mix(inkTop, inkBottom, std::clamp((row - 8.0) / 30.0, 0.0, 1.0));
        for (int x = 0; x < logo.width(); ++x) {
            const double coverage = ink.constScanLine(y)[x] / 255.0;
            const double halo = std::min(1.0, glow.constScanLine(y)[x] / 255.0 * 1.7);
            if (coverage <= 0.0 && halo < 0.04)
                continue; // stays white, so the figure shows through
            const QColor lit = Mix(figure, gold, halo);
            logo.setPixelColor(x, y, Mix(lit, inkColour, coverage));
        }
    }
    return logo;
}

} // namespace quenlark::artwork
