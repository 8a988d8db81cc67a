/*
 * Checks the screen's colour depth and height against the program's minimums: once at startup as a
 * single refusal, and again after a display change as warnings.
 */
#include "app/logic/display_checks.h"

namespace quenlark {

namespace {

constexpr int kMinimumHeight = 768;
constexpr int kPaletteDepth = 8; // 256 colours or fewer: the pictures cannot be shown

const std::string kAppTitle = "Quenlark";

} // namespace

std::optional<std::string> StartupDisplayRefusal(int bitsPerPixel, int heightPixels)
{
    // A depth of exactly 8 bits is refused too; 16 bits or more passes.
    if (bitsPerPixel <= kPaletteDepth)
        return kAppTitle
            + " requires at the minimum a 'high color' display. Go to the control panel, select the 'Display' "
              "applet and on the 'Settings' tab set the colors to either 'High Color' or 'True color'. After "
              "which, restart this application.";
    // This is reached only with enough colours, so at most one refusal comes back. For example, 32
    // bits with 600 rows gives the resolution message.
    if (heightPixels < kMinimumHeight)
        return kAppTitle + " requires a minimum screen resolution of 1024 x 768";
    return std::nullopt;
}

std::vector<std::string> DisplayChangeWarnings(int bitsPerPixel, int heightPixels)
{
    std::vector<std::string> warnings;
    // Unlike the startup check, height is tested before colours here, so when both fail the
    // resolution warning comes first.
    if (heightPixels < kMinimumHeight)
        warnings.push_back(kAppTitle + " isn't happy at this screen resolution");
    if (bitsPerPixel <= kPaletteDepth)
        warnings.push_back(kAppTitle + " isn't happy at with so few colors!");
    return warnings;
}

} // namespace quenlark
