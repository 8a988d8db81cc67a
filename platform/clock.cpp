/*
 * Reads time from std::chrono::steady_clock. TickCountMs cuts its count down to 32 bits of
 * milliseconds, and SystemCounter hands out one shared steady counter.
 */
#include "platform/clock.h"

#include <chrono>

namespace quenlark::platform {

namespace {

class SteadyCounter final : public HighResolutionCounter {
public:
    bool Frequency(std::int64_t& ticksPerSecond) const override
    {
        using Period = std::chrono::steady_clock::period;
        // The period is num/den seconds per tick, so ticks per second is den/num. A nanosecond
        // period of 1/1000000000 gives 1000000000.
        ticksPerSecond = static_cast<std::int64_t>(Period::den / Period::num);
        return true;
    }

    std::int64_t Now() const override
    {
        return static_cast<std::int64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
};

} // namespace

std::uint32_t TickCountMs()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps only the low 32 bits of the millisecond count, which is what makes the value
    // wrap around.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

const HighResolutionCounter& SystemCounter()
{
    static const SteadyCounter counter;
    return counter;
}

} // namespace quenlark::platform
