#include "app/logic/delay_loop.h"

namespace quenlark {

void DelayLoop(std::uint32_t durationMs, const std::function<std::uint32_t()>& clockMs,
               const std::function<void()>& runPendingEvents)
{
    const std::uint32_t start = clockMs();
    // Unsigned difference: correct across the clock's wrap-around.
    while (static_cast<std::uint32_t>(clockMs() - start) < durationMs)
        runPendingEvents();
}

} // namespace quenlark
