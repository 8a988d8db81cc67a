/*
 * Measures one line of text by selecting the font into a new memory device context and asking
 * DrawText for the text's bounding rectangle instead of drawing it.
 */
#include "store/windows/text_width.h"

#include "platform/device_context.h"

namespace quenlark {

int TextWidthPixels(std::string_view text, const ui::cLogFont& font)
{
    const auto dc = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
    font.SelectFont(*dc);
    platform::Rect bounds{};
    dc->DrawText(text, bounds, platform::DT_CALCRECT | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
    return bounds.Width();
}

} // namespace quenlark
