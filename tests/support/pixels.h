#pragma once

#include "platform/device_context.h"

#include <memory>
#include <optional>

namespace quenlark::testing {

// A memory context over a width x height bitmap (ratio 1) filled with `fill`.
std::unique_ptr<platform::DeviceContext> MakeCanvas(int width, int height, platform::ColorRef fill);

// The smallest rectangle holding every pixel of `colour` inside `within`.
std::optional<platform::Rect> BoundsOf(const platform::DeviceContext& dc, platform::ColorRef colour,
                                       const platform::Rect& within);

// Pixels inside `within` that are neither of the two colours.
int CountOtherColours(const platform::DeviceContext& dc, platform::ColorRef first, platform::ColorRef second,
                      const platform::Rect& within);

// An application palette with a distinct colour in every role the 3D edges
// and system colours use; restores the previous palette when it goes.
class ClassicPalette {
public:
    static constexpr platform::ColorRef kFace = 0xC8D0D4;      // (212, 208, 200)
    static constexpr platform::ColorRef kHighlight = 0xFFFFFF; // light
    static constexpr platform::ColorRef kLight = 0xDFDFDF;     // midlight
    static constexpr platform::ColorRef kShadow = 0x808080;    // dark
    static constexpr platform::ColorRef kDarkShadow = 0x404040;
    static constexpr platform::ColorRef kButtonText = 0x000001;

    ClassicPalette();
    ~ClassicPalette();
    ClassicPalette(const ClassicPalette&) = delete;
    ClassicPalette& operator=(const ClassicPalette&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

} // namespace quenlark::testing
