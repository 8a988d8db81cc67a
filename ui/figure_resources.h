#pragma once

#include "core/line_value.h"
#include "platform/device_context.h"
#include "ui/dc.h"
#include "ui/log_font.h"

#include <array>
#include <functional>
#include <string_view>

namespace quenlark::ui {

// What the hexagram figure is drawn with: the four line pictures, the logo and
// the display fonts. Made once when the main window loads; released with it.
struct FigureResources {
    std::array<cDC, 4> linePictures; // LINE_6 .. LINE_9
    cDC logo;                        // QUENLARK
    cLogFont titleFont;              // Verdana 10
    cLogFont tableFont;              // MS Sans Serif 7.5
    cLogFont legendFont;             // Small Fonts 7.5: also the figure's numbers and values
    cLogFont markFont;               // Wingdings 7, weight 100: the ruler marks

    // The picture of a line value; nullptr for anything but 6..9.
    const cDC* LinePicture(LineValue value) const;
};

using BitmapSource = std::function<platform::Bitmap(std::string_view name)>;

// Loads the pictures (compatible with the figure area's context) and makes the
// fonts. False when a picture is missing; the others are loaded all the same.
bool LoadFigureResources(FigureResources& resources, const platform::DeviceContext& figureDc,
                         const BitmapSource& bitmaps);

// The same, with the program's own bitmap resources.
bool LoadFigureResources(FigureResources& resources, const platform::DeviceContext& figureDc);

} // namespace quenlark::ui
