/*
 * Paces a window's fade-in. A calibration measures once what one transparency change costs, a step
 * size grows with the window's area, and a list of levels starts at 5. A loop then sleeps until
 * each level's share of the duration has come. A late level is raised to where the clock stands,
 * and the loop stops short of full opacity, which the caller sets.
 */
#include "app/logic/fade_pacing.h"

#include "app/logic/round_half_even.h"

#include <algorithm>
#include <cmath>

namespace quenlark {

namespace {

constexpr std::int64_t kLevels = 250;
constexpr int kFirstAlpha = 5;
constexpr int kAlphaEnd = 256;
constexpr int kOpaque = 255;

} // namespace

FadeCalibration MakeFadeCalibration(std::int64_t area, double elapsedMilliseconds)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return FadeCalibration{true, area, static_cast<std::int32_t>(std::nearbyint(elapsedMilliseconds))};
}

bool FadeSkipped(const FadeCalibration& calibration, std::int64_t area)
{
    // With no calibration (area 0) nothing is ever skipped. After calibrating at 100000 pixels, a
    // window of 300001 pixels is skipped.
    return calibration.area > 0 && area > 3 * calibration.area;
}

int FadeStep(const FadeCalibration& calibration, std::int64_t area, int durationMs)
{
    const std::int64_t denominator = static_cast<std::int64_t>(durationMs) * calibration.area;
    if (denominator <= 0)
        return 1;
    // For example, 4 ms measured on 100000 pixels, with a 200000-pixel window and 500 ms, gives
    // 250*4*200000 / (500*100000) = 4 levels per change.
    const std::int64_t step = DivideRoundHalfEven(kLevels * calibration.milliseconds * area, denominator);
    // The cap of 256 lets a single step carry 5 past 255.
    return step > 0 ? static_cast<int>(std::min<std::int64_t>(step, kAlphaEnd)) : 1;
}

std::vector<int> FadeAlphas(int step)
{
    if (step < 1)
        step = 1;
    std::vector<int> alphas;
    // With a step of 50 the levels are 5, 55, 105, 155, 205 and 255.
    for (int alpha = kFirstAlpha; alpha < kAlphaEnd; alpha += step)
        alphas.push_back(alpha);
    return alphas;
}

std::int64_t FadeLevelDueMs(int alpha, int durationMs)
{
    if (durationMs <= 0 || alpha <= 0)
        return 0;
    // Rounded up: a level is never shown ahead of its share.
    return (static_cast<std::int64_t>(alpha) * durationMs + kOpaque - 1) / kOpaque;
}

int FadeLevelReached(std::int64_t elapsedMs, int durationMs)
{
    if (durationMs <= 0 || elapsedMs >= durationMs)
        return kOpaque;
    return static_cast<int>(kOpaque * std::max<std::int64_t>(elapsedMs, 0) / durationMs);
}

void RunFadeIn(const std::vector<int>& levels, int durationMs, std::uint32_t startMs,
               const std::function<std::uint32_t()>& clockMs, const std::function<void(std::uint32_t)>& sleepMs,
               const std::function<void(int)>& setLevel)
{
    // Unsigned difference: correct across the clock's wrap-around.
    const auto elapsed = [&] { return static_cast<std::uint32_t>(clockMs() - startMs); };
    const auto waitUntil = [&](std::int64_t dueMs) {
        const std::uint32_t now = elapsed();
        if (now < dueMs)
            sleepMs(static_cast<std::uint32_t>(dueMs - now));
    };
    int shown = -1;
    for (const int level : levels) {
        waitUntil(FadeLevelDueMs(level, durationMs));
        // A level the clock has already passed jumps up to where the clock stands; 200 ms of 500
        // gives 255*200/500 = 102.
        const int alpha = std::max(level, FadeLevelReached(elapsed(), durationMs));
        // The loop never sets full opacity itself; that is left to the caller after the final
        // wait.
        if (alpha >= kOpaque)
            break;
        if (alpha <= shown) // the clock skipped past this level already
            continue;
        setLevel(alpha);
        shown = alpha;
    }
    waitUntil(FadeLevelDueMs(kOpaque, durationMs));
}

} // namespace quenlark
