#pragma once

#include <QImage>
#include <QPalette>
#include <QRect>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quenlark::testing {

// The desktop themes text must stay readable under.
struct NamedPalette {
    std::string name;
    QPalette palette;
};
std::vector<NamedPalette> LightDarkAndHighContrastPalettes();
// The name, then the ground and text colours of the window, base and button.
void PrintTo(const NamedPalette& palette, std::ostream* out);

// Makes `palette` the application's while it lives, as a desktop theme
// change would, and restores the previous one when it goes.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette);
    ~ScopedPalette();
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette saved_;
};

// The contrast of the text drawn in `area` of a grabbed image: the ground is
// the commonest colour there, the text the pixel that stands out most from it.
// 1 where nothing but the ground is drawn.
double TextContrastIn(const QImage& image, const QRect& area);

} // namespace quenlark::testing
