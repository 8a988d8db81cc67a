#pragma once

#include <functional>

namespace quenlark::platform {

// Lets the events that are waiting run, once.
void DoEvents();

// The same, holding back keyboard and mouse input until later.
void DoEventsExceptInput();

// Runs events on a nested loop until `done` answers true; handlers may run
// (and re-enter the caller's window) meanwhile.
void WaitUntil(const std::function<bool()>& done);

} // namespace quenlark::platform
