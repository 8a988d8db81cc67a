/*
 * Draws or measures text for a device context. The bytes are decoded to a QString, symbol faces
 * have their characters remapped, and the DT_ format becomes Qt alignment and text flags.
 * DT_CALCRECT measures with font metrics for the bitmap, or for the screen otherwise, and draws
 * nothing. Other calls draw in the text colour through the context's painter; at a device ratio
 * other than 1 they go through DrawAtDeviceSize.
 */
#include "platform/device_context.h"

#include "platform/fonts.h"
#include "platform/qt_convert.h"
#include "platform/symbol_glyphs.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QStringDecoder>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quenlark::platform {

namespace {

// What a context draws with before a font is selected.
const QFont& DefaultFont()
{
    // Built once on first use: 13 pixels, no kerning, no antialiasing, in line with the context's
    // aliased drawing.
    static const QFont font = [] {
        QFont f;
        f.setPixelSize(13);
        f.setKerning(false);
        f.setStyleStrategy(QFont::NoAntialias);
        return f;
    }();
    return font;
}

QString Decode(std::string_view text)
{
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    // Stateless, so each call decodes on its own. Any invalid UTF-8 turns the whole string into
    // Latin-1, not just the bad bytes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        decoded = QString::fromLatin1(bytes);
    // A CR LF pair counts as a single line break.
    decoded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return decoded;
}

QString MapSymbols(const QString& text, std::string_view face)
{
    // Works on whole code points, so a character outside the BMP is looked up once rather than as
    // two halves.
    QList<uint> codes = text.toUcs4();
    for (uint& code : codes)
        code = static_cast<uint>(MapSymbolGlyph(face, static_cast<char32_t>(code)));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
}

int QtFlags(std::uint32_t format)
{
    int flags = 0;
    // DT_CENTER wins over DT_RIGHT; DT_LEFT is 0, so left alignment is the default.
    if ((format & DT_CENTER) != 0)
        flags |= Qt::AlignHCenter;
    else if ((format & DT_RIGHT) != 0)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical alignment applies only to a single line; multi-line text always starts at the top.
    if ((format & DT_SINGLELINE) != 0) {
        flags |= Qt::TextSingleLine;
        if ((format & DT_VCENTER) != 0)
            flags |= Qt::AlignVCenter;
        else if ((format & DT_BOTTOM) != 0)
            flags |= Qt::AlignBottom;
        else
            flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
    }
    if ((format & DT_WORDBREAK) != 0)
        flags |= Qt::TextWordWrap;
    if ((format & DT_NOPREFIX) == 0)
        flags |= Qt::TextShowMnemonic;
    // Measuring lays text out in an unbounded rectangle, so it is not clipped either.
    if ((format & (DT_NOCLIP | DT_CALCRECT)) != 0)
        flags |= Qt::TextDontClip;
    return flags;
}

// Scaled from the logical size, glyphs land on fractions of a device pixel,
// and the same stroke comes out one pixel wide in one digit and two in the
// next. Drawn from a font of the device size at a whole device pixel, every
// glyph is rasterised alike.
int DrawAtDeviceSize(QPainter& painter, double ratio, const QFont& font, const QRect& logical, int flags,
                     const QString& text)
{
    const auto device = [ratio](double value) { return static_cast<int>(std::lround(value * ratio)); };
    // The logical rect goes through the current transform first, so a translated painter still
    // lands right: x 10 translated by 5 at ratio 2 becomes device x 30.
    const QRectF placed = painter.worldTransform().mapRect(QRectF(logical));
    const QRect deviceRect(device(placed.left()), device(placed.top()), device(placed.width()),
                           device(placed.height()));
    QFont deviceFont = font;
    // A font sized in points has pixelSize -1, so QFontInfo resolves the size it actually has.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    deviceFont.setPixelSize(std::max(1, device(pixels)));
    painter.save();
    // The scale of 1/ratio maps device coordinates back onto device pixels; save and restore keep
    // the caller's transform and font.
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    painter.setFont(deviceFont);
    QRect drawn;
    painter.drawText(deviceRect, flags, text, &drawn);
    painter.restore();
    // Converts the drawn height back to logical pixels: 27 device pixels at ratio 1.5 are 18.
    return static_cast<int>(std::lround(drawn.height() / ratio));
}

} // namespace

int DeviceContext::DrawText(std::string_view text, Rect& rect, std::uint32_t format)
{
    QString string = Decode(text);
    if (font_ != nullptr && font_->IsSymbolFace())
        string = MapSymbols(string, font_->Record().FaceName());
    const QFont& font = font_ != nullptr ? font_->QtFont() : DefaultFont();
    const int flags = QtFlags(format);

    if ((format & DT_CALCRECT) != 0) {
        // Ends the painter before bitmap_ is used as the metrics' paint device.
        EndPainting();
        const QFontMetrics metrics = (memory_ && !bitmap_.isNull()) ? QFontMetrics(font, &bitmap_) : QFontMetrics(font);
        // A quarter of the int range leaves room for adding rect's left and top without overflow.
        const int unbounded = std::numeric_limits<int>::max() / 4;
        // The width limits lines only when wrapping words; otherwise each line can be as long as
        // it needs.
        const int width = (format & DT_WORDBREAK) != 0 ? rect.Width() : unbounded;
        const QRect bound = metrics.boundingRect(QRect(rect.left, rect.top, width, unbounded), flags, string);
        // Only right and bottom change; left and top stay where the caller put them.
        rect.right = rect.left + bound.width();
        rect.bottom = rect.top + bound.height();
        return bound.height();
    }

    QPainter* painter = Painter();
    if (painter == nullptr)
        return 0;
    painter->setPen(detail::ToQColor(textColor_));
    // The ratio comes from the painter's device, which for a window context may differ from
    // ratio_.
    const double ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    if (ratio == 1.0) {
        painter->setFont(font);
        QRect drawn;
        painter->drawText(detail::ToQRect(rect), flags, string, &drawn);
        return drawn.height();
    }
    return DrawAtDeviceSize(*painter, ratio, font, detail::ToQRect(rect), flags, string);
}

} // namespace quenlark::platform
