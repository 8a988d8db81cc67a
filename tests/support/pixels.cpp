/*
 * Pixel helpers for drawing tests on the platform's device contexts: a filled memory canvas, the
 * bounding box of one colour, and a count of stray colours. Also a guard that gives the
 * application palette a distinct colour in each 3D-edge role and puts the old palette back when it
 * is destroyed.
 */
#include "tests/support/pixels.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

namespace quenlark::testing {

std::unique_ptr<platform::DeviceContext> MakeCanvas(int width, int height, platform::ColorRef fill)
{
    auto dc = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
    // The new bitmap is selected first, so that the fill and later drawing land on a surface of
    // the requested size.
    dc->SelectBitmap(dc->CreateCompatibleBitmap(width, height));
    dc->FillRect(platform::Rect{0, 0, width, height}, fill);
    return dc;
}

std::optional<platform::Rect> BoundsOf(const platform::DeviceContext& dc, platform::ColorRef colour,
                                       const platform::Rect& within)
{
    // Stays empty when no pixel matches, so the caller can tell "no pixel" apart from a box.
    std::optional<platform::Rect> bounds;
    // The box is half-open, with right and bottom exclusive: a single match at (3, 4) gives {3, 4,
    // 4, 5}.
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            if (dc.GetPixel(x, y) != colour)
                continue;
            if (!bounds)
                bounds = platform::Rect{x, y, x + 1, y + 1};
            bounds->left = std::min(bounds->left, x);
            bounds->top = std::min(bounds->top, y);
            bounds->right = std::max(bounds->right, x + 1);
            bounds->bottom = std::max(bounds->bottom, y + 1);
        }
    }
    return bounds;
}

int CountOtherColours(const platform::DeviceContext& dc, platform::ColorRef first, platform::ColorRef second,
                      const platform::Rect& within)
{
    int count = 0;
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            const platform::ColorRef pixel = dc.GetPixel(x, y);
            // A pixel counts only when it matches neither colour, such as a shade between the two.
            if (pixel != first && pixel != second)
                ++count;
        }
    }
    return count;
}

// Saved keeps QPalette out of the header, which includes only the platform's device-context
// header.
struct ClassicPalette::Saved {
    QPalette palette;
};

namespace {

// Copies the red, green and blue channels of a ColorRef into a QColor.
QColor Qt(platform::ColorRef c) { return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)); }

} // namespace

// The current palette is saved before setPalette, so the destructor can restore it; unlike Themed,
// the disabled group gets the colours too.
ClassicPalette::ClassicPalette() : saved_(std::make_unique<Saved>(Saved{QApplication::palette()}))
{
    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Button, Qt(kFace));
        palette.setColor(group, QPalette::Light, Qt(kHighlight));
        palette.setColor(group, QPalette::Midlight, Qt(kLight));
        palette.setColor(group, QPalette::Dark, Qt(kShadow));
        palette.setColor(group, QPalette::Shadow, Qt(kDarkShadow));
        palette.setColor(group, QPalette::ButtonText, Qt(kButtonText));
    }
    QApplication::setPalette(palette);
}

ClassicPalette::~ClassicPalette() { QApplication::setPalette(saved_->palette); }

} // namespace quenlark::testing
