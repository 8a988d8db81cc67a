#pragma once

#include <cstdint>
#include <string>

namespace quenlark::ui::button {

// A font as the button keeps it: size in points to four decimals.
struct ButtonFont {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::int32_t weight = 400;
    std::int32_t charset = 0;

    void SetBold(bool on);
    void SetSize(double points);
    // The size as FontSize reads it: the nearest whole point, halves to even.
    std::int16_t WholePoints() const;
    friend bool operator==(const ButtonFont&, const ButtonFont&) = default;
};

} // namespace quenlark::ui::button
