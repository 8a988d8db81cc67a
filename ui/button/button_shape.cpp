/*
 * Turns a button type and client size into the window region shape and the focus rectangle. Corner
 * pixels are given as client coordinates, with r and b being the last column and row.
 */
#include "ui/button/button_shape.h"

namespace quenlark::ui::button {

WindowShape ShapeOf(int type, Size client)
{
    // For an 80 x 24 client, r is 79 and b is 23.
    const int r = client.width - 1;
    const int b = client.height - 1;
    WindowShape shape;
    switch (type) {
    case 1:
    case 14:
        shape.kind = WindowShape::Kind::CutCorners;
        shape.cut = {{0, 0}, {r, 0}, {0, b}, {r, b}};
        break;
    case 3:
    case 4:
        // Each corner loses its two outermost pixels and the one beside it.
        shape.kind = WindowShape::Kind::CutCorners;
        shape.cut = {{0, 0}, {1, 0}, {0, 1},     {r, 0}, {r - 1, 0}, {r, 1},
                     {0, b}, {1, b}, {0, b - 1}, {r, b}, {r - 1, b}, {r, b - 1}};
        break;
    case 5:
        shape.kind = WindowShape::Kind::CutCorners;
        // Type 5 cuts only the bottom-left and top-right corners.
        shape.cut = {{0, b}, {r, 0}};
        break;
    case 13: shape.kind = WindowShape::Kind::Ellipse; break;
    // Any other type stays a plain rectangle with no cut pixels.
    default: break;
    }
    return shape;
}

Rect FocusRectOf(int type, Size client)
{
    const Rect whole = Rect::FromSize(0, 0, client.width, client.height);
    if (type == 14) {
        const Rect inset = whole.Inflated(-5, -5);
        // For type 14 the inset rectangle also moves one pixel right and down. With an 80 x 24
        // client it spans 6,6 to 76,20.
        return Rect{inset.left + 1, inset.top + 1, inset.right + 1, inset.bottom + 1};
    }
    // Types 7 to 13 inset by 3; every other type except 14 insets by 4.
    const int inset = type >= 7 && type <= 13 ? 3 : 4;
    return whole.Inflated(-inset, -inset);
}

} // namespace quenlark::ui::button
