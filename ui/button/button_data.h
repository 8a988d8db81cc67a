#pragma once

#include "ui/button/button_properties.h"
#include "ui/button/property_text.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace quenlark::ui::button {

// The pointer HandPointer gives: the custom hand, or the arrow.
constexpr std::int16_t PointerForHand(bool handPointer) { return handPointer ? kPointerCustom : kPointerArrow; }

namespace detail {

template <typename Int, typename Bag> Int ReadRanged(const Bag& bag, std::string_view key, Int fallback)
{
    const std::int64_t value = bag.ReadInteger(key, fallback);
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        return fallback;
    return static_cast<Int>(value);
}

// Colours are 32-bit: stored data may hold them signed or unsigned.
template <typename Bag> ColorRef ReadColor(const Bag& bag, std::string_view key, ColorRef fallback)
{
    const std::int64_t value = bag.ReadInteger(key, fallback);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::uint32_t>::max())
        return fallback;
    return static_cast<ColorRef>(static_cast<std::uint32_t>(value));
}

template <typename Bag> PictureRef ReadPicture(const Bag& bag, std::string_view key)
{
    std::string name = bag.ReadText(key, "");
    return name.empty() ? PictureRef{} : PictureRef::Named(std::move(name));
}

} // namespace detail

// Reads every stored property from a bag of saved data: a key that is absent
// or cannot be read gives the default; BackOver and ForeOver default to the
// Backcolor and ForeColor read, the font to the container's. The pointer is
// settled last: HandPointer decides it, so a stored MousePointer survives only
// where it agrees.
template <typename Bag> ButtonProperties ReadButtonProperties(const Bag& bag, const ButtonFont& containerFont)
{
    using detail::ReadColor;
    using detail::ReadPicture;
    using detail::ReadRanged;
    const ButtonProperties d;
    ButtonProperties p;
    p.backcolor = ReadColor(bag, "BCOL", d.backcolor);
    p.backOver = ReadColor(bag, "BCOLO", p.backcolor);
    p.foreColor = ReadColor(bag, "FCOL", d.foreColor);
    p.foreOver = ReadColor(bag, "FCOLO", p.foreColor);
    p.maskColor = ReadColor(bag, "MCOL", d.maskColor);
    p.buttonType = ReadRanged(bag, "BTYPE", d.buttonType);
    p.caption = bag.ReadText("TX", "");
    p.enabled = bag.ReadBoolean("ENAB", d.enabled);
    p.font = ParseFont(bag.ReadText("FONT", "")).value_or(containerFont);
    p.colorScheme = ReadRanged(bag, "COLTYPE", d.colorScheme);
    p.showFocusRect = bag.ReadBoolean("FOCUSR", d.showFocusRect);
    p.mousePointer = ReadRanged(bag, "MPTR", d.mousePointer);
    p.mouseIcon = ReadPicture(bag, "MICON");
    p.handPointer = bag.ReadBoolean("HAND", d.handPointer);
    p.softBevel = bag.ReadBoolean("SOFT", d.softBevel);
    p.pictureNormal = ReadPicture(bag, "PICN");
    p.pictureOver = ReadPicture(bag, "PICH");
    p.picturePosition = ReadRanged(bag, "PICPOS", d.picturePosition);
    p.useMaskColor = bag.ReadBoolean("UMCOL", d.useMaskColor);
    p.useGreyscale = bag.ReadBoolean("NGREY", d.useGreyscale);
    p.specialEffect = ReadRanged(bag, "FX", d.specialEffect);
    p.checkBoxBehaviour = bag.ReadBoolean("CHECK", d.checkBoxBehaviour);
    p.value = bag.ReadBoolean("VALUE", d.value);
    p.mousePointer = PointerForHand(p.handPointer);
    return p;
}

// Writes every property into the bag, which keeps only those that differ
// from their defaults. A picture given as pixels has no name and is left out.
template <typename Bag> void WriteButtonProperties(const ButtonProperties& p, const ButtonFont& containerFont, Bag& bag)
{
    const ButtonProperties d;
    bag.WriteInteger("BCOL", p.backcolor, d.backcolor);
    bag.WriteInteger("BCOLO", p.backOver, p.backcolor);
    bag.WriteInteger("FCOL", p.foreColor, d.foreColor);
    bag.WriteInteger("FCOLO", p.foreOver, p.foreColor);
    bag.WriteInteger("MCOL", p.maskColor, d.maskColor);
    bag.WriteInteger("BTYPE", p.buttonType, d.buttonType);
    bag.WriteText("TX", p.caption, d.caption);
    bag.WriteBoolean("ENAB", p.enabled, d.enabled);
    bag.WriteText("FONT", FontText(p.font), FontText(containerFont));
    bag.WriteInteger("COLTYPE", p.colorScheme, d.colorScheme);
    bag.WriteBoolean("FOCUSR", p.showFocusRect, d.showFocusRect);
    bag.WriteInteger("MPTR", p.mousePointer, d.mousePointer);
    bag.WriteText("MICON", p.mouseIcon.name, "");
    bag.WriteBoolean("HAND", p.handPointer, d.handPointer);
    bag.WriteBoolean("SOFT", p.softBevel, d.softBevel);
    bag.WriteText("PICN", p.pictureNormal.name, "");
    bag.WriteText("PICH", p.pictureOver.name, "");
    bag.WriteInteger("PICPOS", p.picturePosition, d.picturePosition);
    bag.WriteBoolean("UMCOL", p.useMaskColor, d.useMaskColor);
    bag.WriteBoolean("NGREY", p.useGreyscale, d.useGreyscale);
    bag.WriteInteger("FX", p.specialEffect, d.specialEffect);
    bag.WriteBoolean("CHECK", p.checkBoxBehaviour, d.checkBoxBehaviour);
    bag.WriteBoolean("VALUE", p.value, d.value);
}

} // namespace quenlark::ui::button
