/*
 * Picks the main window's caption when the pointer enters or leaves a control that has a tip.
 */
#include "app/logic/caption_tips.h"

namespace quenlark {

std::optional<std::string> CaptionOnEnter(bool toolTips, std::string_view tag)
{
    // With tips off, neither event ever touches the caption.
    if (!toolTips)
        return std::nullopt;
    return std::string(tag);
}

std::optional<std::string> CaptionOnLeave(bool toolTips, std::string_view caption, std::string_view tag,
                                          std::string_view restored)
{
    if (!toolTips || caption != tag)
        return std::nullopt;
    return std::string(restored);
}

} // namespace quenlark
