#pragma once

#include <cstdint>

namespace quenlark::ui::button {

// The looks a button takes, by the number its ButtonType property holds.
// Saved control data keeps the number, so no value may change. A plain enum
// on purpose: the property is that number, and windows set it by these names.
enum ButtonType : std::int32_t {
    kFramedDoubleBevelType = 1,
    kClassicType = 2,
    kGradientType = 3, // dialog buttons
    kLightFaceType = 4,
    kFlatFramedType = 5,
    kThickFlatBevelType = 6,
    kThinBevelType = 7,  // text panel, hexagram and line buttons, help tabs
    kHoverBevelType = 8, // no border until the pointer is over it: manual line buttons
    kToolbarType = 9,
    kFaceOnlyType = 10,
    kBackgroundCopyType = 11,
    kHoverDoubleBevelType = 12,
    kOvalType = 13,
    kShadedType = 14,
};

} // namespace quenlark::ui::button
