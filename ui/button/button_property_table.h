#pragma once

#include <array>
#include <string_view>

namespace quenlark::ui::button {

// The public properties, in the order they are declared.
enum class ButtonProperty {
    Backcolor,
    BackOver,
    ForeColor,
    ForeOver,
    MaskColor,
    ButtonType,
    Caption,
    Enabled,
    Font,
    FontBold,
    FontItalic,
    FontUnderline,
    FontSize,
    FontName,
    ColorScheme,
    ShowFocusRect,
    MousePointer,
    MouseIcon,
    HandPointer,
    hWnd,
    SoftBevel,
    PictureNormal,
    PictureOver,
    PicturePosition,
    UseMaskColor,
    UseGreyscale,
    SpecialEffect,
    CheckBoxBehaviour,
    Value,
    Version,
};

// What the button does after a property is stored.
enum class Reaction {
    None,                    // read-only
    PaletteRedrawLast,       // rebuild the palette, forced redraw in the last state
    PaletteRedrawUp,         // rebuild the palette, forced redraw up
    Resize,                  // the resize procedure (shape, layout, redraw)
    CaptionRedrawUp,         // access key, layout, forced redraw up
    LayoutRedrawUp,          // layout, forced redraw up
    EnabledRedrawUp,         // forced redraw up, then the window's enabled state
    MeasureLayoutRedrawLast, // measure the picture, layout, forced redraw in the last state
    RedrawLastWhenHovered,   // forced redraw in the last state while hovered
    LayoutRedrawLast,        // layout, forced redraw in the last state
    RedrawLastWithPicture,   // forced redraw in the last state when there is a picture
    RedrawLast,              // forced redraw in the last state
    RedrawUpInToggleMode,    // forced redraw up in toggle mode, no Click
    Pointer,                 // the pointer shape only
};

struct PropertyInfo {
    ButtonProperty id;
    std::string_view name;
    std::string_view key;        // empty: not stored
    std::string_view changeName; // what a change is signalled as
    Reaction reaction;
};

inline constexpr int kButtonPropertyCount = 30;

const std::array<PropertyInfo, kButtonPropertyCount>& ButtonPropertyTable();
const PropertyInfo& InfoOf(ButtonProperty id);

} // namespace quenlark::ui::button
