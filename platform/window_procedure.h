#pragma once

#include "platform/window_types.h"

#include <memory>

namespace quenlark::platform {

namespace detail {
class ProcedureChain;
}

// Handles the messages of a window.
class WindowProcedure {
public:
    virtual ~WindowProcedure() = default;
    virtual LResult WindowProc(WindowHandle window, MessageId message, WParam wParam, LParam lParam) = 0;
};

// One procedure installed over a window's message handling. The procedure
// installed last sees a message first and hands it on with CallPrevious; at
// the bottom of the chain is the window's own processing. Removing an
// installation, wherever it sits in the chain, leaves the others working.
class WindowSubclass {
public:
    WindowSubclass() = default;
    ~WindowSubclass();
    WindowSubclass(const WindowSubclass&) = delete;
    WindowSubclass& operator=(const WindowSubclass&) = delete;

    // Puts `procedure` on top of the window's chain. False when this object is
    // already installed or there is no window.
    bool Install(WindowHandle window, WindowProcedure& procedure);
    void Remove();
    bool IsInstalled() const { return installed_; }

    // Hands a message to the procedure below this one. After Remove, to the
    // one that was below it then, or the window's own processing when that
    // one has gone as well.
    LResult CallPrevious(WindowHandle window, MessageId message, WParam wParam, LParam lParam) const;

private:
    std::weak_ptr<detail::ProcedureChain> chain_;
    WindowProcedure* procedure_ = nullptr;
    WindowProcedure* belowAtRemoval_ = nullptr;
    bool installed_ = false;
};

// Delivers a message to the window's chain now and returns its result.
LResult SendMessage(WindowHandle window, MessageId message, WParam wParam = 0, LParam lParam = 0);

// Delivers a message later, from the event loop. WM_PAINT and WM_PAINTREQUEST
// schedule a repaint and arrive inside it, where the window can be drawn on.
void PostMessage(WindowHandle window, MessageId message, WParam wParam = 0, LParam lParam = 0);

// A window's own processing of a message that did not come from the toolkit:
// hit tests answer HTCLIENT inside the window and HTNOWHERE outside; every
// other message answers 0.
LResult DefWindowProc(WindowHandle window, MessageId message, WParam wParam, LParam lParam);

// Sends WM_DISPLAYCHANGE to every hooked top-level window. The platform calls
// it when a screen changes; it can be called to pass the news on as well.
void BroadcastDisplayChange();

// Asks for one WM_MOUSELEAVE when the pointer next leaves the window; it is
// posted at once when the pointer is not over the window now.
void TrackMouseLeave(WindowHandle window);
constexpr bool MouseLeaveTrackingAvailable() { return true; }

} // namespace quenlark::platform
