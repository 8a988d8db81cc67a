/*
 * Tests, without any window, the pure pieces behind the browse window: the bar rectangles
 * LookFigureAt gives for a string of line digits at a device ratio, the item texts and tips, the
 * tracking limits LookSizeLimits works out from a frame size in twips and a work area, and the
 * layout in twips and the icon grid. Picture paints a figure's bars into rows of characters so
 * whole figures compare as strings, and Expected builds those rows from one row pattern per line.
 */
#include "app/browse/look_figure.h"
#include "app/browse/look_geometry.h"
#include "app/browse/look_items.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenlark {
namespace {

using platform::Rect;

// The figure as rows of '#' (black) and '.' (white), read off the bars.
std::vector<std::string> Picture(const LookFigure& figure)
{
    // Starts all white at size x size and marks every pixel each half-open bar covers; at() throws
    // if a bar reaches past the figure, which fails the test.
    std::vector<std::string> rows(static_cast<std::size_t>(figure.size), std::string(figure.size, '.'));
    for (const Rect& bar : figure.bars) {
        for (int y = bar.top; y < bar.bottom; ++y)
            for (int x = bar.left; x < bar.right; ++x)
                rows.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x)) = '#';
    }
    return rows;
}

// 32 x 32: rows 0-1 blank, then per line from the top a bar pair and three
// blank rows; full bars span columns 2-29, split ones 2-12 and 19-29.
const std::string kBlank = "................................";
// 28 columns of bar, 2 through 29; the split bar leaves a gap at columns 13 through 18.
const std::string kFull = "..############################..";
const std::string kSplit = "..###########......###########..";

// Two blank rows, then five rows a line: six lines fill 2 + 6 * 5 = 32 rows, and resize pads any
// shorter picture with blank rows.
std::vector<std::string> Expected(const std::vector<std::string>& topToBottom)
{
    std::vector<std::string> rows{kBlank, kBlank};
    for (const std::string& line : topToBottom) {
        rows.insert(rows.end(), {line, line, kBlank, kBlank, kBlank});
    }
    rows.resize(32, kBlank);
    return rows;
}

TEST(LookFigure, HexagramsOneTwoAndFiftyFourPixelForPixel)
{
    // Digit 7 gives a full bar and 8 a split one.
    EXPECT_EQ(Picture(LookFigureAt("777777", 1.0)), Expected({kFull, kFull, kFull, kFull, kFull, kFull}));
    EXPECT_EQ(Picture(LookFigureAt("888888", 1.0)), Expected({kSplit, kSplit, kSplit, kSplit, kSplit, kSplit}));
    // 54, "778788": read from line 6 down to line 1.
    EXPECT_EQ(Picture(LookFigureAt("778788", 1.0)), Expected({kSplit, kSplit, kFull, kSplit, kFull, kFull}));
}

TEST(LookFigure, AnyDigitButSevenIsYin)
{
    EXPECT_EQ(Picture(LookFigureAt("969696", 1.0)), Expected({kSplit, kSplit, kSplit, kSplit, kSplit, kSplit}));
    EXPECT_EQ(Picture(LookFigureAt("7", 1.0)), Expected({kSplit, kSplit, kSplit, kSplit, kSplit, kFull}));
}

TEST(LookFigure, AtRatioTwoEveryPixelBecomesASquareOfFour)
{
    const std::vector<std::string> single = Picture(LookFigureAt("778788", 1.0));
    const LookFigure twice = LookFigureAt("778788", 2.0);
    ASSERT_EQ(twice.size, 64);
    const std::vector<std::string> doubled = Picture(twice);
    // Device pixel (x, y) must equal logical pixel (x / 2, y / 2).
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(doubled[y][x], single[y / 2][x / 2]) << x << "," << y;
}

TEST(LookFigure, AtRatioOneAndAHalfBarsKeepOneHeightAndTheirOuterEdgesLineUp)
{
    // At 1.5 the figure is 48 pixels; each bar is 3 high, its outer edge at 2 * 1.5 = 3 or 30 *
    // 1.5 = 45.
    const LookFigure figure = LookFigureAt("778788", 1.5);
    ASSERT_EQ(figure.size, 48);
    for (const Rect& bar : figure.bars) {
        EXPECT_EQ(bar.Height(), 3);
        EXPECT_EQ(bar.left == 3 || bar.right == 45, true);
    }
    // The top line of 54 is split, so the first bar is that line's left half, from (3, 3) to (20,
    // 6).
    EXPECT_EQ(figure.bars.front(), (Rect{3, 3, 20, 6}));
}

TEST(LookFigure, ANonsenseRatioDrawsAtOne)
{
    // A ratio of zero or less draws at 32 pixels, as at ratio 1.
    EXPECT_EQ(LookFigureAt("777777", 0.0).size, 32);
    EXPECT_EQ(LookFigureAt("777777", -2.0).size, 32);
}

TEST(LookItems, NumberDotAndRomanNameWithTheEnglishNameAsTip)
{
    EXPECT_EQ(LookItemText(1), "1. Ch'ien");
    EXPECT_EQ(LookItemTip(1), "The Creative");
    EXPECT_EQ(LookItemText(54), "54. Kuei");
    EXPECT_EQ(LookItemTip(54), "The Marrying Maiden");
    EXPECT_EQ(LookItemText(64), "64. Wei Chi");
}

