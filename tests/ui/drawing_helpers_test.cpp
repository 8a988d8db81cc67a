/*
 * Checks the drawing helpers. cDC holds a picture in a device context, cLogFont turns a
 * FontDescription into a font record and keeps one live font, and cTimer turns counter readings
 * into elapsed milliseconds and text. ScriptedCounter stands in for the high-resolution counter
 * and returns a fixed frequency and the readings in the order the test lists them.
 */
#include "platform/fonts.h"
#include "tests/support/pixels.h"
#include "tests/support/print_case.h"
#include "ui/dc.h"
#include "ui/log_font.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quenlark::ui {
namespace {

TEST(cDC, HoldsThePictureAndItsSize)
{
    const auto figure = testing::MakeCanvas(10, 10, platform::Rgb(1, 2, 3));
    platform::Bitmap picture(68, 8, platform::Bitmap::Format_RGB32);
    picture.fill(0xFF102030u);

    cDC released;
    // With true the picture is not kept after loading, yet its pixels are already in the context.
    ASSERT_TRUE(released.LoadDC(figure.get(), picture, true));
    EXPECT_EQ(released.Width(), 68);
    EXPECT_EQ(released.Height(), 8);
    ASSERT_NE(released.hDC(), nullptr);
    EXPECT_EQ(released.hDC()->GetPixel(67, 7), platform::Rgb(0x10, 0x20, 0x30));
    EXPECT_FALSE(released.KeepsPicture());

    cDC kept;
    ASSERT_TRUE(kept.LoadDC(nullptr, picture, false));
    EXPECT_TRUE(kept.KeepsPicture());
    // Cleanup can be called twice in a row.
    kept.Cleanup();
    kept.Cleanup();
    EXPECT_FALSE(kept.KeepsPicture());
    // The selected bitmap outlives the released picture.
    EXPECT_EQ(kept.hDC()->GetPixel(0, 0), platform::Rgb(0x10, 0x20, 0x30));
}

TEST(cDC, FailsWithoutAPicture)
{
    cDC dc;
    // An empty bitmap makes LoadDC fail and leaves the width at 0.
    EXPECT_FALSE(dc.LoadDC(nullptr, platform::Bitmap(), true));
    EXPECT_EQ(dc.Width(), 0);
}

struct HeightCase {
    const char* name;
    double points;
    std::int32_t height;
};

void PrintTo(const HeightCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("points", c.points)("height", c.height);
}

class LogFontHeight : public ::testing::TestWithParam<HeightCase> {};

// The height is minus the point size times 96 / 72, rounded: 7 pt gives 9.33, so -9; 8 pt gives
// 10.67, so -11; and 9.75 pt gives exactly 13.
TEST_P(LogFontHeight, IsMinusTheRoundedPixelHeightAt96Dpi)
{
    FontDescription description;
    description.name = "Small Fonts";
    description.size = GetParam().points;
    EXPECT_EQ(cLogFont::RecordFor(description, 96).height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LogFontHeight,
                         ::testing::Values(HeightCase{"Seven", 7, -9}, HeightCase{"Eight", 8, -11},
                                           HeightCase{"Ten", 10, -13}, HeightCase{"NineSixty", 9.75, -13},
                                           HeightCase{"EightQuarter", 8.25, -11}),
                         [](const ::testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.name); });

TEST(cLogFont, FillsTheRecordFromTheDescription)
{
    FontDescription description;
    description.name = "A face name that is far longer than thirty-one characters";
    description.size = 7;
    description.weight = 100;
    description.italic = true;
    description.strikethrough = true;
    description.charset = 2;
    const platform::LogFontRecord record = cLogFont::RecordFor(description, 96);
    EXPECT_EQ(record.weight, 100);
    EXPECT_EQ(record.italic, 1);
    EXPECT_EQ(record.underline, 0);
    EXPECT_EQ(record.strikeOut, 1);
    EXPECT_EQ(record.charSet, 2);
    EXPECT_EQ(record.quality, platform::PROOF_QUALITY);
    EXPECT_EQ(record.width, 0);
    // A face name longer than 31 characters is cut to 31.
    EXPECT_EQ(record.FaceName().size(), 31u);

    description.bold = true;
    description.weight = platform::FW_NORMAL;
    // Bold raises a normal weight to FW_BOLD.
    EXPECT_EQ(cLogFont::RecordFor(description, 96).weight, platform::FW_BOLD);
}

TEST(cLogFont, TwoCreationsLeaveOneFontAlive)
{
    const int before = platform::Font::LiveCount();
    {
        cLogFont font;
        FontDescription description;
        description.name = "Verdana";
        description.size = 10;
        font.CreateLogFont(description);
        description.name = "Tahoma"; // the caller's later changes do not reach the font
        // Recreating the font from its own description replaces the old font, so only one stays
        // alive.
        font.CreateLogFont(font.Description());
        EXPECT_EQ(platform::Font::LiveCount(), before + 1);
        EXPECT_EQ(font.Description()->name, "Verdana");
        // No description frees the font and clears the stored description.
        font.CreateLogFont(std::nullopt);
        EXPECT_EQ(platform::Font::LiveCount(), before);
        EXPECT_FALSE(font.Description().has_value());
    }
    EXPECT_EQ(platform::Font::LiveCount(), before);
}

TEST(cLogFont, WithoutAFontTheContextKeepsItsOwn)
{
    cLogFont made;
    FontDescription description;
    description.name = "Verdana";
    made.CreateLogFont(description);
    const auto dc = testing::MakeCanvas(4, 4, 0);
    made.SelectFont(*dc);
    EXPECT_EQ(dc->SelectedFont(), made.Font());
    cLogFont none;
    // A cLogFont without a font leaves the context's current font selected.
    none.SelectFont(*dc);
    EXPECT_EQ(dc->SelectedFont(), made.Font());
}

// Hands out the readings a test chooses.
class ScriptedCounter : public platform::HighResolutionCounter {
public:
    ScriptedCounter(std::int64_t frequency, std::vector<std::int64_t> readings)
        : frequency_(frequency), readings_(std::move(readings))
    {
    }
    bool Frequency(std::int64_t& ticksPerSecond) const override
    {
        ticksPerSecond = frequency_;
        // A zero frequency reports that there is no counter.
        return frequency_ != 0;
    }
    // Each call takes the next scripted reading, and at() throws if the test reads more than it
    // scripted.
    std::int64_t Now() const override { return readings_.at(next_++); }

private:
    std::int64_t frequency_;
    std::vector<std::int64_t> readings_;
    mutable std::size_t next_ = 0;
};

struct ElapsedCase {
    const char* name;
    std::int64_t start;
    std::int64_t stop;
    const char* text;
};

void PrintTo(const ElapsedCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("start", c.start)("stop", c.stop)("text", c.text);
}

class TimerText : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(TimerText, FormatsTheElapsedMilliseconds)
{
    // At 1,000,000 ticks a second one tick is a microsecond, so 1,234,500 ticks print as 1,234.500
    // ms, with thousands separators and three decimals.
    const ScriptedCounter counter(1'000'000, {GetParam().start, GetParam().stop});
    cTimer timer(counter);
    timer.ResetTimer();
    timer.StopTimer();
    EXPECT_EQ(timer.strElapsed(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Elapsed, TimerText,
    ::testing::Values(ElapsedCase{"Thousands", 100, 1'234'600, "Execution took 1,234.500 ms"},
                      ElapsedCase{"Fraction", 0, 250, "Execution took 0.250 ms"},
                      ElapsedCase{"Zero", 5, 5, "Execution took 0.000 ms"},
                      ElapsedCase{"Millions", 0, 1'234'567'890'123, "Execution took 1,234,567,890.123 ms"},
                      ElapsedCase{"Backwards", 1'500, 0, "Execution took -1.500 ms"}),
    [](const ::testing::TestParamInfo<ElapsedCase>& info) { return std::string(info.param.name); });

TEST(cTimer, ReportsItsCounter)
{
    const ScriptedCounter counter(3'579'545, {0, 3'579'545});
    cTimer timer(counter);
    EXPECT_TRUE(timer.HasCounter());
    EXPECT_EQ(timer.TicksPerSecond(), 3'579'545);
    timer.ResetTimer();
    timer.StopTimer();
    // 3,579,545 ticks at 3,579,545 ticks a second are exactly one second.
    EXPECT_DOUBLE_EQ(timer.msElapsed(), 1000.0);

    const ScriptedCounter none(0, {10, 20});
    cTimer without(none);
    EXPECT_FALSE(without.HasCounter());
    without.ResetTimer();
    without.StopTimer();
    // Without a counter, the elapsed time reads 0.
    EXPECT_EQ(without.msElapsed(), 0.0);
}

} // namespace
} // namespace quenlark::ui
