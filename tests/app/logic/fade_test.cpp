/*
 * Tests the fade pacing. FadeStep turns a calibration (a window area and the milliseconds one
 * opacity change took on it) into how many alpha levels each change advances. FadeAlphas lists the
 * levels from 5 up to 255 in that step. RunFadeIn plays those levels against an injected clock,
 * sleep and setter. PacedFade drives RunFadeIn on a fake clock, so the tests can check three
 * things: no level is set before FadeLevelDueMs says it is due, the fade ends with its duration,
 * and both hold across a 32-bit clock wrap. DelayLoop is tested in the same way with a counting
 * pump.
 */
#include "app/logic/delay_loop.h"
#include "app/logic/fade_pacing.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quenlark {
namespace {

// The comments beside each case give the unrounded step, 250 x calibratedMs x (area /
// calibratedArea) / durationMs.
struct StepCase {
    const char* name;
    std::int64_t calibratedArea;
    std::int32_t calibratedMs;
    std::int64_t area;
    int durationMs;
    int step;
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("calibratedArea", c.calibratedArea)("calibratedMs", c.calibratedMs)("area", c.area)(
        "durationMs", c.durationMs)("step", c.step);
}

class FadeStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FadeStepTest, AdvancesSoThatAbout250LevelsTakeTheDuration)
{
    const StepCase& c = GetParam();
    const FadeCalibration calibration{true, c.calibratedArea, c.calibratedMs};
    EXPECT_EQ(FadeStep(calibration, c.area, c.durationMs), c.step);
}

// Halves round to even, so 12.5 gives 12 and 13.5 gives 14. A result below 1 is raised to 1.
// VerySlowChanges works out at 250 x 500 x 3 / 400 = 937.5 and is held at 256, which leaves
// FadeAlphas only the single level 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, FadeStepTest,
    ::testing::Values(StepCase{"SameWindowOneMsPerChange", 40000, 4, 40000, 1000, 1},   // 250*4/1000
                      StepCase{"LargerWindowSlowerChanges", 40000, 10, 80000, 400, 12}, // 12.5 -> 12
                      StepCase{"HalfUpToEven", 40000, 27, 40000, 500, 14},              // 13.5 -> 14
                      StepCase{"SmallWindowRoundsDown", 40000, 1, 10000, 1000, 1},      // 0.0625 -> 0 -> 1
                      StepCase{"ZeroMsCalibration", 40000, 0, 40000, 1000, 1},
                      StepCase{"VerySlowChanges", 100, 500, 300, 400, 256}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FadeSkipped, OnlyWindowsMoreThanThreeTimesTheCalibratedArea)
{
    const FadeCalibration calibration{true, 1000, 3};
    // 3000 is exactly three times the calibrated 1000 and still fades; only a strictly larger area
    // is skipped.
    EXPECT_FALSE(FadeSkipped(calibration, 3000));
    EXPECT_TRUE(FadeSkipped(calibration, 3001));
    EXPECT_FALSE(FadeSkipped(FadeCalibration{}, 1'000'000)); // nothing measured yet
}

TEST(MakeFadeCalibration, RoundsTheMeasuredTimeHalvesToEven)
{
    // 2.5 goes down to 2 and 3.5 up to 4, halves going to the even neighbour. A time under half a
    // millisecond gives 0, yet the calibration still counts as taken.
    EXPECT_EQ(MakeFadeCalibration(10, 2.5).milliseconds, 2);
    EXPECT_EQ(MakeFadeCalibration(10, 3.5).milliseconds, 4);
    EXPECT_EQ(MakeFadeCalibration(10, 0.4).milliseconds, 0);
    EXPECT_TRUE(MakeFadeCalibration(10, 0.4).taken);
}

TEST(FadeAlphas, StartAtFiveAndStayBelow256)
{
    // Step 1 gives 5, 6, ..., 255, that is 251 levels. Step 100 stops at 205 because 305 would
    // pass 255. Step 0 also gives 251 levels rather than looping.
    const auto one = FadeAlphas(1);
    ASSERT_EQ(one.size(), 251u);
    EXPECT_EQ(one.front(), 5);
    EXPECT_EQ(one.back(), 255);
    EXPECT_EQ(FadeAlphas(100), (std::vector<int>{5, 105, 205}));
    EXPECT_EQ(FadeAlphas(0).size(), 251u);
    EXPECT_EQ(FadeAlphas(256), (std::vector<int>{5}));
}

// A fade-in on a fake clock, where each change costs `changeMs` and a sleep
// lasts `oversleepMs` longer than asked, as on a busy machine.
struct PacedFade {
    struct Change {
        std::uint32_t atMs;
        int alpha;
    };
    std::vector<Change> changes;
    std::uint32_t endMs = 0;

    // `lateMs`: how long after its start the fade gets going (the display took
    // that long to show the window).
    PacedFade(int step, int durationMs, std::uint32_t changeMs, std::uint32_t oversleepMs, std::uint32_t start = 0,
              std::uint32_t lateMs = 0)
    {
        // The fake clock starts lateMs past start while RunFadeIn is told the true start, so it
        // has to catch up on levels already due.
        std::uint32_t now = start + lateMs;
        RunFadeIn(
            FadeAlphas(step), durationMs, start, [&now] { return now; },
            [&now, oversleepMs](std::uint32_t ms) { now += ms + oversleepMs; },
            [&](int alpha) {
                // Times are kept relative to start through unsigned subtraction, which stays right
                // after now wraps past 2^32.
                changes.push_back({now - start, alpha});
                // Each change costs changeMs on the fake clock, so costly changes push later
                // levels past their due time and force skips.
                now += changeMs;
            });
        endMs = now - start;
    }
};

