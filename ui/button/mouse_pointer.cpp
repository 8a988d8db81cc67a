#include "ui/button/mouse_pointer.h"

#include "platform/window_services.h"
#include "ui/button/button_properties.h"

namespace quenlark::ui::button {

namespace {

using platform::PointerShape;

PointerShape ShapeOf(std::int16_t pointer)
{
    switch (pointer) {
    case 1: return PointerShape::Arrow;
    case 2: return PointerShape::Cross;
    case 3: return PointerShape::IBeam;
    case 5:
    case 15: return PointerShape::SizeAll;
    case 6: return PointerShape::SizeNesw;
    case 7: return PointerShape::SizeNs;
    case 8: return PointerShape::SizeNwse;
    case 9: return PointerShape::SizeWe;
    case 11:
    case 13: return PointerShape::Wait;
    case 12: return PointerShape::No;
    case 4:
    case 10:
    case 14: return PointerShape::Arrow; // icon, up arrow and help pointers have no shape here
    default: return PointerShape::Default;
    }
}

} // namespace

void ApplyMousePointer(QWidget* window, std::int16_t pointer, bool hand, const platform::Bitmap& icon)
{
    if (pointer != kPointerCustom) {
        platform::SetWindowPointer(window, ShapeOf(pointer));
        return;
    }
    if (hand) {
        platform::SetWindowPointer(window, PointerShape::Hand);
        return;
    }
    // The platform has no pointer made from a picture yet, so a custom icon
    // is ignored like one that cannot serve as a pointer.
    (void)icon;
}

} // namespace quenlark::ui::button
