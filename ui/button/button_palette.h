#pragma once

#include "ui/button/button_colors.h"

#include <functional>

namespace quenlark::ui::button {

// Every colour a button is painted with, already resolved to RGB.
struct ButtonPalette {
    ColorRef face = 0;
    ColorRef text = 0;
    ColorRef textOver = 0;
    ColorRef shadow = 0;
    ColorRef light = 0;
    ColorRef highlight = 0;
    ColorRef darkShadow = 0;
    ColorRef accent = 0;
    ColorRef accentFace = 0;
    ColorRef raised = 0;
    ColorRef mask = 0;
    friend bool operator==(const ButtonPalette&, const ButtonPalette&) = default;
};

constexpr int kSchemeSystem = 1;
constexpr int kSchemeCustom = 2;
constexpr int kSchemeGrey = 3;
constexpr int kSchemeContainer = 4;

// What a palette is made from. The custom colours and the mask are resolved
// already; system colours are asked for by index when the scheme needs them.
struct PaletteSources {
    int scheme = kSchemeSystem;
    int buttonType = 2;
    bool softBevel = false;
    ColorRef back = 0;
    ColorRef fore = 0;
    ColorRef foreOver = 0;
    ColorRef mask = 0;
    ColorRef containerBack = 0;
    ColorRef containerText = 0;
    std::function<ColorRef(int index)> systemColor;
};

ButtonPalette BuildPalette(const PaletteSources& sources);

} // namespace quenlark::ui::button
