#pragma once

#include <cstdint>
#include <functional>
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

// When a level is due: its share of the duration, so that full opacity falls
// on the duration's end.
std::int64_t FadeLevelDueMs(int alpha, int durationMs);

// The level the clock has reached after `elapsedMs` of `durationMs`.
int FadeLevelReached(std::int64_t elapsedMs, int durationMs);

// Runs a fade-in through `levels` on `clockMs` (which may wrap around), its
// duration counted from `startMs`. No level is set before it is due: the fade
// waits with `sleepMs`, running no events, so changes that cost nothing still
// spread over the duration. A level the clock has passed is raised to where
// the clock stands, so costly changes still end within the duration and one
// change. Returns when full opacity is due, which the caller then sets.
void RunFadeIn(const std::vector<int>& levels, int durationMs, std::uint32_t startMs,
               const std::function<std::uint32_t()>& clockMs, const std::function<void(std::uint32_t)>& sleepMs,
               const std::function<void(int)>& setLevel);

} // namespace quenlark
