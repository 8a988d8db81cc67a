/*
 * Tests the pure fade arithmetic and the delay loop without any windows. FadeStep turns a
 * calibration, a window area and a duration into the alpha increment per change. FadeSkipped
 * decides when a window is too large to fade, and MakeFadeCalibration rounds a measured time.
 * FadeAlphas lists the opacities a fade passes through, and DelayLoop pumps events until an
 * injected clock has advanced far enough.
 */
#include "app/logic/delay_loop.h"
#include "app/logic/fade_pacing.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

struct StepCase {
    const char* name;
    std::int64_t calibratedArea;
    std::int32_t calibratedMs;
    std::int64_t area;
    int durationMs;
    int step;
};

class FadeStepTest : public ::testing::TestWithParam<StepCase> {};

// Every case fits 250 times the calibrated milliseconds, scaled by area over calibrated area,
// divided by the duration, then rounded half to even and kept between 1 and 256.
TEST_P(FadeStepTest, AdvancesSoThatAbout250LevelsTakeTheDuration)
{
    const StepCase& c = GetParam();
    const FadeCalibration calibration{true, c.calibratedArea, c.calibratedMs};
    EXPECT_EQ(FadeStep(calibration, c.area, c.durationMs), c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FadeStepTest,
    ::testing::Values(StepCase{"SameWindowOneMsPerChange", 40000, 4, 40000, 1000, 1},     // 250*4/1000
                      StepCase{"LargerWindowSlowerChanges", 40000, 10, 80000, 400, 12}, // 12.5 -> 12
                      StepCase{"HalfUpToEven", 40000, 27, 40000, 500, 14},              // 13.5 -> 14
                      StepCase{"SmallWindowRoundsDown", 40000, 1, 10000, 1000, 1},      // 0.0625 -> 0 -> 1
                      StepCase{"ZeroMsCalibration", 40000, 0, 40000, 1000, 1},
                      StepCase{"VerySlowChanges", 100, 500, 300, 400, 256}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FadeSkipped, OnlyWindowsMoreThanThreeTimesTheCalibratedArea)
{
    const FadeCalibration calibration{true, 1000, 3};
    EXPECT_FALSE(FadeSkipped(calibration, 3000));
    EXPECT_TRUE(FadeSkipped(calibration, 3001));
    // A calibration that was never taken skips nothing, however large the window.
    EXPECT_FALSE(FadeSkipped(FadeCalibration{}, 1'000'000)); // nothing measured yet
}

TEST(MakeFadeCalibration, RoundsTheMeasuredTimeHalvesToEven)
{
    EXPECT_EQ(MakeFadeCalibration(10, 2.5).milliseconds, 2);
    EXPECT_EQ(MakeFadeCalibration(10, 3.5).milliseconds, 4);
    // A reading that rounds to zero still counts as taken.
    EXPECT_EQ(MakeFadeCalibration(10, 0.4).milliseconds, 0);
    EXPECT_TRUE(MakeFadeCalibration(10, 0.4).taken);
}

TEST(FadeAlphas, StartAtFiveAndStayBelow256)
{
    const auto one = FadeAlphas(1);
    ASSERT_EQ(one.size(), 251u);
    EXPECT_EQ(one.front(), 5);
    EXPECT_EQ(one.back(), 255);
    // Values start at 5 and grow by the step while they stay at or below 255, so a step of 1 gives
    // 5 to 255, 251 values.
    EXPECT_EQ(FadeAlphas(100), (std::vector<int>{5, 105, 205}));
    // A step of zero gives the same 251 values as a step of one.
    EXPECT_EQ(FadeAlphas(0).size(), 251u);
    EXPECT_EQ(FadeAlphas(256), (std::vector<int>{5}));
}

TEST(DelayLoop, RunsEventsUntilTheClockHasAdvancedByTheDuration)
{
    // From 0xFFFFFF00 the clock passes 2^32 during the wait, yet the same 36 pumps result, so
    // elapsed time is measured across the wrap.
    for (const std::uint32_t start : {1000u, 0xFFFFFF00u}) { // the second wraps around during the wait
        std::uint32_t now = start;
        int pumps = 0;
        DelayLoop(250, [&] { return now; }, [&] { now += 7; ++pumps; });
        EXPECT_EQ(pumps, 36) << start; // 36 x 7 = 252 is the first reading past 250
    }
}

TEST(DelayLoop, ZeroDurationRunsNothing)
{
    int pumps = 0;
    DelayLoop(0, [] { return 5u; }, [&] { ++pumps; });
    EXPECT_EQ(pumps, 0);
}

} // namespace
} // namespace quenlark
