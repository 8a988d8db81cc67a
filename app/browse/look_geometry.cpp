/*
 * Holds the browse window's layout arithmetic in twips and pixels: the margins, the size limits,
 * the list's first size and the icon grid. The caller measures the window frame and passes it in,
 * so these functions only compute.
 */
#include "app/browse/look_geometry.h"

#include <algorithm>

namespace quenlark {

namespace {

constexpr int kGap = 150;
constexpr int kSizeRoom = 2 * kGap + 60; // the margins and a little more, in twips

// Client limits beyond the frame and the room above, in pixels.
constexpr int kMaxExtraWidth = 780;
constexpr int kMaxExtraHeight = 750;
constexpr int kMinExtraWidth = 216;
constexpr int kMinExtraHeight = 167;

constexpr int kColumnsAtLoad = 4;
constexpr int kListHeightAtLoad = 5685;

} // namespace

platform::MinMaxInfo LookSizeLimits(int frameWidthTwips, int frameHeightTwips, const platform::WorkArea& workArea)
{
    // The frame plus the room in twips is truncated to whole pixels, and the extras are then added
    // in pixels.
    const int w = (frameWidthTwips + kSizeRoom) / platform::kTwipsPerPixel;
    const int h = (frameHeightTwips + kSizeRoom) / platform::kTwipsPerPixel;
    platform::MinMaxInfo limits{};
    limits.maxTrackSize = {std::min(w + kMaxExtraWidth, workArea.width),
                           std::min(h + kMaxExtraHeight, workArea.height)};
    limits.maxSize = limits.maxTrackSize;
    limits.maxPosition = {0, 0};
    limits.minTrackSize = {w + kMinExtraWidth, h + kMinExtraHeight};
    return limits;
}

TwipRect LookListPlace(int clientWidthTwips, int clientHeightTwips)
{
    return TwipRect{kGap, kGap, clientWidthTwips - 2 * kGap, clientHeightTwips - 2 * kGap};
}

TwipRect LookListAtLoad(int scrollBarPixels, int framePixels)
{
    // Four 96-pixel cells plus the spare pixel make 385, and LookIconColumns(385) = 384 / 96 = 4.
    // A 17-pixel scroll bar and a 1-pixel frame bring the width to 404 pixels.
    const int inside = kColumnsAtLoad * kLookIconSpacing + 1;
    return TwipRect{kGap, kGap, platform::PixelsToTwips(inside + scrollBarPixels + 2 * framePixels), kListHeightAtLoad};
}

platform::Size LookClientAround(const TwipRect& list)
{
    return platform::Size{list.Right() + kGap, list.Bottom() + kGap};
}

int LookIconColumns(int widthPixels) { return std::max(1, (widthPixels - 1) / kLookIconSpacing); }

platform::Point LookIconCell(int number, int columns)
{
    // Clamped so that a zero or negative count cannot divide by zero; for example, number 6 in 4
    // columns lands in column 1, row 1.
    columns = std::max(1, columns);
    return platform::Point{(number - 1) % columns, (number - 1) / columns};
}

} // namespace quenlark
