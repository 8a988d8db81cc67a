#include "app/logic/font_info.h"

#include <cmath>

namespace quenlark {

namespace {

// The default rounding mode sends halves to the even neighbour.
long WholePoints(double pointSize) { return std::lrint(pointSize); }

} // namespace

std::string FontInfoText(std::string_view faceName, double pointSize, bool bold, bool italic)
{
    std::string text(faceName);
    text += " (" + std::to_string(WholePoints(pointSize)) + ")";
    if (bold)
        text += "\r\nBold";
    if (italic)
        text += "\r\nItalic";
    return text;
}

} // namespace quenlark
