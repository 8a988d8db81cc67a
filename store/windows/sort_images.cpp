#include "store/windows/sort_images.h"

namespace quenlark {

namespace {

using platform::kBlack;
using platform::kWhite;
constexpr platform::ColorRef kMidGrey = platform::Rgb(128, 128, 128);

// The triangle is 9 pixels wide and 5 high, centred: its point on row
// `apexRow`, its base on `baseRow`. The slopes are lit like an engraving:
// black on the left, mid grey on the right, the base white.
constexpr int kApexX = 8;
constexpr int kHalfBase = 4;

void DrawTriangle(platform::DeviceContext& dc, int apexRow, int baseRow)
{
    const int step = baseRow > apexRow ? 1 : -1;
    for (int row = apexRow, spread = 0; row != baseRow; row += step, ++spread) {
        dc.SetPixel(kApexX - spread, row, kBlack);
        if (spread > 0)
            dc.SetPixel(kApexX + spread, row, kMidGrey);
    }
    dc.DrawLine({kApexX - kHalfBase, baseRow}, {kApexX + kHalfBase + 1, baseRow}, kWhite);
}

std::unique_ptr<platform::DeviceContext> MakeImage(int apexRow, int baseRow)
{
    auto dc = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
    dc->SelectBitmap(dc->CreateCompatibleBitmap(SortImages::kSize, SortImages::kSize));
    dc->FillRect(platform::Rect{0, 0, SortImages::kSize, SortImages::kSize}, SortImages::kTransparent);
    DrawTriangle(*dc, apexRow, baseRow);
    return dc;
}

} // namespace

SortImages::SortImages() : images_{MakeImage(6, 10), MakeImage(10, 6)} {}

void SortImages::Draw(platform::DeviceContext& dc, int index, int left, int top) const
{
    if (index != kAscending && index != kDescending)
        return;
    dc.TransparentBlt(left, top, kSize, kSize, *images_[static_cast<std::size_t>(index)], 0, 0, kSize, kSize,
                      kTransparent);
}

const platform::Bitmap& SortImages::Image(int index) const
{
    return images_.at(static_cast<std::size_t>(index))->Bitmap();
}

} // namespace quenlark
