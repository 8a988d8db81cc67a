/*
 * Each test paints onto an in-memory canvas made by MakeCanvas(width, height, background) and then
 * checks exact pixel colours through GetPixel, either one by one or as a set of coordinates
 * gathered by PixelsOf. Rectangles are left, top, right, bottom, and the right column and bottom
 * row are outside them, so Rect{1, 1, 4, 3} covers x 1 to 3 and y 1 to 2. Lines likewise stop
 * before their end point. The tests cover fills, frames, lines, gradients, 3D edges, copies, text,
 * bulk pixel access, bitmaps with a device pixel ratio, and a context with no bitmap at all.
 */
#include "platform/device_context.h"
#include "platform/fonts.h"
#include "platform/system_colors.h"
#include "tests/support/pixels.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <utility>

namespace quenlark::platform {
namespace {

using testing::BoundsOf;
using testing::ClassicPalette;
using testing::MakeCanvas;

// The painting colours all differ from the white or red backgrounds, so PixelsOf picks out only
// what a call drew.
constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

// Scans every pixel inside Extent and keeps only those exactly equal to the colour, so a blended
// pixel is never counted. A set makes comparisons ignore the order in which pixels were found.
std::set<std::pair<int, int>> PixelsOf(const DeviceContext& dc, ColorRef colour)
{
    std::set<std::pair<int, int>> pixels;
    const Size extent = dc.Extent();
    for (int y = 0; y < extent.height; ++y)
        for (int x = 0; x < extent.width; ++x)
            if (dc.GetPixel(x, y) == colour)
                pixels.emplace(x, y);
    return pixels;
}

TEST(DeviceContext, FillAndFrameCoverExactlyTheirRectangle)
{
    auto dc = MakeCanvas(12, 10, kWhite);
    // Right and bottom are exclusive, so this fills x 1 to 3 on rows 1 and 2, which is six pixels.
    dc->FillRect(Rect{1, 1, 4, 3}, kRed);
    EXPECT_EQ(PixelsOf(*dc, kRed), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));

