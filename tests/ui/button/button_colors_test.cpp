/*
 * Checks the pure colour helpers and the palette builder against fixed inputs. OffsetColor moves
 * each channel of a colour by n with clamping, halving n for a soft bevel or scaling the blue move
 * by the blue level when asked; LightenColor lifts each channel towards white from a floor;
 * BuildPalette chooses face, text and bevel colours from PaletteSources according to the scheme.
 * The custom palette cases show the bevel colours coming out as OffsetColor results on the face,
 * so every expected value here follows by arithmetic from its inputs.
 */
#include "tests/support/print_case.h"
#include "ui/button/button_colors.h"
#include "ui/button/button_palette.h"

#include <gtest/gtest.h>

namespace quenlark::ui::button {
namespace {

using platform::Rgb;

// One OffsetColor input with its expected result; PrintTo shows the colours in hex through
// cases::Hex.
struct OffsetCase {
    const char* name;
    ColorRef color;
    int n;
    bool soft;
    bool blueScaled;
    ColorRef expected;
};

void PrintTo(const OffsetCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("color", cases::Hex{c.color})("n", c.n)("soft", c.soft)("blueScaled", c.blueScaled)(
        "expected", cases::Hex{c.expected});
}

class OffsetColorCases : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetColorCases, GivesTheExpectedColour)
{
    const OffsetCase& c = GetParam();
    EXPECT_EQ(OffsetColor(c.color, c.n, c.soft, c.blueScaled), c.expected);
}

// ClassicFaceRaised pushes 212 and 208 past 255 and clamps them, while blue 200 moves by
// 48*200/192 = 50 to 250. ClampsAtZero: 10-40 and 30-40 clamp to 0 and 100-40 is 60.
// WhiteShadowSoft moves by -32, giving 223. BlueScaledDown: -25*100/192 is -13.02, so blue becomes
// 87 while red and green become 75.
INSTANTIATE_TEST_SUITE_P(
    Button, OffsetColorCases,
    ::testing::Values(OffsetCase{"ClassicFaceRaised", Rgb(212, 208, 200), 48, false, true, Rgb(255, 255, 250)},
                      OffsetCase{"WhiteShadow", Rgb(255, 255, 255), -64, false, false, Rgb(191, 191, 191)},
                      OffsetCase{"WhiteShadowSoft", Rgb(255, 255, 255), -64, true, false, Rgb(223, 223, 223)},
                      OffsetCase{"ClampsAtZero", Rgb(10, 100, 30), -40, false, false, Rgb(0, 60, 0)},
                      OffsetCase{"ClampsAt255", Rgb(250, 0, 240), 31, false, false, Rgb(255, 31, 255)},
                      // Blue moves by n * blue / 192, truncated toward zero.
                      OffsetCase{"BlueScaledDown", Rgb(100, 100, 100), -25, false, true, Rgb(75, 75, 87)},
                      OffsetCase{"BlueScaledNoBlue", Rgb(100, 100, 0), -104, false, true, Rgb(0, 0, 0)},
                      // A soft bevel halves the move with truncation: -5 becomes -2.
                      OffsetCase{"SoftOddMove", Rgb(100, 100, 100), -5, true, false, Rgb(98, 98, 98)},
                      // The high byte of a colour is dropped.
                      OffsetCase{"HighByteIgnored", 0x05000000u | Rgb(1, 2, 3), 0, false, false, Rgb(1, 2, 3)}),
    [](const ::testing::TestParamInfo<OffsetCase>& info) { return info.param.name; });

// The expected values follow level + channel*(255-level)/255 for each channel: at level 176 a
// channel of 0 becomes 176 and 255 stays 255, and level 0 leaves black as black.
TEST(LightenColor, LiftsBlackToTheLevelAndKeepsWhite)
{
    EXPECT_EQ(LightenColor(Rgb(0, 255, 0), 176), Rgb(176, 255, 176));
    EXPECT_EQ(LightenColor(Rgb(128, 10, 200), 128),
              Rgb(128 + 128 * 127 / 255, 128 + 10 * 127 / 255, 128 + 200 * 127 / 255));
    EXPECT_EQ(LightenColor(Rgb(0, 0, 0), 0), Rgb(0, 0, 0));
}

// Fixed sources that are easy to tell apart; systemColor returns Rgb(i, 2i, 3i), so any palette
// colour taken from the system shows its index in its red channel.
PaletteSources SourcesFor(int scheme, ColorRef back)
{
    PaletteSources s;
    s.scheme = scheme;
    s.back = back;
    s.fore = Rgb(1, 2, 3);
    s.foreOver = Rgb(4, 5, 6);
    s.mask = Rgb(192, 192, 192);
    s.containerBack = Rgb(255, 255, 255);
    s.containerText = Rgb(7, 8, 9);
    s.systemColor = [](int index) { return Rgb(index, index * 2, index * 3); };
    return s;
}

// From a white face: shadow is 255-64 = 191, darkShadow 255-192 = 63, accent 255-128 = 127, and
// light clamps at 255. accentFace is the face itself and mask passes through.
TEST(ButtonPalette, CustomSchemeDerivesEverythingFromTheFace)
{
    const ButtonPalette p = BuildPalette(SourcesFor(kSchemeCustom, Rgb(255, 255, 255)));
    EXPECT_EQ(p.face, Rgb(255, 255, 255));
    EXPECT_EQ(p.text, Rgb(1, 2, 3));
    EXPECT_EQ(p.textOver, Rgb(4, 5, 6));
    EXPECT_EQ(p.shadow, Rgb(191, 191, 191));
    EXPECT_EQ(p.light, Rgb(255, 255, 255));
    EXPECT_EQ(p.darkShadow, Rgb(63, 63, 63));
    EXPECT_EQ(p.accent, Rgb(127, 127, 127));
    EXPECT_EQ(p.accentFace, p.face);
    EXPECT_EQ(p.mask, Rgb(192, 192, 192));
}

// A design text colour that no longer reads on a face that follows a dark
// theme gives way to the palette's button text; one that reads stays.
TEST(ButtonPalette, CustomTextThatDoesNotReadOnTheFaceTakesThePalettes)
{
    // Black text does not read on 53,53,53, so text and textOver both take systemColor(18), here
    // 230; on 212,208,200 both design colours stay.
    PaletteSources s = SourcesFor(kSchemeCustom, Rgb(53, 53, 53));
    s.fore = Rgb(0, 0, 0);
    s.foreOver = Rgb(0, 0, 128);
    s.systemColor = [](int index) { return index == 18 ? Rgb(230, 230, 230) : Rgb(0, 0, 0); };
    ButtonPalette p = BuildPalette(s);
    EXPECT_EQ(p.text, Rgb(230, 230, 230));
    EXPECT_EQ(p.textOver, Rgb(230, 230, 230));

    s.back = Rgb(212, 208, 200);
    p = BuildPalette(s);
    EXPECT_EQ(p.text, Rgb(0, 0, 0));
    EXPECT_EQ(p.textOver, Rgb(0, 0, 128));

    // Neither reads: the one of black and white that stands out more.
    s.back = Rgb(30, 30, 30);
    s.systemColor = [](int) { return Rgb(20, 20, 20); };
    EXPECT_EQ(BuildPalette(s).text, Rgb(255, 255, 255));
}

// With a soft bevel each offset is halved: 255-32 = 223, 255-96 = 159 and 255-64 = 191.
TEST(ButtonPalette, SoftBevelHalvesEveryDerivedOffset)
{
    PaletteSources s = SourcesFor(kSchemeCustom, Rgb(255, 255, 255));
    s.softBevel = true;
    const ButtonPalette p = BuildPalette(s);
    EXPECT_EQ(p.shadow, Rgb(223, 223, 223));
    EXPECT_EQ(p.darkShadow, Rgb(159, 159, 159));
    EXPECT_EQ(p.accent, Rgb(191, 191, 191));
}

// The grey scheme ignores the back colour passed (1,1,1) and gives constant colours.
TEST(ButtonPalette, GreySchemeIsFixed)
{
    const ButtonPalette p = BuildPalette(SourcesFor(kSchemeGrey, Rgb(1, 1, 1)));
    EXPECT_EQ(p.face, Rgb(192, 192, 192));
    EXPECT_EQ(p.text, 0u);
    EXPECT_EQ(p.shadow, Rgb(128, 128, 128));
    EXPECT_EQ(p.light, Rgb(223, 223, 223));
    EXPECT_EQ(p.highlight, Rgb(255, 255, 255));
    EXPECT_EQ(p.accent, Rgb(0, 0, 128));
    EXPECT_EQ(p.accentFace, Rgb(173, 173, 209));
    EXPECT_EQ(p.raised, Rgb(240, 240, 240));
}

// kSchemeSystem, 0 and 7 all give the same palette: each field reads one systemColor index, and
// accentFace is the accent lightened to level 176.
TEST(ButtonPalette, SystemSchemeReadsTheSystemColours)
{
    const auto sys = [](int i) { return Rgb(i, i * 2, i * 3); };
    for (int scheme : {kSchemeSystem, 0, 7}) {
        const ButtonPalette p = BuildPalette(SourcesFor(scheme, Rgb(1, 1, 1)));
        EXPECT_EQ(p.face, sys(15)) << scheme;
        EXPECT_EQ(p.text, sys(18));
        EXPECT_EQ(p.textOver, sys(18));
        EXPECT_EQ(p.shadow, sys(16));
        EXPECT_EQ(p.light, sys(22));
        EXPECT_EQ(p.highlight, sys(20));
        EXPECT_EQ(p.darkShadow, sys(21));
        EXPECT_EQ(p.accent, sys(13));
        EXPECT_EQ(p.accentFace, LightenColor(sys(13), 176));
    }
}

// Face and text come from containerBack and containerText, the shadow is the white face moved by
// -64, and the accent is systemColor(13), 13,26,39.
TEST(ButtonPalette, ContainerSchemeTakesTheContainerColoursAndTheSystemAccent)
{
    const ButtonPalette p = BuildPalette(SourcesFor(kSchemeContainer, Rgb(1, 1, 1)));
    EXPECT_EQ(p.face, Rgb(255, 255, 255));
    EXPECT_EQ(p.text, Rgb(7, 8, 9));
    EXPECT_EQ(p.textOver, Rgb(7, 8, 9));
    EXPECT_EQ(p.shadow, Rgb(191, 191, 191));
    EXPECT_EQ(p.accent, Rgb(13, 26, 39));
}

// Only type 3 scales the blue of the raised +48: 200 + 48*200/192 = 250 for type 3, 200 + 48 = 248
// for type 7.
TEST(ButtonPalette, RaisedIsBlueScaledForTheGradientTypeOnly)
{
    PaletteSources s = SourcesFor(kSchemeCustom, Rgb(212, 208, 200));
    s.buttonType = 3;
    EXPECT_EQ(BuildPalette(s).raised, Rgb(255, 255, 250));
    s.buttonType = 7;
    EXPECT_EQ(BuildPalette(s).raised, Rgb(255, 255, 248));
}

} // namespace
} // namespace quenlark::ui::button
