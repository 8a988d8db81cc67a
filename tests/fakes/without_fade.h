#pragma once

#include "app/settings/app_options.h"

namespace quenlark::testing_support {

// The options with windows shown and hidden at once, so tests need not wait
// for fades.
inline AppOptions WithoutFade()
{
    AppOptions options;
    options.Fade = false;
    return options;
}

} // namespace quenlark::testing_support
