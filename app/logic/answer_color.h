#pragma once

#include "platform/color_ref.h"

namespace quenlark {

// The answer box is a shade darker than the button face, so the text stands
// on its own ground. Channels below 20 stop at 0.
platform::ColorRef AnswerBackColor(platform::ColorRef buttonFace);

} // namespace quenlark
