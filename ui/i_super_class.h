#pragma once

#include "platform/window_types.h"

#include <cstdint>

namespace quenlark::ui {

// What an owner of a cSuperClass implements to receive its window's messages.
class iSuperClass {
public:
    virtual ~iSuperClass() = default;

    // After the window's own processing. `lReturn` holds its result; what the
    // owner leaves there is what the sender receives.
    virtual void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
                       platform::WParam wParam, platform::LParam lParam) = 0;

    // Before the window's own processing. Setting `lHandled` non-zero answers
    // the message with `lReturn` and skips the window's own processing. Most
    // owners act only afterwards, so doing nothing here is the default.
    virtual void Before(std::int32_t& /*lHandled*/, platform::LResult& /*lReturn*/, platform::WindowHandle /*hWnd*/,
                        platform::MessageId /*uMsg*/, platform::WParam /*wParam*/, platform::LParam /*lParam*/)
    {
    }
};

} // namespace quenlark::ui
