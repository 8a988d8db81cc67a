/*
 * Draws a 3D edge as up to two one-pixel rings, outer then inner. Each ring is light on the
 * flagged top and left sides and dark on the flagged right and bottom sides, in system colours.
 * After each ring the area shrinks by one on each flagged side. Afterwards BF_MIDDLE fills what
 * remains with the button face colour, and BF_ADJUST hands that area back through `rect`.
 */
#include "platform/device_context.h"

#include "platform/system_colors.h"

#include <vector>

namespace quenlark::platform {

namespace {

// One ring of an edge: its top-left and bottom-right system colours.
struct Ring {
    // System colour indices, turned into colours by GetSysColor.
    int topLeft;
    int bottomRight;
};

std::vector<Ring> RingsOf(std::uint32_t edge)
{
    std::vector<Ring> rings;
    // Each switch matches a single bit only, so with both outer bits or neither there is no outer
    // ring. EDGE_ETCHED gives a shadow/highlight ring and then a highlight/shadow ring.
    switch (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
    case BDR_RAISEDOUTER: rings.push_back({COLOR_3DLIGHT, COLOR_3DDKSHADOW}); break;
    case BDR_SUNKENOUTER: rings.push_back({COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}); break;
    default: break;
    }
    switch (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
    case BDR_RAISEDINNER: rings.push_back({COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}); break;
    case BDR_SUNKENINNER: rings.push_back({COLOR_3DDKSHADOW, COLOR_3DLIGHT}); break;
    default: break;
    }
    return rings;
}

} // namespace

bool DeviceContext::DrawEdge(Rect& rect, std::uint32_t edge, std::uint32_t flags)
{
    Rect area = rect;
    for (const Ring& ring : RingsOf(edge)) {
        // Stops once the rings have used up the rectangle.
        if (area.IsEmpty())
            break;
        const ColorRef light = GetSysColor(ring.topLeft);
        const ColorRef dark = GetSysColor(ring.bottomRight);
        // Top and left first; the right and bottom sides then take the
        // top-right and bottom-left corners.
        if ((flags & BF_LEFT) != 0)
            FillRect(Rect{area.left, area.top, area.left + 1, area.bottom}, light);
        if ((flags & BF_TOP) != 0)
            FillRect(Rect{area.left, area.top, area.right, area.top + 1}, light);
        if ((flags & BF_RIGHT) != 0)
            FillRect(Rect{area.right - 1, area.top, area.right, area.bottom}, dark);
        if ((flags & BF_BOTTOM) != 0)
            FillRect(Rect{area.left, area.bottom - 1, area.right, area.bottom}, dark);
        // Only flagged sides move in: with BF_LEFT|BF_TOP and two rings, (0,0,10,10) becomes
        // (2,2,10,10).
        area = Rect{area.left + ((flags & BF_LEFT) != 0 ? 1 : 0), area.top + ((flags & BF_TOP) != 0 ? 1 : 0),
                    area.right - ((flags & BF_RIGHT) != 0 ? 1 : 0), area.bottom - ((flags & BF_BOTTOM) != 0 ? 1 : 0)};
    }
    if ((flags & BF_MIDDLE) != 0)
        FillRect(area, GetSysColor(COLOR_BTNFACE));
    if ((flags & BF_ADJUST) != 0)
        rect = area;
    // Returns true whatever edge and flags are given.
    return true;
}

} // namespace quenlark::platform
