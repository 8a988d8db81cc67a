#pragma once

#include "platform/geometry.h"

#include <functional>

namespace quenlark::ui::button {

using platform::Point;
using platform::Rect;
using platform::Size;

enum PicturePosition : int {
    kPictureLeft = 0,
    kPictureRight = 1,
    kPictureAbove = 2,
    kPictureBelow = 3,
    kPictureBehind = 4,
};

struct CaptionLayout {
    Rect caption;
    Rect pressedCaption;
    int captionWidth = 0;
    int captionHeight = 0;
    Point picture;
};

struct CaptionLayoutInput {
    Size client;
    int picturePosition = kPictureLeft;
    Size picture;             // 0 x 0 without a picture
    bool hasPicture = false;  // either picture is set
    bool captionBlank = true; // nothing but spaces
    // The size the caption takes when wrapped at word breaks to the width of
    // the given rectangle (which may be narrower than any word).
    std::function<Size(const Rect& bounds)> measure;
};

// Centres caption and picture together in the client area.
CaptionLayout LayoutCaption(const CaptionLayoutInput& input);

} // namespace quenlark::ui::button
