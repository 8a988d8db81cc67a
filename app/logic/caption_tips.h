#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlark {

// The caption the main window shows once a tip has gone.
inline constexpr std::string_view kPlainCaption = "Quenlark";

// The main window's caption serves as the tip line. These give the caption to
// set, or nothing when the caption stays as it is.
std::optional<std::string> CaptionOnEnter(bool toolTips, std::string_view tag);

// A control that is left gives the caption back (`restored`) only when the
// caption still shows its tag: another control's tip, or a caption set
// meanwhile, stays.
std::optional<std::string> CaptionOnLeave(bool toolTips, std::string_view caption, std::string_view tag,
                                          std::string_view restored = kPlainCaption);

} // namespace quenlark
