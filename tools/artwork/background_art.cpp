#include "background_art.h"

#include "art_image.h"
#include "art_noise.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace quenlark::artwork {

namespace {

constexpr int kSize = 100;

// Many short, faint fibres laid in the paper, evenly spread so that none
// stands out and betrays the repeat. Each is drawn at the nine tile offsets
// so a fibre crossing an edge continues on the opposite side.
void LayFibres(std::vector<double>& shade, int scale)
{
    const int size = kSize * scale;
    ArtRandom random(0x51b7e4);
    for (int fibre = 0; fibre < 150; ++fibre) {
        const double startX = random.Range(0, kSize);
        const double startY = random.Range(0, kSize);
        const double angle = random.Range(0, std::numbers::pi);
        const double length = random.Range(4, 11);
        const double bend = random.Range(-0.05, 0.05);
        const double strength = random.Range(-4.0, 2.5);
        double x = startX;
        double y = startY;
        double heading = angle;
        for (double step = 0; step < length; step += 0.5) {
            for (int oy = -1; oy <= 1; ++oy) {
                for (int ox = -1; ox <= 1; ++ox) {
                    // A fibre is one design pixel wide: `scale` pixels here.
                    for (int dy = 0; dy < scale; ++dy) {
                        for (int dx = 0; dx < scale; ++dx) {
                            const int px = (static_cast<int>(std::floor(x)) + ox * kSize) * scale + dx;
                            const int py = (static_cast<int>(std::floor(y)) + oy * kSize) * scale + dy;
                            if (px >= 0 && px < size && py >= 0 && py < size)
                                shade[static_cast<std::size_t>(py * size + px)] += strength * 0.5;
                        }
                    }
                }
            }
            heading += bend;
            x += 0.5 * std::cos(heading);
            y += 0.5 * std::sin(heading);
        }
    }
}

} // namespace

QImage MakeBackground(int scale)
{
    const int size = kSize * scale;
    std::vector<double> shade(static_cast<std::size_t>(size * size), 0.0);
    LayFibres(shade, scale);

    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Broad clouding (cells of 25 and 50 pixels), a finer tooth and a
            // per-pixel grain; all lattices wrap at 100 design pixels. A finer
            // picture samples the lattices between the design pixels and
            // grains its own pixels.
            const double u = static_cast<double>(x) / scale;
            const double v = static_cast<double>(y) / scale;
            const double cloud = FractalNoise(11, u, v, 50.0, 2, 2, 2) - 0.5;
            const double tooth = FractalNoise(23, u, v, 10.0, 3, 10, 10) - 0.5;
            const double grain = HashUnit(37, x, y) - 0.5;
            const double warmth = ValueNoise(41, u, v, 25.0, 4, 4) - 0.5;
            const double light = cloud * 4.0 + tooth * 7.0 + grain * 6.0
                + shade[static_cast<std::size_t>(y * size + x)];
            image.setPixel(x, y,
                           qRgb(ClampByte(218.0 + light + warmth * 1.5), ClampByte(212.0 + light + warmth * 0.5),
                                ClampByte(199.0 + light - warmth * 1.0)));
        }
    }
    return image;
}

} // namespace quenlark::artwork
