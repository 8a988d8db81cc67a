#pragma once

#include <cstdint>
#include <functional>

namespace quenlark {

// Waits until `clockMs` has advanced by `durationMs`, letting pending events
// run all the while, so the interface stays alive. The clock may wrap around.
void DelayLoop(std::uint32_t durationMs, const std::function<std::uint32_t()>& clockMs,
               const std::function<void()>& runPendingEvents);

} // namespace quenlark
