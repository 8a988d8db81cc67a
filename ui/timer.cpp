/*
 * Measures intervals on a high-resolution counter. The constructor reads the counter's frequency
 * once; ResetTimer and StopTimer each store one reading, and msElapsed turns their difference into
 * milliseconds. FormatMilliseconds writes that figure with comma-grouped thousands and three
 * decimals.
 */
#include "ui/timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quenlark::ui {

cTimer::cTimer(const platform::HighResolutionCounter& counter) : counter_(counter)
{
    hasCounter_ = counter_.Frequency(frequency_);
    // A zero frequency marks the missing counter, which msElapsed checks before dividing.
    if (!hasCounter_)
        frequency_ = 0;
}

void cTimer::ResetTimer() { start_ = counter_.Now(); }

void cTimer::StopTimer() { stop_ = counter_.Now(); }

double cTimer::msElapsed() const
{
    if (frequency_ == 0)
        return 0.0;
    // For example, 2,000,000 ticks at 10,000,000 per second gives 200 ms.
    return static_cast<double>(stop_ - start_) / static_cast<double>(frequency_) * 1000.0;
}

std::string cTimer::strElapsed() const { return "Execution took " + FormatMilliseconds(msElapsed()) + " ms"; }

std::int32_t cTimer::TicksPerSecond() const
{
    return static_cast<std::int32_t>(std::min<std::int64_t>(frequency_, std::numeric_limits<std::int32_t>::max()));
}

std::string cTimer::FormatMilliseconds(double ms)
{
    // Rounding to whole thousandths comes first, so -0.0004 prints as "0.000" and not "-0.000".
    const auto thousandths = static_cast<std::int64_t>(std::llround(std::fabs(ms) * 1000.0));
    const bool negative = ms < 0 && thousandths != 0;
    std::string whole = std::to_string(thousandths / 1000);
    // For 1234567, commas go in at positions 4 and then 1, giving "1,234,567".
    for (auto position = static_cast<std::ptrdiff_t>(whole.size()) - 3; position > 0; position -= 3)
        whole.insert(static_cast<std::size_t>(position), 1, ',');
    std::string fraction = std::to_string(thousandths % 1000);
    // Pads a remainder of 5 to "005".
    fraction.insert(0, 3 - fraction.size(), '0');
    return (negative ? "-" : "") + whole + "." + fraction;
}

} // namespace quenlark::ui
