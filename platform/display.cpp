/*
 * Reports the primary screen's depth, size, device pixel ratio and available area through Qt. When
 * there is no primary screen it answers 0, a ratio of 1.0 or an all-zero work area. The logical
 * DPI is the fixed grid constant and is not read from any screen.
 */
#include "platform/display.h"

#include <QGuiApplication>
#include <QScreen>

namespace quenlark::platform {

namespace {

QScreen* Primary() { return QGuiApplication::primaryScreen(); }

} // namespace

int DisplayBitsPerPixel()
{
    QScreen* screen = Primary();
    return screen != nullptr ? screen->depth() : 0;
}

int DisplayWidth()
{
    QScreen* screen = Primary();
    return screen != nullptr ? screen->geometry().width() : 0;
}

int DisplayHeight()
{
    QScreen* screen = Primary();
    return screen != nullptr ? screen->geometry().height() : 0;
}

int LogicalPixelsPerInchY() { return kLogicalPixelsPerInch; }

double DisplayDevicePixelRatio()
{
    QScreen* screen = Primary();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

WorkArea MeasureWorkArea()
{
    WorkArea area;
    QScreen* screen = Primary();
    if (screen == nullptr)
        return area;
    const QRect available = screen->availableGeometry();
    area.left = available.x();
    area.top = available.y();
    area.width = available.width();
    area.height = available.height();
    // Twips are pixels times 15, so a work area 1920 pixels wide is 28800 twips.
    area.leftTwips = PixelsToTwips(area.left);
    area.topTwips = PixelsToTwips(area.top);
    area.widthTwips = PixelsToTwips(area.width);
    area.heightTwips = PixelsToTwips(area.height);
    return area;
}

} // namespace quenlark::platform
