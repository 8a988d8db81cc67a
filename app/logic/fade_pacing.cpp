#include "app/logic/fade_pacing.h"

#include "app/logic/round_half_even.h"

#include <cmath>

namespace quenlark {

namespace {

constexpr std::int64_t kLevels = 250;
constexpr int kFirstAlpha = 5;
constexpr int kAlphaEnd = 256;

} // namespace

FadeCalibration MakeFadeCalibration(std::int64_t area, double elapsedMilliseconds)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return FadeCalibration{true, area, static_cast<std::int32_t>(std::nearbyint(elapsedMilliseconds))};
}

bool FadeSkipped(const FadeCalibration& calibration, std::int64_t area)
{
    return calibration.area > 0 && area > 3 * calibration.area;
}

int FadeStep(const FadeCalibration& calibration, std::int64_t area, int durationMs)
{
    const std::int64_t denominator = static_cast<std::int64_t>(durationMs) * calibration.area;
    if (denominator <= 0)
        return 1;
    const std::int64_t step = DivideRoundHalfEven(kLevels * calibration.milliseconds * area, denominator);
    return step > 0 ? static_cast<int>(std::min<std::int64_t>(step, kAlphaEnd)) : 1;
}

std::vector<int> FadeAlphas(int step)
{
    if (step < 1)
        step = 1;
    std::vector<int> alphas;
    for (int alpha = kFirstAlpha; alpha < kAlphaEnd; alpha += step)
        alphas.push_back(alpha);
    return alphas;
}

} // namespace quenlark
