/*
 * Inline conversions between the platform's colours, rectangles and UTF-8 strings and the matching
 * Qt types. Colours drop alpha on the way in and become opaque on the way out, and strings cross
 * as UTF-8.
 */
#pragma once

// Conversions between the platform's Windows-style values and Qt's types.
// Used inside platform/ only.

#include "platform/color_ref.h"
#include "platform/geometry.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace quenlark::platform::detail {

inline QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

inline ColorRef FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

// Alpha is ignored; 0x80FF8000 gives red 255, green 128, blue 0.
inline ColorRef FromQRgb(unsigned int argb)
{
    return Rgb(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
               static_cast<int>(argb & 0xFF));
}

inline unsigned int ToQRgb(ColorRef c)
{
    // Alpha is always set to 0xFF, so the colour is opaque.
    return 0xFF000000u | (static_cast<unsigned int>(RedOf(c)) << 16) | (static_cast<unsigned int>(GreenOf(c)) << 8)
        | static_cast<unsigned int>(BlueOf(c));
}

inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

inline Rect FromQRect(const QRect& r) { return Rect::FromSize(r.x(), r.y(), r.width(), r.height()); }

inline QString ToQString(std::string_view utf8)
{
    // The size is passed because a string_view need not end in a terminator; embedded NULs are
    // kept.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToStdString(const QString& s)
{
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace quenlark::platform::detail
