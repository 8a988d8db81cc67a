#include "zen_art.h"

#include "art_image.h"
#include "art_noise.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quenlark::artwork {

namespace {

double SmoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// The painting is built in floating point, layer over layer, and turned into
// bytes once at the end. Its pixels are `scale` to a design pixel: every
// layer works out where a pixel lies in the design (500 x 375), so the
// picture at twice the size is the same painting drawn more finely.
class Canvas {
public:
    explicit Canvas(int scale)
        : scale_(scale)
        , width_(kZenWidth * scale)
        , height_(kZenHeight * scale)
        , pixels_(static_cast<std::size_t>(width_ * height_) * 3, 0.0)
    {
    }

    int Scale() const { return scale_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The design coordinate of a pixel's corner and of its centre.
    double Design(int pixel) const { return static_cast<double>(pixel) / scale_; }
    double DesignCentre(int pixel) const { return (pixel + 0.5) / scale_; }

    void Set(int x, int y, double r, double g, double b)
    {
        double* p = At(x, y);
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    // Moves the pixel toward (r, g, b) by amount t in [0, 1].
    void Blend(int x, int y, double r, double g, double b, double t)
    {
        double* p = At(x, y);
        p[0] += (r - p[0]) * t;
        p[1] += (g - p[1]) * t;
        p[2] += (b - p[2]) * t;
    }
    const double* Get(int x, int y) const { return &pixels_[static_cast<std::size_t>((y * width_ + x) * 3)]; }

private:
    double* At(int x, int y) { return &pixels_[static_cast<std::size_t>((y * width_ + x) * 3)]; }
    int scale_;
    int width_;
    int height_;
    std::vector<double> pixels_;
};

struct Colour {
    double r, g, b;
};

constexpr Colour kPaper{238, 231, 213};

// The paper at design point (x, y); its grain is laid per pixel (gx, gy).
Colour PaperAt(double x, double y, int gx, int gy)
{
    // Warmer and a touch darker toward the corners, as old paper yellows.
    const double dx = (x - kZenWidth * 0.55) / kZenWidth;
    const double dy = (y - kZenHeight * 0.4) / kZenHeight;
    const double age = std::min(1.0, (dx * dx + dy * dy) * 1.6);
    const double fibre = (FractalNoise(101, x, y * 3.0, 24.0, 4) - 0.5) * 7.0 + (HashUnit(103, gx, gy) - 0.5) * 4.0;
    return {kPaper.r - age * 14.0 + fibre, kPaper.g - age * 18.0 + fibre, kPaper.b - age * 26.0 + fibre};
}

struct Peak {
    double x, height, width;
};

// One range of mountains, painted as a wash that is darkest along its crest
// and dissolves into mist toward its foot.
struct Range {
    std::uint32_t seed;
    double base;      // mean height of the crest, in pixels from the top
    double roughness; // amplitude of the crest's small irregularities
    std::vector<Peak> peaks;
    double density; // strength of the wash, 0..1
    Colour ink;
    double mistTop;       // the mist starts this far below the base...
    double mistDepth;     // ...and is complete this much further down
    double texture = 0.4; // how strongly the brush strokes vary the wash

    double Crest(double x) const
    {
        double lift = (FractalNoise(seed, x, 0.0, 46.0, 5) - 0.5) * 2.0 * roughness;
        for (const Peak& peak : peaks) {
            const double d = std::abs(x - peak.x) / peak.width;
            lift += peak.height / (1.0 + d * d * (1.0 + 0.6 * d));
        }
        return base - lift;
    }
};

void PaintRange(Canvas& canvas, const Range& range)
{
    const int scale = canvas.Scale();
    for (int px = 0; px < canvas.Width(); ++px) {
        const double x = canvas.Design(px);
        const double crest = range.Crest(canvas.DesignCentre(px));
        for (int py = std::max(0, static_cast<int>(crest * scale) - 1); py < canvas.Height(); ++py) {
            const double y = canvas.Design(py);
            const double cover = std::clamp((canvas.DesignCentre(py) - crest) * scale, 0.0, 1.0);
            if (cover <= 0.0)
                continue;
            const double below = y - crest;
            // Dry brush along the crest, then a softer body with vertical
            // texture strokes, then mist.
            const double edge = 0.55 + 0.45 * std::exp(-below / 5.0);
            const double strokes = 1.0
                + range.texture * (FractalNoise(range.seed + 17, x * 1.0, y * 0.5, 9.0, 4) - 0.5);
            const double mist = 1.0
                - SmoothStep(range.base + range.mistTop, range.base + range.mistTop + range.mistDepth, y);
            const double wash = std::clamp(range.density * edge * strokes * (0.06 + 0.94 * mist), 0.0, 1.0);
            const Colour paper = PaperAt(x, y, px, py);
            canvas.Blend(px, py, paper.r, paper.g, paper.b, cover);
            canvas.Blend(px, py, range.ink.r, range.ink.g, range.ink.b, wash * cover);
        }
    }
}

void PaintSky(Canvas& canvas)
{
    const double sunX = 338.0;
    const double sunY = 104.0;
    const double sunRadius = 23.0;
    const int scale = canvas.Scale();
    for (int py = 0; py < canvas.Height(); ++py) {
        for (int px = 0; px < canvas.Width(); ++px) {
            const double x = canvas.Design(px);
            const double y = canvas.Design(py);
            const Colour paper = PaperAt(x, y, px, py);
            canvas.Set(px, py, paper.r, paper.g, paper.b);
            // A faint cloud wash high in the sky.
            const double cloud = SmoothStep(0.55, 0.8, FractalNoise(211, x * 0.6, y * 1.8, 60.0, 4))
                * (1.0 - y / 200.0);
            if (cloud > 0.0)
                canvas.Blend(px, py, 196, 196, 196, 0.10 * cloud);
            const double d = std::hypot(canvas.DesignCentre(px) - sunX, canvas.DesignCentre(py) - sunY);
            const double disc = std::clamp((sunRadius + 0.5 / scale - d) * scale, 0.0, 1.0);
            const double haze = std::exp(-std::max(0.0, d - sunRadius) / 30.0) * 0.10;
            canvas.Blend(px, py, 222, 120, 86, 0.42 * disc + haze);
        }
    }
}

// Ink strokes drawn with QPainter onto a coverage mask, then laid on the
// canvas in one colour: the pines, the boat and the birds.
void LayMask(Canvas& canvas, const QImage& mask, Colour ink, double strength)
{
    for (int y = 0; y < canvas.Height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < canvas.Width(); ++x)
            if (row[x] != 0)
                canvas.Blend(x, y, ink.r, ink.g, ink.b, strength * row[x] / 255.0);
    }
}

QImage NewMask(const Canvas& canvas)
{
    QImage mask(canvas.Width(), canvas.Height(), QImage::Format_Grayscale8);
    mask.fill(0);
    return mask;
}

// A painter on a mask, drawing in design coordinates.
void BeginOnMask(QPainter& painter, QImage& mask, const Canvas& canvas)
{
    painter.begin(&mask);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (canvas.Scale() != 1)
        painter.scale(canvas.Scale(), canvas.Scale());
}

void DrawPine(QPainter& painter, ArtRandom& random, QPointF foot, double height, double lean)
{
    QPainterPath trunk(foot);
    const QPointF top = foot + QPointF(lean * height, -height);
    trunk.cubicTo(foot + QPointF(-lean * height * 0.6, -height * 0.35),
                  top + QPointF(lean * height * 0.5, height * 0.35), top);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(trunk);

    // Tiers of needles: flat clusters of short strokes, wider toward the foot.
    const int tiers = 4 + random.Below(2);
    for (int tier = 0; tier < tiers; ++tier) {
        const double along = 0.35 + 0.65 * tier / (tiers - 1.0);
        const QPointF centre = trunk.pointAtPercent(along) + QPointF(random.Range(-2.0, 2.0), 0.0);
        const double spread = height * (0.42 - 0.26 * along) + random.Range(0.0, 3.0);
        painter.setPen(QPen(Qt::white, 1.1, Qt::SolidLine, Qt::RoundCap));
        for (int needle = 0; needle < 44; ++needle) {
            const double u = random.Range(-1.0, 1.0);
            const double x = centre.x() + u * spread;
            const double y = centre.y() + random.Range(-2.4, 2.4) * (1.0 - 0.5 * std::abs(u));
            const double tilt = random.Range(-0.6, 0.6);
            painter.drawLine(QPointF(x, y), QPointF(x + 3.2, y + tilt - 1.3));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.drawEllipse(centre + QPointF(0.0, 0.5), spread * 0.8, 2.6);
    }
}

void PaintPines(Canvas& canvas, const Range& cliff)
{
    QImage mask = NewMask(canvas);
    {
        QPainter painter;
        BeginOnMask(painter, mask, canvas);
        ArtRandom random(0x7a11e5);
        struct Tree {
            double x, height, lean;
        };
        for (const Tree& tree : {Tree{28.0, 64.0, 0.10}, Tree{50.0, 46.0, -0.06}, Tree{72.0, 34.0, 0.14},
                                 Tree{8.0, 44.0, -0.12}, Tree{92.0, 22.0, 0.05}}) {
            DrawPine(painter, random, QPointF(tree.x, cliff.Crest(tree.x) + 3.0), tree.height, tree.lean);
        }
    }
    LayMask(canvas, mask, {30, 32, 30}, 0.86);
}

void PaintBoat(Canvas& canvas)
{
    QImage mask = NewMask(canvas);
    {
        QPainter painter;
        BeginOnMask(painter, mask, canvas);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        QPainterPath hull;
        hull.moveTo(272.0, 331.0);
        hull.quadTo(290.0, 337.5, 312.0, 330.0);
        hull.quadTo(292.0, 334.0, 272.0, 331.0);
        painter.drawPath(hull);
        // The fisherman under his hat.
        QPainterPath figure;
        figure.moveTo(293.0, 332.0);
        figure.lineTo(294.0, 325.0);
        figure.lineTo(297.5, 325.0);
        figure.lineTo(298.0, 332.0);
        figure.closeSubpath();
        painter.drawPath(figure);
        QPainterPath hat;
        hat.moveTo(290.5, 325.5);
        hat.lineTo(295.8, 321.0);
        hat.lineTo(301.0, 325.5);
        hat.closeSubpath();
        painter.drawPath(hat);
        painter.setPen(QPen(Qt::white, 0.9));
        painter.drawLine(QPointF(299.0, 327.0), QPointF(318.0, 316.0)); // the rod
        // Ripples, faint and broken.
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
        painter.drawLine(QPointF(262.0, 338.5), QPointF(284.0, 338.5));
        painter.drawLine(QPointF(291.0, 339.0), QPointF(322.0, 339.0));
        painter.drawLine(QPointF(276.0, 343.0), QPointF(300.0, 343.0));
    }
    LayMask(canvas, mask, {40, 38, 40}, 0.8);
}

void PaintBirds(Canvas& canvas)
{
    QImage mask = NewMask(canvas);
    {
        QPainter painter;
        BeginOnMask(painter, mask, canvas);
        painter.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        for (const QPointF& bird : {QPointF(246.0, 64.0), QPointF(262.0, 56.0), QPointF(236.0, 75.0)}) {
            QPainterPath wings(bird + QPointF(-4.5, -1.0));
            wings.quadTo(bird + QPointF(-2.0, -2.5), bird);
            wings.quadTo(bird + QPointF(2.0, -2.8), bird + QPointF(4.8, -1.6));
            painter.drawPath(wings);
        }
    }
    LayMask(canvas, mask, {50, 48, 52}, 0.7);
}

// The painter's seal in the lower right: carved white lines in vermilion,
// here a hexagram.
void PaintSeal(Canvas& canvas)
{
    const int left = 456;
    const int top = 322;
    const int size = 22;
    const int scale = canvas.Scale();
    for (int py = top * scale; py < (top + size) * scale; ++py) {
        for (int px = left * scale; px < (left + size) * scale; ++px) {
            const int x = px / scale;
            const int y = py / scale;
            const int u = x - left;
            const int v = y - top;
            const bool border = u < 2 || v < 2 || u >= size - 2 || v >= size - 2;
            const int row = (v - 4) / 3;
            const bool inBar = !border && v >= 4 && v < 4 + 6 * 3 && (v - 4) % 3 < 2 && u >= 5 && u < size - 5;
            const bool broken = row % 2 == 1 && u >= 9 && u < 13;
            const bool carved = inBar && !broken;
            // Seal paste never prints perfectly evenly.
            const double press = 0.78 + 0.22 * HashUnit(307, x / 2, y / 2);
            if (!carved)
                canvas.Blend(px, py, 176, 40, 30, 0.85 * press);
        }
    }
}

constexpr double kWaterLine = 322.0;

// A still lake below the far ranges: mist over the water, a faint mirror of
// the hills and a few long ripples.
void PaintWater(Canvas& canvas)
{
    const Canvas above = canvas;
    const int scale = canvas.Scale();
    for (int py = (static_cast<int>(kWaterLine) - 6) * scale; py < canvas.Height(); ++py) {
        const double y = canvas.Design(py);
        const double surface = SmoothStep(kWaterLine - 6.0, kWaterLine + 4.0, y);
        const double depth = (y - kWaterLine) / (kZenHeight - kWaterLine);
        const int mirrored = std::clamp(static_cast<int>(2.0 * kWaterLine * scale - py), 0, canvas.Height() - 1);
        for (int px = 0; px < canvas.Width(); ++px) {
            const double x = canvas.Design(px);
            const Colour paper = PaperAt(x, y, px, py);
            canvas.Blend(px, py, paper.r - 4.0, paper.g - 2.0, paper.b + 2.0, surface * 0.9);
            const double* image = above.Get(px, mirrored);
            const double reflect = surface * std::max(0.0, 0.2 - 0.25 * depth);
            canvas.Blend(px, py, image[0], image[1], image[2], reflect);
            const double ripple = SmoothStep(0.62, 0.8, FractalNoise(401, x * 0.07, y * 1.0, 4.0, 3));
            canvas.Blend(px, py, 120, 124, 130, surface * ripple * (0.10 + 0.12 * depth));
        }
    }
}

void PaintRanges(Canvas& canvas, const Range& cliff)
{
    const std::vector<Range> ranges = {
        {11,
         196.0,
         10.0,
         {{70.0, 64.0, 52.0}, {222.0, 36.0, 70.0}, {470.0, 50.0, 40.0}},
         0.20,
         {112, 128, 150},
         -6.0,
         40.0},
        {23,
         232.0,
         12.0,
         {{150.0, 96.0, 34.0}, {196.0, 60.0, 30.0}, {420.0, 62.0, 44.0}},
         0.32,
         {88, 100, 118},
         -4.0,
         44.0},
        {37,
         264.0,
         12.0,
         {{16.0, 58.0, 56.0}, {312.0, 38.0, 60.0}, {356.0, 30.0, 34.0}},
         0.46,
         {64, 70, 80},
         0.0,
         40.0},
        {53,
         300.0,
         10.0,
         {{462.0, 80.0, 40.0}, {408.0, 34.0, 30.0}, {214.0, 14.0, 70.0}},
         0.66,
         {44, 46, 52},
         2.0,
         22.0},
    };
    for (const Range& range : ranges)
        PaintRange(canvas, range);
    PaintWater(canvas);
    PaintRange(canvas, cliff);
}

} // namespace

QImage MakeZenPicture(int scale)
{
    Canvas canvas(scale);
    PaintSky(canvas);
    PaintBirds(canvas);
    // The near cliff on the left, darkest of all, carrying the pines.
    const Range cliff{71,    430.0, 14.0, {{-20.0, 160.0, 120.0}, {62.0, 22.0, 16.0}}, 1.0, {30, 30, 34},
                      -40.0, 60.0,  1.1};
    PaintRanges(canvas, cliff);
    PaintPines(canvas, cliff);
    PaintBoat(canvas);
    PaintSeal(canvas);

    QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const double* p = canvas.Get(x, y);
            image.setPixel(x, y, qRgb(ClampByte(p[0]), ClampByte(p[1]), ClampByte(p[2])));
        }
    }
    return image;
}

} // namespace quenlark::artwork
