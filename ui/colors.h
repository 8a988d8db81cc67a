#pragma once

#include "platform/color_ref.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quenlark::ui {

// A colour as the forms store it: an RGB value 0x00BBGGRR, or a system colour
// named by 0x80000000 plus its index, resolved when drawn.
using OleColor = std::uint32_t;

constexpr OleColor kSystemColorFlag = 0x80000000u;
constexpr OleColor SystemColor(int index) { return kSystemColorFlag + static_cast<OleColor>(index); }

// A system colour's current RGB value; any other colour unchanged.
platform::ColorRef ResolveColor(OleColor colour);

// Raised by ShiftColor for a shift outside -255..255.
class ShiftColorError : public std::out_of_range {
public:
    static constexpr std::uint32_t kNumber = 0x80040000u;

    ShiftColorError();
    std::uint32_t Number() const { return kNumber; }
    const std::string& Source() const { return source_; }
    const std::string& Description() const { return description_; }

private:
    std::string source_;
    std::string description_;
};

// Adds `shift` to each of red, green and blue, clamped to 0..255. The high
// byte is ignored: system colours are not resolved here.
platform::ColorRef ShiftColor(OleColor colour, std::int32_t shift);

} // namespace quenlark::ui
