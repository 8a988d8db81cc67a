#pragma once

#include <cstdint>

namespace quenlark::platform {

// Milliseconds on a steady clock; wraps around after about 49 days, so callers
// compare differences, never absolute values.
std::uint32_t TickCountMs();

// A high-resolution counter: ticks and their frequency. Code that measures
// takes one of these, so tests can hand in readings of their own.
class HighResolutionCounter {
public:
    virtual ~HighResolutionCounter() = default;
    // False when there is no such counter; `ticksPerSecond` is then 0.
    virtual bool Frequency(std::int64_t& ticksPerSecond) const = 0;
    virtual std::int64_t Now() const = 0;
};

// The system's steady clock in nanoseconds.
const HighResolutionCounter& SystemCounter();

} // namespace quenlark::platform
