#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <string>

namespace quenlark::ui {

// A stopwatch on the high-resolution counter.
class cTimer {
public:
    explicit cTimer(const platform::HighResolutionCounter& counter = platform::SystemCounter());

    void ResetTimer();
    void StopTimer();
    // Milliseconds between the latest two readings; 0 without a counter.
    double msElapsed() const;
    // "Execution took 1,234.500 ms".
    std::string strElapsed() const;
    std::int32_t TicksPerSecond() const;
    bool HasCounter() const { return hasCounter_; }

    // The elapsed time as strElapsed writes it: grouped thousands, three decimals.
    static std::string FormatMilliseconds(double ms);

private:
    const platform::HighResolutionCounter& counter_;
    bool hasCounter_ = false;
    std::int64_t frequency_ = 0;
    std::int64_t start_ = 0;
    std::int64_t stop_ = 0;
};

} // namespace quenlark::ui