struct PaceCase {
    const char* name;
    int step;
    int durationMs;
    std::uint32_t changeMs;
    std::uint32_t oversleepMs;
    // The bounds allow for RunFadeIn skipping levels the clock has already passed, which costly
    // changes or long sleeps cause.
    std::size_t minChanges;
    std::size_t maxChanges;
};

void PrintTo(const PaceCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("step", c.step)("durationMs", c.durationMs)("changeMs", c.changeMs)(
        "oversleepMs", c.oversleepMs)("minChanges", c.minChanges)("maxChanges", c.maxChanges);
}

class FadePaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FadePaceTest, NoLevelComesEarlyAndTheFadeEndsWithItsDuration)
{
    const PaceCase& c = GetParam();
    for (const std::uint32_t start : {0u, 0xFFFFFF00u}) { // the second wraps around during the fade
        const PacedFade fade(c.step, c.durationMs, c.changeMs, c.oversleepMs, start);
        EXPECT_GE(fade.changes.size(), c.minChanges);
        EXPECT_LE(fade.changes.size(), c.maxChanges);
        int previous = 0;
        for (const auto& change : fade.changes) {
            EXPECT_GT(change.alpha, previous);
            EXPECT_LT(change.alpha, 255);
            // A level set before its FadeLevelDueMs time would make the fade run ahead of the
            // clock; previous starting at 0 lets the first level pass the rising check.
            EXPECT_GE(change.atMs, FadeLevelDueMs(change.alpha, c.durationMs)) << change.alpha;
            previous = change.alpha;
        }
        // Full opacity is due at the end; at worst one change or one sleep late.
        EXPECT_GE(fade.endMs, static_cast<std::uint32_t>(c.durationMs));
        EXPECT_LE(fade.endMs, c.durationMs + std::max(c.changeMs, c.oversleepMs));
        ASSERT_FALSE(fade.changes.empty());
        // The first change must come within a tenth of the duration, so the fade visibly begins at
        // once.
        EXPECT_LE(fade.changes.front().atMs, static_cast<std::uint32_t>(c.durationMs) / 10);
    }
}

// With free changes and exact sleeps, each level below 255 is set on its turn: 250 of step 1's 251
// levels, and all three levels of step 100.
INSTANTIATE_TEST_SUITE_P(Cases, FadePaceTest,
                         ::testing::Values(
                             // A calibration of 0 ms gives a step of 1: every level, each on its turn.
                             PaceCase{"FreeChangesSpreadOverTheDuration", 1, 1000, 0, 0, 250, 250},
                             PaceCase{"BigStepsWaitBetweenTheLevels", 100, 1000, 0, 0, 3, 3},
                             // 30 ms a change: about 400 / 30 changes, the clock skipping levels.
                             PaceCase{"CostlyChangesSkipLevels", 1, 400, 30, 0, 12, 15},
                             PaceCase{"LongSleepsSkipLevels", 1, 400, 1, 25, 12, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FadePace, TheLevelsOfAFreeFadeComeEvenlyOnTheClock)
{
    const PacedFade fade(1, 1000, 0, 0);
    ASSERT_EQ(fade.changes.size(), 250u);
    EXPECT_EQ(fade.changes.front().alpha, 5);
    EXPECT_EQ(fade.changes.front().atMs, 20u); // 5/255 of the duration, rounded up
    EXPECT_EQ(fade.changes[125].alpha, 130);
    // Level 130 is due at 1000 x 130 / 255 = 509.8 ms, which rounds up to 510.
    EXPECT_EQ(fade.changes[125].atMs, 510u);
    EXPECT_EQ(fade.changes.back().alpha, 254);
    EXPECT_EQ(fade.endMs, 1000u);
}

TEST(FadePace, AFadeThatGetsGoingLateStillEndsWithItsDuration)
{
    const PacedFade fade(1, 1000, 0, 0, 0xFFFFFF00u, 300);
    ASSERT_FALSE(fade.changes.empty());
    // Levels due before the clock's 300 ms are skipped, not played late.
    EXPECT_EQ(fade.changes.front().atMs, 300u);
    EXPECT_EQ(fade.changes.front().alpha, 76); // where the clock stands: 255 x 300 / 1000
    EXPECT_EQ(fade.endMs, 1000u);

    // Starting 1200 ms late, past the whole 1000 ms duration, sets no level, and endMs is just the
    // lateness.
    const PacedFade never(1, 1000, 0, 0, 0, 1200);
    EXPECT_TRUE(never.changes.empty());
    EXPECT_EQ(never.endMs, 1200u);
}

TEST(DelayLoop, RunsEventsUntilTheClockHasAdvancedByTheDuration)
{
    for (const std::uint32_t start : {1000u, 0xFFFFFF00u}) { // the second wraps around during the wait
        std::uint32_t now = start;
        int pumps = 0;
        // The pump runs until now minus start passes 250; because the subtraction is unsigned, the
        // count is the same across the wrap.
        DelayLoop(
            250, [&] { return now; },
            [&] {
                now += 7;
                ++pumps;
            });
        EXPECT_EQ(pumps, 36) << start; // 36 x 7 = 252 is the first reading past 250
    }
}

TEST(DelayLoop, ZeroDurationRunsNothing)
{
    int pumps = 0;
    // With a zero duration the pump is never called, even though the clock never moves.
    DelayLoop(
        0, [] { return 5u; }, [&] { ++pumps; });
    EXPECT_EQ(pumps, 0);
}

} // namespace
} // namespace quenlark
