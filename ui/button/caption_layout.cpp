/*
 * Places the caption and picture in the client area. It starts from the space the picture leaves,
 * measures the caption wrapped to that width, then shrinks the rectangle to the text and centres
 * it. The picture is placed next to the centred caption. For a 100 x 30 client with a 16 x 16
 * picture on the left and 40 x 13 text, the start rectangle is 17,1,98,28. It shrinks to
 * 17,1,57,14 and moves by 21,8 to 38,9,78,22. The picture lands at 18,7, four pixels left of the
 * text.
 */
#include "ui/button/caption_layout.h"

namespace quenlark::ui::button {

namespace {

Rect StartRectangle(int position, int w, int h, Size picture)
{
    switch (position) {
    // The rectangle is inset one pixel, with the picture's width or height cut off on its side.
    case kPictureLeft: return Rect{picture.width + 1, 1, w - 2, h - 2};
    case kPictureRight: return Rect{1, 1, w - picture.width - 2, h - 2};
    case kPictureAbove: return Rect{1, picture.height + 1, w - 2, h - 2};
    case kPictureBelow: return Rect{1, 1, w - 2, h - picture.height - 2};
    default: return Rect{1, 1, w - 2, h - 2};
    }
}

Rect Moved(const Rect& r, int dx, int dy) { return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

} // namespace

CaptionLayout LayoutCaption(const CaptionLayoutInput& in)
{
    const int w = in.client.width;
    const int h = in.client.height;
    const Size pic = in.picture;
    CaptionLayout out;

    Rect r = StartRectangle(in.picturePosition, w, h, pic);
    // Without a measure function the caption takes 0 x 0.
    const Size text = in.measure ? in.measure(r) : Size{};
    r.right = r.left + text.width;
    r.bottom = r.top + text.height;
    out.captionWidth = text.width;
    out.captionHeight = text.height;

    switch (in.picturePosition) {
    // Subtracting the picture's width plus the 4-pixel gap centres caption and picture together;
    // for the left and above positions, the start rectangle already leaves that room.
    case kPictureRight: r = Moved(r, (w - r.right - pic.width - 4) / 2, (h - r.bottom) / 2); break;
    case kPictureBelow: r = Moved(r, (w - r.right) / 2, (h - r.bottom - pic.height - 4) / 2); break;
    default: r = Moved(r, (w - r.right) / 2, (h - r.bottom) / 2); break;
    }
    out.caption = r;
    // The pressed caption is the same rectangle moved one pixel down and right.
    out.pressedCaption = Moved(r, 1, 1);

    if (in.hasPicture) {
        const int centredX = (w - pic.width) / 2;
        const int centredY = (h - pic.height) / 2;
        // A blank caption or a picture behind it centres the picture on its own.
        if (in.captionBlank || in.picturePosition == kPictureBehind) {
            out.picture = Point{centredX, centredY};
        } else {
            switch (in.picturePosition) {
            case kPictureLeft: out.picture = Point{r.left - pic.width - 4, centredY}; break;
            case kPictureRight: out.picture = Point{r.right + 4, centredY}; break;
            case kPictureAbove: out.picture = Point{centredX, r.top - pic.height - 2}; break;
            case kPictureBelow: out.picture = Point{centredX, r.bottom + 2}; break;
            default: out.picture = Point{centredX, centredY}; break;
            }
        }
    }
    return out;
}

} // namespace quenlark::ui::button
