/*
 * Darkens each channel of the button face by 20 to get the answer box's background, so 15 becomes
 * 0 and 200 becomes 180.
 */
#include "app/logic/answer_color.h"

#include <algorithm>

namespace quenlark {

platform::ColorRef AnswerBackColor(platform::ColorRef buttonFace)
{
    using namespace platform;
    constexpr int kDarker = 20;
    const auto darker = [](int channel) { return std::max(channel - kDarker, 0); };
    return Rgb(darker(RedOf(buttonFace)), darker(GreenOf(buttonFace)), darker(BlueOf(buttonFace)));
}

} // namespace quenlark
