/*
 * Checks which colour and rectangle ButtonDrawing::Caption uses for each caption mode and special
 * effect. A canvas records every caption draw. Every palette entry in the paint differs, so each
 * expected colour shows which palette entry it came from. The tests compare the recorded draws, in
 * order, with the expected ones.
 */
#include "tests/support/print_case.h"
#include "tests/ui/button/fake_button_host.h"
#include "ui/button/button_drawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace quenlark::ui::button {
namespace {

using platform::Rgb;

// One caption draw as the canvas received it; printing shows its top-left corner and its colour in
// hex.
struct Drawn {
    Rect at;
    ColorRef color;
    friend bool operator==(const Drawn&, const Drawn&) = default;
    friend void PrintTo(const Drawn& d, std::ostream* os)
    {
        *os << "(" << d.at.left << "," << d.at.top << ") #" << std::hex << d.color;
    }
};

class CaptionCanvas : public testing::NullCanvas {
public:
    std::vector<Drawn> drawn;
    // Records the target and colour of each caption draw; the final flag is ignored.
    void Caption(const Rect& target, ColorRef color, bool) override { drawn.push_back({target, color}); }
};

// Uses an 80 x 24 client with resting and pressed caption rectangles one pixel apart, the same as
// kRest and kPressed below.
ButtonPaint PaintWithDistinctColours(int type)
{
    ButtonPaint p;
    p.type = type;
    p.client = Size{80, 24};
    p.palette.face = Rgb(100, 100, 100);
    p.palette.text = Rgb(1, 1, 1);
    p.palette.textOver = Rgb(2, 2, 2);
    p.palette.shadow = Rgb(60, 60, 60);
    p.palette.light = Rgb(4, 4, 4);
    p.palette.highlight = Rgb(250, 250, 250);
    p.palette.raised = Rgb(200, 200, 200);
    p.palette.accentFace = Rgb(150, 150, 150);
    p.layout.caption = Rect{20, 5, 60, 18};
    p.layout.pressedCaption = Rect{21, 6, 61, 19};
    return p;
}

const Rect kRest{20, 5, 60, 18};
const Rect kPressed{21, 6, 61, 19};

struct ModeCase {
    const char* name;
    int type;
    int mode;
    std::vector<Drawn> expected;
};

void PrintTo(const ModeCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("type", c.type)("mode", c.mode)("expected", c.expected);
}

class CaptionModes : public ::testing::TestWithParam<ModeCase> {};

// Also checks that the drawing reports the mode it was last asked to draw.
TEST_P(CaptionModes, DrawAtTheirPlacesInTheirColours)
{
    const ModeCase& c = GetParam();
    const ButtonPaint paint = PaintWithDistinctColours(c.type);
    CaptionCanvas canvas;
    ButtonDrawing drawing(paint, canvas);
    drawing.Caption(c.mode);
    EXPECT_EQ(canvas.drawn, c.expected);
    EXPECT_EQ(drawing.LastCaptionMode(), c.mode);
}

// Two-entry expectations draw an offset copy first and the caption second: Embossed puts the
// highlight at the pressed place before the shadow at rest, and type 4 draws its pressed caption
// in the light colour instead of textOver.
INSTANTIATE_TEST_SUITE_P(
    Button, CaptionModes,
    ::testing::Values(
        ModeCase{"Rest", 7, kCaptionRest, {{kRest, Rgb(1, 1, 1)}}},
        ModeCase{"Hover", 7, kCaptionHover, {{kRest, Rgb(2, 2, 2)}}},
        ModeCase{"Pressed", 7, kCaptionPressed, {{kPressed, Rgb(2, 2, 2)}}},
        ModeCase{"PressedLightFace", 4, kCaptionPressed, {{kPressed, Rgb(4, 4, 4)}}},
        ModeCase{"Embossed", 7, kCaptionEmbossed, {{kPressed, Rgb(250, 250, 250)}, {kRest, Rgb(60, 60, 60)}}},
        ModeCase{"FlatDisabled", 9, kCaptionFlatDisabled, {{kRest, Rgb(60, 60, 60)}}},
        // OffsetColor((200, 200, 200), -104, blue-scaled): blue drops by 108.
        ModeCase{"GradientDisabled", 3, kCaptionGradientDisabled, {{kRest, Rgb(96, 96, 92)}}},
        ModeCase{"ShadedDisabled",
                 14,
                 kCaptionShadedDisabled,
                 {{kPressed, Rgb(250, 250, 250)}, {kRest, Rgb(100, 100, 100)}}},
        ModeCase{
            "ShadedPressed", 14, kCaptionShadedPressed, {{kPressed, Rgb(10, 10, 10)}, {kRest, Rgb(250, 250, 250)}}}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// Effects 1 and 2 draw offset copies below right and above left before the caption, and effect 2
// swaps the lighter and the darker shade. Effect 3 draws only the copy below right.
TEST(CaptionEffect, RaisedSunkenAndShadowAroundTheCaption)
{
    const Rect below{21, 6, 61, 19};
    const Rect above{19, 4, 59, 17};
    for (int effect : {1, 2, 3}) {
        ButtonPaint paint = PaintWithDistinctColours(7);
        paint.specialEffect = effect;
        CaptionCanvas canvas;
        ButtonDrawing drawing(paint, canvas);
        drawing.Caption(kCaptionRest);
        // Face (100, 100, 100) moved by 40 one way below right, the other way above left.
        std::vector<Drawn> expected{{below, effect == 2 ? Rgb(140, 140, 140) : Rgb(60, 60, 60)}};
        if (effect != 3)
            expected.push_back({above, effect == 2 ? Rgb(60, 60, 60) : Rgb(140, 140, 140)});
        expected.push_back({kRest, Rgb(1, 1, 1)});
        EXPECT_EQ(canvas.drawn, expected) << effect;
    }
}

// With effect 3 on a hovered type 9 button, the copy is shaded from the accent face, 150 - 40 =
// 110, and two draws come out: the copy, then the caption.
TEST(CaptionEffect, HoveredToolbarButtonShadowsOnTheAccentFace)
{
    ButtonPaint paint = PaintWithDistinctColours(9);
    paint.specialEffect = 3;
    paint.hovered = true;
    CaptionCanvas canvas;
    ButtonDrawing drawing(paint, canvas);
    drawing.Caption(kCaptionHover);
    ASSERT_EQ(canvas.drawn.size(), 2u);
    EXPECT_EQ(canvas.drawn[0].color, Rgb(110, 110, 110));

    // Not in the custom scheme, whose accent face is its face.
    paint.scheme = kSchemeCustom;
    CaptionCanvas custom;
    ButtonDrawing customDrawing(paint, custom);
    customDrawing.Caption(kCaptionHover);
    EXPECT_EQ(custom.drawn[0].color, Rgb(60, 60, 60));
}

} // namespace
} // namespace quenlark::ui::button
