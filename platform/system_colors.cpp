/*
 * Answers system colour queries from the application's current Qt palette. SourceOf picks a colour
 * group and role for each known index, and GetSysColor reads that palette entry and converts it to
 * a ColorRef. The palette is read on every call, so a palette change shows in the next query.
 */
#include "platform/system_colors.h"

#include "platform/qt_convert.h"

#include <QGuiApplication>
#include <QPalette>

namespace quenlark::platform {

namespace {

struct PaletteSource {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Qt's palette runs Light > Midlight > Button > Mid > Dark > Shadow, which is
// the order of highlight, 3D light, face, shadow and dark shadow.
bool SourceOf(int index, PaletteSource& source)
{
    using G = QPalette::ColorGroup;
    using R = QPalette::ColorRole;
    // Several indices share one entry: COLOR_HIGHLIGHT, COLOR_ACTIVECAPTION and COLOR_MENUHILIGHT
    // all return Active Highlight. Inactive captions and borders read the Inactive group, and gray
    // text reads the Disabled group's Text.
    switch (index) {
    case COLOR_SCROLLBAR: source = {G::Active, R::Mid}; return true;
    case COLOR_BACKGROUND: source = {G::Active, R::Window}; return true;
    case COLOR_ACTIVECAPTION: source = {G::Active, R::Highlight}; return true;
    case COLOR_INACTIVECAPTION: source = {G::Inactive, R::Mid}; return true;
    case COLOR_MENU: source = {G::Active, R::Window}; return true;
    case COLOR_WINDOW: source = {G::Active, R::Base}; return true;
    case COLOR_WINDOWFRAME: source = {G::Active, R::Shadow}; return true;
    case COLOR_MENUTEXT: source = {G::Active, R::WindowText}; return true;
    case COLOR_WINDOWTEXT: source = {G::Active, R::Text}; return true;
    case COLOR_CAPTIONTEXT: source = {G::Active, R::HighlightedText}; return true;
    case COLOR_ACTIVEBORDER: source = {G::Active, R::Window}; return true;
    case COLOR_INACTIVEBORDER: source = {G::Inactive, R::Window}; return true;
    case COLOR_APPWORKSPACE: source = {G::Active, R::Mid}; return true;
    case COLOR_HIGHLIGHT: source = {G::Active, R::Highlight}; return true;
    case COLOR_HIGHLIGHTTEXT: source = {G::Active, R::HighlightedText}; return true;
    case COLOR_BTNFACE: source = {G::Active, R::Button}; return true;
    case COLOR_BTNSHADOW: source = {G::Active, R::Dark}; return true;
    case COLOR_GRAYTEXT: source = {G::Disabled, R::Text}; return true;
    case COLOR_BTNTEXT: source = {G::Active, R::ButtonText}; return true;
    case COLOR_INACTIVECAPTIONTEXT: source = {G::Inactive, R::WindowText}; return true;
    case COLOR_BTNHIGHLIGHT: source = {G::Active, R::Light}; return true;
    case COLOR_3DDKSHADOW: source = {G::Active, R::Shadow}; return true;
    case COLOR_3DLIGHT: source = {G::Active, R::Midlight}; return true;
    case COLOR_INFOTEXT: source = {G::Active, R::ToolTipText}; return true;
    case COLOR_INFOBK: source = {G::Active, R::ToolTipBase}; return true;
    case COLOR_HOTLIGHT: source = {G::Active, R::Link}; return true;
    case COLOR_GRADIENTACTIVECAPTION: source = {G::Active, R::Highlight}; return true;
    case COLOR_GRADIENTINACTIVECAPTION: source = {G::Inactive, R::Mid}; return true;
    case COLOR_MENUHILIGHT: source = {G::Active, R::Highlight}; return true;
    case COLOR_MENUBAR: source = {G::Active, R::Window}; return true;
    // An index with no case here leaves source as it was and reports false.
    default: return false;
    }
}

} // namespace

ColorRef GetSysColor(int index)
{
    PaletteSource source{};
    // An unknown index gives 0 without reading the palette.
    if (!SourceOf(index, source))
        return 0;
    return detail::FromQColor(QGuiApplication::palette().color(source.group, source.role));
}

} // namespace quenlark::platform
