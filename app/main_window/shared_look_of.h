#pragma once

#include "app/effects/shared_window_look.h"
#include "app/startup/run_context.h"

namespace quenlark {

// The look a secondary window is handed, over what the run shares.
inline SharedWindowLook SharedLookOf(const RunContext& context)
{
    return SharedWindowLook(context.effects, context.background, context.workArea);
}

} // namespace quenlark
