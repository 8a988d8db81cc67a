/*
 * Builds a 53 by 54 button image that shows a picture as the toolbar's button drawing does in each
 * state. ToolbarButtonLook fills the face, centres the picture and hands it to Draw once or twice.
 * The Blit mode passed to Draw decides, pixel by pixel, what reaches the button. Hovered and
 * pressed buttons then receive a grey frame.
 */
#include "toolbar_look.h"

#include "art_image.h"

#include <QPainter>

namespace quenlark::artwork {

namespace {

constexpr int kButtonWidth = 53;
constexpr int kButtonHeight = 54;

// Plain copies the picture. Blend keeps two thirds picture and one third face. DarkOnly paints
// `paint` only where the picture's channel sum is at most 384. Silhouette paints `paint` over the
// picture's whole rectangle, whatever its pixels hold.
enum class Blit { Plain, Blend, DarkOnly, Silhouette };

void Draw(QImage& button, const QImage& picture, int left, int top, Blit mode, QRgb paint = 0)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int bx = left + x;
            const int by = top + y;
            // Pixels that fall outside the button are skipped, so a picture larger than the button
            // is cropped.
            if (bx < 0 || by < 0 || bx >= button.width() || by >= button.height())
                continue;
            const QRgb p = picture.pixel(x, y);
            const QRgb d = button.pixel(bx, by);
            switch (mode) {
            case Blit::Plain: button.setPixel(bx, by, p); break;
            case Blit::Blend:
                // Uses integer thirds: a black picture pixel over a white face gives (255 + 0) / 3
                // = 85.
                button.setPixel(
                    bx, by,
                    qRgb((qRed(d) + 2 * qRed(p)) / 3, (qGreen(d) + 2 * qGreen(p)) / 3, (qBlue(d) + 2 * qBlue(p)) / 3));
                break;
            case Blit::DarkOnly:
                if (qRed(p) + qGreen(p) + qBlue(p) <= 384)
                    button.setPixel(bx, by, paint);
                break;
            case Blit::Silhouette: button.setPixel(bx, by, paint); break;
            }
        }
    }
}

} // namespace

QImage ToolbarButtonLook(const QImage& picture, ToolbarState state)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // A 48-pixel picture gets left 2 and top 3. A 96-pixel picture gets -21 for both, since
    // integer division truncates toward zero, and Draw crops the overhang.
    const int left = (kButtonWidth - source.width()) / 2;
    const int top = (kButtonHeight - source.height()) / 2;
    const bool framed = state == ToolbarState::Hovered || state == ToolbarState::Pressed;
    QImage button = Filled(kButtonWidth, kButtonHeight,
                           state == ToolbarState::Pressed ? QColor(223, 223, 223) : Qt::white);
    switch (state) {
    case ToolbarState::Rest: Draw(button, source, left, top, Blit::Blend); break;
    case ToolbarState::Hovered:
        // The grey block sits one pixel down-right and the picture one pixel up-left, so two
        // pixels of grey show beyond the picture's bottom and right edges.
        Draw(button, source, left + 1, top + 1, Blit::Silhouette, qRgb(191, 191, 191));
        Draw(button, source, left - 1, top - 1, Blit::Plain);
        break;
    case ToolbarState::Pressed: Draw(button, source, left, top, Blit::Plain); break;
    case ToolbarState::Disabled: Draw(button, source, left, top, Blit::DarkOnly, qRgb(204, 204, 204)); break;
    }
    if (framed) {
        QPainter painter(&button);
        painter.setPen(QColor(127, 127, 127));
        // A 1-pixel pen drawn to width - 1 and height - 1 covers the outermost ring of pixels.
        painter.drawRect(0, 0, kButtonWidth - 1, kButtonHeight - 1);
    }
    return button;
}

} // namespace quenlark::artwork
