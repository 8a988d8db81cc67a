#pragma once

#include "ui/button/button_colors.h"
#include "ui/button/button_font.h"

#include <cstdint>
#include <string>

namespace quenlark::ui::button {

// A picture as the button's data names it: a bitmap resource. A picture set
// at run time from pixels is present without a name.
struct PictureRef {
    std::string name;
    bool present = false;

    static PictureRef Named(std::string name) { return PictureRef{std::move(name), true}; }
    friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

constexpr ColorRef kSystemButtonFace = 0x8000000Fu;
constexpr ColorRef kSystemButtonText = 0x80000012u;
constexpr ColorRef kDefaultMaskColor = platform::Rgb(192, 192, 192);
constexpr int kPointerDefault = 0;
constexpr int kPointerArrow = 1;
constexpr int kPointerCustom = 99;
inline constexpr const char* kButtonVersion = "2.0.6";

// Every stored property with the value it takes when the data does not name
// it. The font's default is the container's, so it is given from outside.
struct ButtonProperties {
    ColorRef backcolor = kSystemButtonFace;
    ColorRef backOver = kSystemButtonFace;
    ColorRef foreColor = kSystemButtonText;
    ColorRef foreOver = kSystemButtonText;
    ColorRef maskColor = kDefaultMaskColor;
    std::int32_t buttonType = 2;
    std::string caption;
    bool enabled = true;
    ButtonFont font;
    std::int32_t colorScheme = 1;
    bool showFocusRect = true;
    std::int16_t mousePointer = kPointerDefault;
    PictureRef mouseIcon;
    bool handPointer = false;
    bool softBevel = false;
    PictureRef pictureNormal;
    PictureRef pictureOver;
    std::int32_t picturePosition = 0;
    bool useMaskColor = true;
    bool useGreyscale = false;
    std::int32_t specialEffect = 0;
    bool checkBoxBehaviour = false;
    bool value = false;

    friend bool operator==(const ButtonProperties&, const ButtonProperties&) = default;
};

} // namespace quenlark::ui::button
