/*
 * Turns stored form colours into drawable RGB values: system colours are looked up by index on
 * every call, and ShiftColor brightens or darkens each channel, rejecting out-of-range shifts with
 * an error that carries its own source and description.
 */
#include "ui/colors.h"

#include "platform/system_colors.h"

#include <algorithm>

namespace quenlark::ui {

namespace {

constexpr const char* kShiftSource = "Mordavel.ShiftColor";
constexpr const char* kShiftDescription =
    "Invalid value of Shift in Mordavel.ShiftFunction. The value must be greater than -256 and less than 256";

} // namespace

platform::ColorRef ResolveColor(OleColor colour)
{
    if ((colour & kSystemColorFlag) == 0)
        return colour;
    return platform::GetSysColor(static_cast<int>(colour - kSystemColorFlag));
}

ShiftColorError::ShiftColorError()
    : std::out_of_range(kShiftDescription), source_(kShiftSource), description_(kShiftDescription)
{
}

platform::ColorRef ShiftColor(OleColor colour, std::int32_t shift)
{
    if (shift >= 256 || shift <= -256)
        throw ShiftColorError();
    // Each channel saturates instead of wrapping: red 200 with shift 100 gives 255, and with shift
    // -250 gives 0.
    auto shifted = [shift](int channel) { return std::clamp(channel + shift, 0, 255); };
    return platform::Rgb(shifted(platform::RedOf(colour)), shifted(platform::GreenOf(colour)),
                         shifted(platform::BlueOf(colour)));
}

} // namespace quenlark::ui