struct LimitsCase {
    const char* name;
    int frameWidthTwips;
    int frameHeightTwips;
    platform::WorkArea workArea;
    platform::Point32 minTrack;
    platform::Point32 maxTrack;
};

void PrintTo(const LimitsCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("frameWidthTwips", c.frameWidthTwips)("frameHeightTwips", c.frameHeightTwips)(
        "workArea", std::array{c.workArea.left, c.workArea.top, c.workArea.width, c.workArea.height})(
        "workAreaTwips",
        std::array{c.workArea.leftTwips, c.workArea.topTwips, c.workArea.widthTwips, c.workArea.heightTwips})(
        "minTrack", std::pair(c.minTrack.x, c.minTrack.y))("maxTrack", std::pair(c.maxTrack.x, c.maxTrack.y));
}

class LookLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(LookLimits, FollowTheFrameAndStayInsideTheWorkArea)
{
    const LimitsCase& c = GetParam();
    const platform::MinMaxInfo limits = LookSizeLimits(c.frameWidthTwips, c.frameHeightTwips, c.workArea);
    EXPECT_EQ(limits.minTrackSize.x, c.minTrack.x);
    EXPECT_EQ(limits.minTrackSize.y, c.minTrack.y);
    EXPECT_EQ(limits.maxTrackSize.x, c.maxTrack.x);
    EXPECT_EQ(limits.maxTrackSize.y, c.maxTrack.y);
    // The largest maximized size equals the largest tracking size.
    EXPECT_EQ(limits.maxSize.x, c.maxTrack.x);
    EXPECT_EQ(limits.maxSize.y, c.maxTrack.y);
    EXPECT_EQ(limits.maxPosition.x, 0);
    EXPECT_EQ(limits.maxPosition.y, 0);
}

// Left, top, width and height in pixels, then the same in twips: 1920 * 15 = 28800.
constexpr platform::WorkArea kLarge{0, 0, 1920, 1080, 0, 0, 28800, 16200};
constexpr platform::WorkArea kSmall{0, 24, 800, 576, 0, 360, 12000, 8640};

// At 15 twips to a pixel, a frame of 240 x 450 twips is 16 x 30 pixels, so 240 x 191 becomes 256 x
// 221 and 804 x 774 becomes 820 x 804; 100 twips is 6.67 pixels, giving 246, and 14 twips adds
// nothing; on the small work area the maximum stops at 800 x 576.
INSTANTIATE_TEST_SUITE_P(Frames, LookLimits,
                         ::testing::Values(
                             // The client area's limits are what is left when the frame cancels out.
                             LimitsCase{"NoFrame", 0, 0, kLarge, {240, 191}, {804, 774}},
                             LimitsCase{"TitleBarAndBorders", 240, 450, kLarge, {256, 221}, {820, 804}},
                             // Part pixels of frame are cut off after the room is added.
                             LimitsCase{"FrameInOddTwips", 100, 14, kLarge, {246, 191}, {810, 774}},
                             LimitsCase{"SmallWorkArea", 240, 450, kSmall, {256, 221}, {800, 576}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LookLayout, TheListKeepsItsMarginAndStartsFourColumnsWide)
{
    // A 150-twip (10-pixel) margin on every side: 6000 - 300 = 5700 and 4500 - 300 = 4200.
    EXPECT_EQ(LookListPlace(6000, 4500), (TwipRect{150, 150, 5700, 4200}));
    // 385 pixels inside a one-pixel frame, beside a 17-pixel scroll bar.
    const TwipRect atLoad = LookListAtLoad(17, 1);
    // The list is 379 pixels high, 5685 twips, and the client area adds the two margins: 15 * 404
    // + 300 wide, 5685 + 300 high.
    EXPECT_EQ(atLoad, (TwipRect{150, 150, 15 * (385 + 17 + 2), 5685}));
    EXPECT_EQ(LookClientAround(atLoad), (platform::Size{15 * 404 + 300, 5985}));
    EXPECT_EQ(LookIconColumns(385), 4);
    // A 2-pixel frame counts on both sides: 385 + 12 + 4.
    EXPECT_EQ(LookListAtLoad(12, 2).width, 15 * (385 + 12 + 4));
}

TEST(LookLayout, IconsFillRowsFromTheTopInNumberOrder)
{
    // A width of zero still has one column; one pixel past 192 or 768 adds a column.
    EXPECT_EQ(LookIconColumns(0), 1);
    EXPECT_EQ(LookIconColumns(193), 2);
    EXPECT_EQ(LookIconColumns(192), 1);
    EXPECT_EQ(LookIconColumns(768), 7);
    EXPECT_EQ(LookIconColumns(769), 8);
    struct Case {
        int number;
        int columns;
        platform::Point cell;
    };
    // Icons run left to right, a row at a time: 64 in 7 columns is index 63 = 9 * 7 + 0, cell (0,
    // 9); zero columns count as one, so 2 lands at (0, 1).
    for (const Case c : {Case{1, 4, {0, 0}}, Case{4, 4, {3, 0}}, Case{5, 4, {0, 1}}, Case{64, 4, {3, 15}},
                         Case{64, 7, {0, 9}}, Case{64, 1, {0, 63}}, Case{2, 0, {0, 1}}})
        EXPECT_EQ(LookIconCell(c.number, c.columns), c.cell) << c.number << " in " << c.columns;
}

} // namespace
} // namespace quenlark
