#pragma once

#include "platform/color_ref.h"
#include "platform/device_context.h"

#include <array>
#include <memory>

namespace quenlark {

// ilSort: the two 16 x 16 pictures a sorted column shows in its header, a
// small hollow triangle pointing up (image 0, ascending) and the same pointing
// down (image 1, descending), on silver, which is left out when drawn.
class SortImages {
public:
    static constexpr int kSize = 16;
    static constexpr int kAscending = 0;
    static constexpr int kDescending = 1;
    static constexpr platform::ColorRef kTransparent = platform::Rgb(192, 192, 192); // silver

    SortImages();

    // Draws image `index` with its top-left corner at (left, top), the silver
    // pixels left out.
    void Draw(platform::DeviceContext& dc, int index, int left, int top) const;

    const platform::Bitmap& Image(int index) const;

private:
    std::array<std::unique_ptr<platform::DeviceContext>, 2> images_;
};

} // namespace quenlark
