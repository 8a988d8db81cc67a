#include "ui/figure_resources.h"

#include "platform/resources.h"

#include <string>

namespace quenlark::ui {

namespace {

constexpr double kFigureTextPoints = 7.5; // 10 pixels at 96 dots per inch

FontDescription Described(const char* name, double size, std::int32_t weight = platform::FW_NORMAL)
{
    FontDescription description;
    description.name = name;
    description.size = size;
    description.weight = weight;
    return description;
}

} // namespace

const cDC* FigureResources::LinePicture(LineValue value) const
{
    if (!IsLineValue(value))
        return nullptr;
    return &linePictures[static_cast<std::size_t>(value - 6)];
}

bool LoadFigureResources(FigureResources& resources, const platform::DeviceContext& figureDc,
                         const BitmapSource& bitmaps)
{
    bool complete = true;
    for (LineValue value = 6; value <= 9; ++value) {
        const platform::Bitmap picture = bitmaps("LINE_" + std::to_string(value));
        complete = resources.linePictures[static_cast<std::size_t>(value - 6)].LoadDC(&figureDc, picture, true)
            && complete;
    }
    complete = resources.logo.LoadDC(&figureDc, bitmaps("QUENLARK"), true) && complete;

    resources.titleFont.CreateLogFont(Described("Verdana", 10));
    // The old bitmap faces are drawn by a condensed outline face (fonts.cpp).
    // At 10 pixels it fits the table's cells and the legends' width, and its
    // outlines fall on whole pixels: at 11 the longest texts cross their
    // cells, and at 9 and 11 the aliased glyphs leave gaps inside words.
    resources.tableFont.CreateLogFont(Described("MS Sans Serif", kFigureTextPoints));
    resources.legendFont.CreateLogFont(Described("Small Fonts", kFigureTextPoints));
    resources.markFont.CreateLogFont(Described("Wingdings", 7, 100));
    return complete;
}

bool LoadFigureResources(FigureResources& resources, const platform::DeviceContext& figureDc)
{
    return LoadFigureResources(resources, figureDc,
                               [](std::string_view name) { return platform::LoadBitmapResource(name); });
}

} // namespace quenlark::ui
