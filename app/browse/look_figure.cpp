/*
 * Computes the browse figure of a hexagram as a list of black rectangles at a given device pixel
 * ratio, with the bottom line taken from the pattern's first character. Each of the six lines
 * becomes one bar or two, laid out on the 32-pixel grid and then scaled edge by edge.
 */
#include "app/browse/look_figure.h"

#include <cmath>

namespace quenlark {

namespace {

constexpr int kLineCount = 6;
constexpr int kMargin = 2;
constexpr int kBarHeight = 2;
constexpr int kLinePitch = 5;
constexpr int kYangWidth = 28;
constexpr int kYinWidth = 11;
constexpr int kYinRightLeft = 19;
constexpr char kYang = '7';

int Scaled(int edge, double ratio) { return static_cast<int>(std::lround(edge * ratio)); }

platform::Rect ScaledRect(const platform::Rect& r, double ratio)
{
    return platform::Rect{Scaled(r.left, ratio), Scaled(r.top, ratio), Scaled(r.right, ratio), Scaled(r.bottom, ratio)};
}

} // namespace

LookFigure LookFigureAt(std::string_view pattern, double ratio)
{
    // A zero, negative, NaN or infinite ratio falls back to 1.
    if (!(ratio > 0) || !std::isfinite(ratio))
        ratio = 1.0;
    LookFigure figure;
    figure.size = Scaled(kLookFigureSize, ratio);
    // j counts from the top line (line 6, the pattern's last character) down.
    for (int j = 0; j < kLineCount; ++j) {
        // Example: j = 0 takes character 5 and sits at top 2; j = 5 takes character 0 and sits at
        // top 27.
        const std::size_t character = static_cast<std::size_t>(kLineCount - 1 - j);
        // A pattern shorter than six characters leaves its missing lines yin.
        const bool yang = character < pattern.size() && pattern[character] == kYang;
        const int top = kLinePitch * j + kMargin;
        if (yang) {
            figure.bars.push_back(ScaledRect(platform::Rect::FromSize(kMargin, top, kYangWidth, kBarHeight), ratio));
        } else {
            figure.bars.push_back(ScaledRect(platform::Rect::FromSize(kMargin, top, kYinWidth, kBarHeight), ratio));
            figure.bars.push_back(
                ScaledRect(platform::Rect::FromSize(kYinRightLeft, top, kYinWidth, kBarHeight), ratio));
        }
    }
    return figure;
}

} // namespace quenlark