    // The frame covers x 5 to 9 and y 2 to 5. The top and bottom rows give 5 pixels each, and the
    // two sides add the 2 rows between them, 14 in all.
    dc->FrameRect(Rect{5, 2, 10, 6}, kBlue);
    const auto frame = PixelsOf(*dc, kBlue);
    EXPECT_EQ(frame.size(), 14u); // 5 + 5 + 2 + 2
    // All four corners belong to the frame, and (6, 3) shows that the inside is left unpainted.
    EXPECT_TRUE(frame.count({5, 2}) && frame.count({9, 2}) && frame.count({5, 5}) && frame.count({9, 5}));
    EXPECT_FALSE(frame.count({6, 3}));
    // Column 10 and row 6 are the exclusive right and bottom edges, so nothing is drawn there.
    EXPECT_FALSE(frame.count({10, 2}));
    EXPECT_FALSE(frame.count({5, 6}));
}

// painted is the exact set of black pixels expected. name is used as the test's name.
struct LineCase {
    const char* name;
    Point from;
    Point to;
    std::set<std::pair<int, int>> painted;
};

// gtest finds this overload through argument-dependent lookup and uses it to print the parameter
// of a failing case.
void PrintTo(const LineCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("from", std::pair(c.from.x, c.from.y))("to", std::pair(c.to.x, c.to.y))("painted",
                                                                                                      c.painted);
}

class LineDrawing : public ::testing::TestWithParam<LineCase> {};

// The end point is never painted. Rightwards from (1,2) to (4,2) paints x 1, 2 and 3, and a line
// from a point to itself paints nothing.
TEST_P(LineDrawing, PaintsUpToButNotIncludingTheEndPoint)
{
    auto dc = MakeCanvas(8, 8, kWhite);
    dc->DrawLine(GetParam().from, GetParam().to, kBlack);
    EXPECT_EQ(PixelsOf(*dc, kBlack), GetParam().painted);
}

// The lambda turns each case's name into the suffix of its test name, so the names must be unique
// and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Lines, LineDrawing,
                         ::testing::Values(LineCase{"Rightwards", {1, 2}, {4, 2}, {{1, 2}, {2, 2}, {3, 2}}},
                                           LineCase{"Leftwards", {4, 2}, {1, 2}, {{4, 2}, {3, 2}, {2, 2}}},
                                           LineCase{"Downwards", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
                                           LineCase{"Upwards", {3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
                                           LineCase{"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
                                           LineCase{"BackDiagonal", {6, 1}, {2, 5}, {{6, 1}, {5, 2}, {4, 3}, {3, 4}}},
                                           LineCase{"OnePoint", {2, 2}, {2, 2}, {}}),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Widens each 8-bit channel to 16 bits by shifting it into the high byte, so 255 becomes 0xFF00
// and 64 becomes 0x4000. The last field is zero.
TriVertex Corner(int x, int y, ColorRef c)
{
    return TriVertex{x,
                     y,
                     static_cast<std::uint16_t>(RedOf(c) << 8),
                     static_cast<std::uint16_t>(GreenOf(c) << 8),
                     static_cast<std::uint16_t>(BlueOf(c) << 8),
                     0};
}

TEST(DeviceContext, VerticalGradientStartsAtTheFirstColourAndStepsLinearly)
{
    auto dc = MakeCanvas(6, 20, kWhite);
    const ColorRef top = Rgb(255, 255, 64);
    const ColorRef bottom = Rgb(255, 255, 208);
    // The rectangle runs from (1,2) to (5,18), so it covers columns 1 to 4 and rows 2 to 17.
    ASSERT_TRUE(dc->GradientFill(Corner(1, 2, top), Corner(5, 18, bottom), GRADIENT_FILL_RECT_V));
    // The first row is exactly the top colour. The bottom colour itself is never drawn, because
    // row 18 lies outside the rectangle.
    EXPECT_EQ(dc->GetPixel(1, 2), top);
    EXPECT_EQ(dc->GetPixel(4, 2), top);
    // Sixteen rows from 64 to 208: nine steps of blue per row.
    EXPECT_EQ(dc->GetPixel(1, 3), Rgb(255, 255, 73));
    // Row 17 is the fifteenth step below row 2: 64 + 15 × 9 = 199.
    EXPECT_EQ(dc->GetPixel(1, 17), Rgb(255, 255, 199));
    // Column 0, column 5 and row 18 are outside the rectangle and stay white.
    EXPECT_EQ(dc->GetPixel(0, 10), kWhite);
    EXPECT_EQ(dc->GetPixel(5, 10), kWhite);
    EXPECT_EQ(dc->GetPixel(1, 18), kWhite);
}

TEST(DeviceContext, HorizontalGradientRunsLeftToRight)
{
    auto dc = MakeCanvas(10, 3, kWhite);
    // This covers columns 0 to 7 over 8 steps, so red grows by 160 / 8 = 20 and green by 80 / 8 =
    // 10 per column. Column 7 is therefore (140, 70, 0).
    ASSERT_TRUE(dc->GradientFill(Corner(0, 0, Rgb(0, 0, 0)), Corner(8, 2, Rgb(160, 80, 0)), GRADIENT_FILL_RECT_H));
    EXPECT_EQ(dc->GetPixel(0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(dc->GetPixel(1, 1), Rgb(20, 10, 0));
    EXPECT_EQ(dc->GetPixel(7, 0), Rgb(140, 70, 0));
    // Row 2 is the exclusive bottom edge.
    EXPECT_EQ(dc->GetPixel(0, 2), kWhite);
    // GradientFill returns false for mode 2, which is not one of the two rectangle modes used
    // above.
    EXPECT_FALSE(dc->GradientFill(Corner(0, 0, 0), Corner(8, 2, 0), 2));
}

// The colours expected on the outer ring's top-left sides, its bottom-right sides, and the same
// two for the inner ring.
struct EdgeCase {
    const char* name;
    std::uint32_t edge;
    ColorRef outerTopLeft;
    ColorRef outerBottomRight;
    ColorRef innerTopLeft;
    ColorRef innerBottomRight;
};

void PrintTo(const EdgeCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("edge", cases::Hex{c.edge})("outerTopLeft", cases::Hex{c.outerTopLeft})(
        "outerBottomRight", cases::Hex{c.outerBottomRight})("innerTopLeft", cases::Hex{c.innerTopLeft})(
        "innerBottomRight", cases::Hex{c.innerBottomRight});
}

class EdgeDrawing : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeDrawing, DrawsItsRingsInTheSystemColours)
{
    const ClassicPalette palette;
    const EdgeCase& c = GetParam();
    // The red background shows through wherever the edge does not paint.
    auto dc = MakeCanvas(10, 8, kRed);
    Rect rect{0, 0, 10, 8};
    // On a 10 by 8 rectangle the outer ring lies on x 0 and 9 and on y 0 and 7. The inner ring
    // lies one pixel further in.
    ASSERT_TRUE(dc->DrawEdge(rect, c.edge, BF_RECT));
    // (0,6) is on the left side and (8,0) is on the top side, both away from the corners the other
    // sides own.
    EXPECT_EQ(dc->GetPixel(0, 0), c.outerTopLeft);
    EXPECT_EQ(dc->GetPixel(0, 6), c.outerTopLeft);
    EXPECT_EQ(dc->GetPixel(8, 0), c.outerTopLeft);
    // The right and bottom sides own the top-right and bottom-left corners.
    EXPECT_EQ(dc->GetPixel(9, 0), c.outerBottomRight);
    EXPECT_EQ(dc->GetPixel(0, 7), c.outerBottomRight);
    EXPECT_EQ(dc->GetPixel(9, 7), c.outerBottomRight);
    // (1,1) is the inner ring's top-left corner and (8,6) is its bottom-right corner. (3,3) is
    // inside both rings and keeps its red because BF_MIDDLE is not asked for.
    EXPECT_EQ(dc->GetPixel(1, 1), c.innerTopLeft);
    EXPECT_EQ(dc->GetPixel(8, 6), c.innerBottomRight);
    EXPECT_EQ(dc->GetPixel(3, 3), kRed);
}

using P = ClassicPalette;
INSTANTIATE_TEST_SUITE_P(
    Edges, EdgeDrawing,
    ::testing::Values(EdgeCase{"Raised", EDGE_RAISED, P::kLight, P::kDarkShadow, P::kHighlight, P::kShadow},
                      EdgeCase{"Sunken", EDGE_SUNKEN, P::kShadow, P::kHighlight, P::kDarkShadow, P::kLight},
                      EdgeCase{"Bump", EDGE_BUMP, P::kLight, P::kDarkShadow, P::kDarkShadow, P::kLight},
                      EdgeCase{"Etched", EDGE_ETCHED, P::kShadow, P::kHighlight, P::kHighlight, P::kShadow},
                      EdgeCase{"RaisedInnerAlone", BDR_RAISEDINNER, P::kHighlight, P::kShadow, kRed, kRed}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST(DeviceContext, EdgeFlagsChooseTheSidesAndAdjustTheRectangle)
{
    const ClassicPalette palette;
    auto dc = MakeCanvas(10, 8, kRed);
    Rect rect{0, 0, 10, 8};
    // Only the left and bottom sides are drawn. BF_ADJUST moves those two sides inward by the two
    // ring widths, left from 0 to 2 and bottom from 8 to 6. BF_MIDDLE fills what is left with the
    // face colour.
    dc->DrawEdge(rect, EDGE_SUNKEN, BF_LEFT | BF_BOTTOM | BF_ADJUST | BF_MIDDLE);
    // (0,0) is on the left outer ring, which a sunken edge draws in shadow. (5,7) is on the bottom
    // outer ring, drawn in highlight.
    EXPECT_EQ(dc->GetPixel(0, 0), P::kShadow);
    EXPECT_EQ(dc->GetPixel(5, 7), P::kHighlight);
    EXPECT_EQ(dc->GetPixel(9, 0), P::kFace); // no right side: the middle reaches the edge
    EXPECT_EQ(rect, (Rect{2, 0, 10, 6}));
}

TEST(DeviceContext, TransparentCopyLeavesTheKeyColourAndScales)
{
    // The source is 2 by 1: white at x 0 and red at x 1. White is the key, so only the red pixel
    // is copied.
    auto source = MakeCanvas(2, 1, kWhite);
    source->SetPixel(1, 0, kRed);

    auto same = MakeCanvas(4, 2, kBlue);
    ASSERT_TRUE(same->TransparentBlt(1, 1, 2, 1, *source, 0, 0, 2, 1, kWhite));
    // At the same size the keyed white pixel lands on (1,1) and leaves the blue showing.
    EXPECT_EQ(same->GetPixel(1, 1), kBlue);
    EXPECT_EQ(same->GetPixel(2, 1), kRed);

    auto scaled = MakeCanvas(4, 2, kBlue);
    // Stretching 2 by 1 into 4 by 2 makes each source pixel a 2 by 2 block. The red block is the
    // right half, and the keyed left half stays blue.
    ASSERT_TRUE(scaled->TransparentBlt(0, 0, 4, 2, *source, 0, 0, 2, 1, kWhite));
    EXPECT_EQ(PixelsOf(*scaled, kRed), (std::set<std::pair<int, int>>{{2, 0}, {3, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(PixelsOf(*scaled, kBlue).size(), 4u);
}

TEST(DeviceContext, BitBltCopiesEveryPixel)
{
    auto source = MakeCanvas(3, 2, kWhite);
    source->SetPixel(0, 0, kRed);
    auto dc = MakeCanvas(5, 5, kBlue);
    // The 3 by 2 source lands on x 2 to 4 and y 2 to 3. (4,3) therefore takes source pixel (2,1),
    // and (1,2) lies just outside.
    ASSERT_TRUE(dc->BitBlt(2, 2, 3, 2, *source, 0, 0));
    EXPECT_EQ(dc->GetPixel(2, 2), kRed);
    EXPECT_EQ(dc->GetPixel(4, 3), kWhite);
    EXPECT_EQ(dc->GetPixel(1, 2), kBlue);
}

// The height is passed negated, which the fonts test shows becomes the font's pixel size.
std::unique_ptr<Font> MakeFont(const char* face, int height)
{
    LogFontRecord record;
    record.height = -height;
    record.quality = PROOF_QUALITY;
    record.SetFaceName(face);
    return CreateFontIndirect(record);
}

TEST(DeviceContext, TextStartsAtItsTopLeftCornerInExactlyItsColour)
{
    const auto font = MakeFont("Verdana", 13);
    auto dc = MakeCanvas(80, 40, kWhite);
    dc->SelectFont(font.get());
    dc->SetTextColor(kRed);
    // The rectangle has no size, and DT_NOCLIP lets the text draw beyond it from its top-left
    // corner.
    Rect at{20, 10, 20, 10};
    const int height = dc->DrawText("Hex", at, DT_NOCLIP);
    EXPECT_GT(height, 10);
    const auto ink = BoundsOf(*dc, kRed, Rect{0, 0, 80, 40});
    ASSERT_TRUE(ink.has_value());
    // The ink may start up to 2 pixels right of and 4 pixels below the corner, which leaves room
    // for the glyphs' side bearing and the space above them. It must not reach below the height
    // DrawText returned.
    EXPECT_GE(ink->left, 20);
    EXPECT_LE(ink->left, 22);
    EXPECT_GE(ink->top, 10);
    EXPECT_LE(ink->top, 14);
    EXPECT_LE(ink->bottom, 10 + height);
    // Aliased text: no blended pixels.
    EXPECT_EQ(testing::CountOtherColours(*dc, kWhite, kRed, Rect{0, 0, 80, 40}), 0);
}

TEST(DeviceContext, MeasuringMatchesDrawingAndPrefixesUnderline)
{
    const auto font = MakeFont("Tahoma", 12);
    auto dc = MakeCanvas(100, 40, kWhite);
    dc->SelectFont(font.get());
    Rect measured{5, 5, 5, 5};
    // DT_CALCRECT only measures: it grows the rectangle to fit the text and returns the same
    // height as the rectangle's new height.
    const int height = dc->DrawText("Save", measured, DT_CALCRECT);
    EXPECT_EQ(measured.bottom - measured.top, height);
    EXPECT_GT(measured.Width(), 10);

    Rect withPrefix{5, 5, 5, 5};
    // The ampersand marks a prefix and takes no width. With DT_NOPREFIX it is drawn literally, so
    // the text gets wider.
    dc->DrawText("&Save", withPrefix, DT_CALCRECT);
    EXPECT_EQ(withPrefix.Width(), measured.Width());
    Rect literal{5, 5, 5, 5};
    dc->DrawText("&Save", literal, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_GT(literal.Width(), measured.Width());

    auto plain = MakeCanvas(100, 40, kWhite);
    auto marked = MakeCanvas(100, 40, kWhite);
    for (auto* canvas : {plain.get(), marked.get()})
        canvas->SelectFont(font.get());
    Rect a{5, 5, 5, 5};
    Rect b{5, 5, 5, 5};
    plain->DrawText("Save", a, DT_NOCLIP);
    marked->DrawText("&Save", b, DT_NOCLIP);
    // No text colour is set, so both are drawn in black. The underline under the prefixed letter
    // makes the marked text's ink reach lower.
    EXPECT_GT(BoundsOf(*marked, kBlack, Rect{0, 0, 100, 40})->bottom,
              BoundsOf(*plain, kBlack, Rect{0, 0, 100, 40})->bottom);
}

TEST(DeviceContext, SymbolFacesDrawTheirUnicodeGlyphs)
{
    const auto wingdings = MakeFont("Wingdings", 12);
    const auto unicode = MakeFont("DejaVu Sans", 12);
    struct Pair {
        const char* symbol;
        const char* glyph;
    };
    // "p" should appear as the glyph U+25A1. A lone byte 0xA1 and the UTF-8 encoding of U+00A1
    // should both appear as U+25CB.
    for (const Pair& pair : {Pair{"p", "\u25A1"}, Pair{"\xA1", "\u25CB"}, Pair{"\u00A1", "\u25CB"}}) {
        auto mapped = MakeCanvas(30, 30, kWhite);
        auto direct = MakeCanvas(30, 30, kWhite);
        mapped->SelectFont(wingdings.get());
        direct->SelectFont(unicode.get());
        Rect a{2, 2, 2, 2};
        Rect b{2, 2, 2, 2};
        mapped->DrawText(pair.symbol, a, DT_NOCLIP);
        direct->DrawText(pair.glyph, b, DT_NOCLIP);
        // This check stops two blank canvases from passing the comparison that follows.
        EXPECT_TRUE(BoundsOf(*mapped, kBlack, Rect{0, 0, 30, 30}).has_value()) << pair.glyph;
        EXPECT_EQ(mapped->Bitmap(), direct->Bitmap()) << pair.glyph;
    }
}

TEST(DeviceContext, PixelsReadAndWriteRowByRow)
{
    auto dc = MakeCanvas(3, 2, kWhite);
    // The values fill the 2 by 2 rectangle row by row: red and blue on row 0, then black and red
    // on row 1.
    ASSERT_TRUE(dc->WritePixels(Rect{1, 0, 3, 2}, {kRed, kBlue, kBlack, kRed}));
    EXPECT_EQ(dc->ReadPixels(Rect{0, 0, 3, 2}), (std::vector<ColorRef>{kWhite, kRed, kBlue, kWhite, kBlack, kRed}));
    // x 3 lies beyond the 3-pixel width, so it reads back as CLR_INVALID.
    EXPECT_EQ(dc->ReadPixels(Rect{2, 1, 4, 2}), (std::vector<ColorRef>{kRed, CLR_INVALID}));
    // One value cannot fill a 2 by 2 rectangle, so the write is refused.
    EXPECT_FALSE(dc->WritePixels(Rect{0, 0, 2, 2}, {kRed}));
}

TEST(DeviceContext, HighDensityBitmapsDrawEveryLogicalPixelAsABlock)
{
    // Created from a null context, the new context has no bitmap until one is selected.
    auto dc = DeviceContext::CreateCompatible(static_cast<const DeviceContext*>(nullptr));
    QImage bitmap(8, 8, QImage::Format_RGB32);
    bitmap.fill(0xFFFFFFFFu);
    bitmap.setDevicePixelRatio(2.0);
    dc->SelectBitmap(bitmap);
    // An 8 by 8 image at ratio 2.0 gives a logical extent of 4 by 4.
    EXPECT_EQ(dc->Extent(), (Size{4, 4}));
    dc->FillRect(Rect{1, 1, 2, 2}, kRed);
    const QImage& drawn = dc->Bitmap();
    // The logical pixel (1,1) covers image pixels 2 to 3 in both directions. Image pixel (4,4)
    // belongs to the next logical pixel and stays white.
    EXPECT_EQ(drawn.pixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(drawn.pixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(drawn.pixel(4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(dc->GetPixel(1, 1), kRed);
}

TEST(DeviceContext, AContextWithoutABitmapDrawsNothing)
{
    auto dc = DeviceContext::CreateCompatible(static_cast<const DeviceContext*>(nullptr));
    // With no bitmap selected the fill has nowhere to go. GetPixel answers CLR_INVALID and the
    // extent is zero.
    dc->FillRect(Rect{0, 0, 4, 4}, kRed);
    EXPECT_EQ(dc->GetPixel(0, 0), CLR_INVALID);
    EXPECT_EQ(dc->Extent(), (Size{0, 0}));
}

} // namespace
} // namespace quenlark::platform
