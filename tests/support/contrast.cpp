/*
 * Supplies theme palettes for readability tests, a guard that swaps the application palette for
 * one scope, and a contrast measure over grabbed pixels. Themed sets the same role colours in the
 * active and inactive groups, and the three themes are built from it. TextContrastIn takes the
 * commonest colour in an area as the ground and returns the highest ratio that any colour there
 * reaches against it, using the platform's contrast formula.
 */
#include "tests/support/contrast.h"
#include "tests/support/print_case.h"

#include "platform/color_contrast.h"

#include <QApplication>

#include <algorithm>
#include <map>

namespace quenlark::testing {

namespace {

QPalette Themed(QColor window, QColor text, QColor base, QColor button, QColor highlight, QColor highlightedText)
{
    // The two-colour constructor derives every role, including the disabled group, which the loop
    // below leaves as derived.
    QPalette palette(button, window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlightedText);
    }
    return palette;
}

platform::ColorRef Ref(QRgb c) { return platform::Rgb(qRed(c), qGreen(c), qBlue(c)); }

} // namespace

std::vector<NamedPalette> LightDarkAndHighContrastPalettes()
{
    return {
        {"Light",
         Themed(QColor(239, 239, 239), Qt::black, Qt::white, QColor(239, 239, 239), QColor(48, 140, 198), Qt::white)},
        {"Dark",
         Themed(QColor(53, 53, 53), QColor(230, 230, 230), QColor(35, 35, 35), QColor(53, 53, 53), QColor(42, 130, 218),
                Qt::black)},
        {"HighContrast", Themed(Qt::black, Qt::white, Qt::black, Qt::black, QColor(26, 235, 255), Qt::black)},
    };
}

void PrintTo(const NamedPalette& palette, std::ostream* out)
{
    const auto hex = [&](QPalette::ColorRole role) {
        // Alpha is masked off so that the printed value is plain RGB.
        return cases::Hex{palette.palette.color(QPalette::Active, role).rgb() & 0xFFFFFFu};
    };
    cases::Print(out, palette.name)("window", hex(QPalette::Window))("windowText", hex(QPalette::WindowText))(
        "base", hex(QPalette::Base))("text", hex(QPalette::Text))("button", hex(QPalette::Button))(
        "buttonText", hex(QPalette::ButtonText));
}

ScopedPalette::ScopedPalette(const QPalette& palette) : saved_(QApplication::palette())
{
    QApplication::setPalette(palette);
}

ScopedPalette::~ScopedPalette() { QApplication::setPalette(saved_); }

double TextContrastIn(const QImage& image, const QRect& area)
{
    // The area is clipped to the image, so only pixels inside it count, and an area wholly outside
    // leaves the map empty.
    const QRect inside = area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    if (counts.empty())
        return 1.0;
    // When two colours are equally common, max_element keeps the first, which is the lower RGB
    // key.
    const QRgb ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first;
    // Starting at 1 makes the ground's own ratio the floor, so an area of ground only gives 1.
    double best = 1.0;
    for (const auto& [colour, count] : counts)
        best = std::max(best, platform::ContrastRatio(Ref(colour), Ref(ground)));
    return best;
}

} // namespace quenlark::testing
