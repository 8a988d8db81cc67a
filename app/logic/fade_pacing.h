#pragma once

#include <cstdint>
#include <vector>

namespace quenlark {

// How long one change of a window's transparency took, measured once per run
// on the first window that fades, and the area of that window in pixels.
struct FadeCalibration {
    bool taken = false;
    std::int64_t area = 0;
    std::int32_t milliseconds = 0;
};

// The calibration from a measured time; the time is rounded, halves to even.
FadeCalibration MakeFadeCalibration(std::int64_t area, double elapsedMilliseconds);

// A window much larger than the calibrated one would fade too slowly: it is
// shown at once.
bool FadeSkipped(const FadeCalibration& calibration, std::int64_t area);

// Transparency levels to advance per change, so that about 250 levels take
// `durationMs` when each change of this window costs T x A / C milliseconds.
// Never below 1: a change measured at 0 ms must still end the fade.
int FadeStep(const FadeCalibration& calibration, std::int64_t area, int durationMs);

// The opacity levels (out of 255) a fade-in sets, in order.
std::vector<int> FadeAlphas(int step);

} // namespace quenlark
