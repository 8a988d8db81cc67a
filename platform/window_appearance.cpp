/*
 * Applies fonts, colours and tab stops to the Qt widgets behind window handles, and reads fonts
 * and colours back. Fonts are set in pixels computed from points, and the given point size is
 * stored as a widget property so GetWindowFont returns it unchanged. A null handle makes each call
 * do nothing or return a default.
 */
#include "platform/window_appearance.h"

#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/qt_convert.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace quenlark::platform {

namespace {

// The point size as given is kept beside the font, which holds pixels.
constexpr const char* kPointSize = "quenlarkPointSize";

int PixelsFor(double points)
{
    // A point is a 72nd of an inch, so the size is points times kLogicalPixelsPerInch over 72,
    // rounded. A zero or negative size still gives 1 pixel.
    return std::max(1, static_cast<int>(std::lround(points * kLogicalPixelsPerInch / 72.0)));
}

// Text boxes paint their text on Base; labels and panels on Window.
void SetRole(QWidget* window, QPalette::ColorRole role, ColorRef colour)
{
    // The whole palette is copied and set back, so roles already set on the widget are kept.
    QPalette palette = window->palette();
    palette.setColor(role, detail::ToQColor(colour));
    window->setPalette(palette);
}

} // namespace

void SetWindowFont(WindowHandle window, const WindowFont& font)
{
    if (window == nullptr)
        return;
    QFont qtFont = window->font();
    qtFont.setFamily(detail::ToQString(InstalledFaceFor(font.faceName)));
    qtFont.setPixelSize(PixelsFor(font.pointSize));
    qtFont.setBold(font.bold);
    qtFont.setItalic(font.italic);
    qtFont.setUnderline(font.underline);
    qtFont.setStrikeOut(font.strikeOut);
    window->setFont(qtFont);
    window->setProperty(kPointSize, font.pointSize);
}

WindowFont GetWindowFont(WindowHandle window)
{
    WindowFont font;
    if (window == nullptr)
        return font;
    const QFont qtFont = window->font();
    font.faceName = detail::ToStdString(qtFont.family());
    // The stored property wins over converting the pixel size back, which would give the rounded
    // size rather than the one given. A font never set here falls back to its pixel size or point
    // size.
    const QVariant given = window->property(kPointSize);
    if (given.isValid())
        font.pointSize = given.toDouble();
    else if (qtFont.pixelSize() > 0)
        font.pointSize = qtFont.pixelSize() * 72.0 / kLogicalPixelsPerInch;
    else
        font.pointSize = qtFont.pointSizeF();
    font.bold = qtFont.bold();
    font.italic = qtFont.italic();
    font.underline = qtFont.underline();
    font.strikeOut = qtFont.strikeOut();
    return font;
}

void SetWindowTextColor(WindowHandle window, ColorRef colour)
{
    if (window == nullptr)
        return;
    // Both roles are set so that the colour holds for text boxes and for labels.
    // GetWindowTextColor reads back only Text.
    SetRole(window, QPalette::Text, colour);
    SetRole(window, QPalette::WindowText, colour);
}

ColorRef GetWindowTextColor(WindowHandle window)
{
    return window == nullptr ? 0 : detail::FromQColor(window->palette().color(QPalette::Text));
}

void SetWindowBackColor(WindowHandle window, ColorRef colour)
{
    if (window == nullptr)
        return;
    SetRole(window, QPalette::Base, colour);
    SetRole(window, QPalette::Window, colour);
}

void SetWindowColors(WindowHandle window, ColorRef text, ColorRef back)
{
    SetWindowTextColor(window, text);
    SetWindowBackColor(window, back);
}

ColorRef GetWindowBackColor(WindowHandle window)
{
    return window == nullptr ? 0 : detail::FromQColor(window->palette().color(QPalette::Base));
}

void SetEditTabStops(WindowHandle textBox)
{
    if (textBox == nullptr)
        return;
    constexpr int kCharactersPerStop = 8;
    // The distance is eight average character widths of the current font, so a font set afterwards
    // leaves the stops at the old width. Widgets of other classes are left as they are.
    const qreal distance = kCharactersPerStop * QFontMetricsF(textBox->font()).averageCharWidth();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(textBox))
        plain->setTabStopDistance(distance);
    else if (auto* rich = qobject_cast<QTextEdit*>(textBox))
        rich->setTabStopDistance(distance);
}

} // namespace quenlark::platform
