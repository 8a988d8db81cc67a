/*
 * Maps each public button property to its name, its key in saved data, the name a change is
 * signalled under, and the reaction after storing it. kTable is a fixed array, and InfoOf indexes
 * it by the enum's numeric value. So row i must describe the ButtonProperty whose value is i, and
 * kButtonPropertyCount must equal the number of enum values. If a property is added without its
 * row in the same place, every later lookup returns the wrong entry.
 */
#include "ui/button/button_property_table.h"

namespace quenlark::ui::button {

namespace {

using P = ButtonProperty;
using R = Reaction;

// An empty key means the property is not stored under its own key. The font parts are signalled as
// FONT, while hWnd and Version are neither stored nor signalled.
constexpr std::array<PropertyInfo, kButtonPropertyCount> kTable{{
    {P::Backcolor, "Backcolor", "BCOL", "BCOL", R::PaletteRedrawLast},
    {P::BackOver, "BackOver", "BCOLO", "BCOLO", R::PaletteRedrawLast},
    {P::ForeColor, "ForeColor", "FCOL", "FCOL", R::PaletteRedrawLast},
    {P::ForeOver, "ForeOver", "FCOLO", "FCOLO", R::PaletteRedrawLast},
    {P::MaskColor, "MaskColor", "MCOL", "MCOL", R::PaletteRedrawLast},
    {P::ButtonType, "ButtonType", "BTYPE", "BTYPE", R::Resize},
    {P::Caption, "Caption", "TX", "TX", R::CaptionRedrawUp},
    {P::Enabled, "Enabled", "ENAB", "ENAB", R::EnabledRedrawUp},
    {P::Font, "Font", "FONT", "FONT", R::LayoutRedrawUp},
    {P::FontBold, "FontBold", "", "FONT", R::LayoutRedrawUp},
    {P::FontItalic, "FontItalic", "", "FONT", R::LayoutRedrawUp},
    {P::FontUnderline, "FontUnderline", "", "FONT", R::LayoutRedrawUp},
    {P::FontSize, "FontSize", "", "FONT", R::LayoutRedrawUp},
    {P::FontName, "FontName", "", "FONT", R::LayoutRedrawUp},
    {P::ColorScheme, "ColorScheme", "COLTYPE", "COLTYPE", R::PaletteRedrawUp},
    {P::ShowFocusRect, "ShowFocusRect", "FOCUSR", "FOCUSR", R::RedrawLast},
    {P::MousePointer, "MousePointer", "MPTR", "MPTR", R::Pointer},
    {P::MouseIcon, "MouseIcon", "MICON", "MICON", R::Pointer},
    {P::HandPointer, "HandPointer", "HAND", "HAND", R::Pointer},
    {P::hWnd, "hWnd", "", "", R::None},
    {P::SoftBevel, "SoftBevel", "SOFT", "SOFT", R::PaletteRedrawLast},
    {P::PictureNormal, "PictureNormal", "PICN", "PICN", R::MeasureLayoutRedrawLast},
    // A change of PictureOver has always been signalled as PICO.
    {P::PictureOver, "PictureOver", "PICH", "PICO", R::RedrawLastWhenHovered},
    {P::PicturePosition, "PicturePosition", "PICPOS", "PICPOS", R::LayoutRedrawLast},
    {P::UseMaskColor, "UseMaskColor", "UMCOL", "UMCOL", R::RedrawLastWithPicture},
    {P::UseGreyscale, "UseGreyscale", "NGREY", "NGREY", R::RedrawLastWithPicture},
    {P::SpecialEffect, "SpecialEffect", "FX", "FX", R::RedrawLast},
    {P::CheckBoxBehaviour, "CheckBoxBehaviour", "CHECK", "CHECK", R::RedrawLast},
    {P::Value, "Value", "VALUE", "VALUE", R::RedrawUpInToggleMode},
    {P::Version, "Version", "", "", R::None},
}};

} // namespace

// The array is indexed in enum order, so iterating it visits the properties in declaration order.
const std::array<PropertyInfo, kButtonPropertyCount>& ButtonPropertyTable() { return kTable; }

// This is a plain index with no range check, so the id must be one of the enum's values.
const PropertyInfo& InfoOf(ButtonProperty id) { return kTable[static_cast<std::size_t>(id)]; }

} // namespace quenlark::ui::button
