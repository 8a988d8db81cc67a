/*
 * Tests two helpers on one work area. ClampToWorkArea moves a window rectangle in twips back
 * inside the work area without resizing it. CentredInWorkArea places a window of a given size in
 * the middle of the area. The fixture area spans 300 to 1300 across and 150 to 850 down.
 */
#include "app/logic/work_area_clamp.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

// A work area of 1000 x 700 twips at (300, 150), e.g. below a top panel.
platform::WorkArea Area()
{
    platform::WorkArea a;
    a.leftTwips = 300;
    a.topTwips = 150;
    a.widthTwips = 1000;
    a.heightTwips = 700;
    return a;
}

struct ClampCase {
    const char* name;
    WindowTwips window;
    int left;
    int top;
};

void PrintTo(const ClampCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("window", std::array{c.window.left, c.window.top, c.window.width, c.window.height})(
        "left", c.left)("top", c.top);
}

class ClampToWorkAreaTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampToWorkAreaTest, MovesTheWindowInside)
{
    const ClampCase& c = GetParam();
    const WindowTwips result = ClampToWorkArea(c.window, Area());
    EXPECT_EQ(result.left, c.left);
    EXPECT_EQ(result.top, c.top);
    EXPECT_EQ(result.width, c.window.width);
    EXPECT_EQ(result.height, c.window.height);
}

// A window starting before the near edge is put flush against it. Otherwise, a window overrunning
// the far edge is pulled back flush with that edge. For BeyondRight this gives 1300 - 500 = 800.
// For WiderStartingInside it gives 1300 - 1200 = 100, even though the near edge then lies outside
// the area.
INSTANTIATE_TEST_SUITE_P(Cases, ClampToWorkAreaTest,
                         ::testing::Values(ClampCase{"Inside", {400, 200, 500, 300}, 400, 200},
                                           ClampCase{"ExactlyFilling", {300, 150, 1000, 700}, 300, 150},
                                           ClampCase{"LeftOfArea", {-50, 200, 500, 300}, 300, 200},
                                           ClampCase{"BeyondRight", {900, 200, 500, 300}, 800, 200},
                                           ClampCase{"AboveArea", {400, 0, 500, 300}, 400, 150},
                                           ClampCase{"BelowArea", {400, 700, 500, 300}, 400, 550},
                                           ClampCase{"WiderStartingLeft", {100, 200, 1200, 300}, 300, 200},
                                           ClampCase{"WiderStartingInside", {400, 200, 1200, 300}, 100, 200},
                                           ClampCase{"TallerStartingAbove", {400, 100, 500, 900}, 400, 150},
                                           ClampCase{"TallerStartingInside", {400, 200, 500, 900}, 400, -50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CentredInWorkArea, SplitsTheSpareRoomEvenly)
{
    // The spare room is 400 each way, and half of it is added to the area's origin: 300 + 200 =
    // 500 and 150 + 200 = 350.
    const WindowTwips w = CentredInWorkArea(600, 300, Area());
    EXPECT_EQ(w, (WindowTwips{500, 350, 600, 300}));
}

} // namespace
} // namespace quenlark
