/*
 * Checks cContainer, a panel that tiles a background, draws a configurable edge and saves its
 * properties in a PropertyBag. A FlatTiler stands in for the background picture by filling the
 * window with one known colour, so the tests can tell tiles from edge pixels in a grabbed image.
 * Other tests cover property defaults, change signals, redraw timing and re-entrant paints.
 */
#include "platform/device_context.h"
#include "platform/window_procedure.h"
#include "tests/support/pixels.h"
#include "ui/container.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quenlark::ui {
namespace {

using platform::ColorRef;
using platform::Rgb;
using testing::ClassicPalette;

constexpr ColorRef kTile = Rgb(10, 200, 30);

// Paints a flat colour where the background picture would go, and counts.
class FlatTiler : public BackgroundTiler {
public:
    // Counts each call, fills the whole window with kTile, and then runs onTile, which a test can
    // use to re-enter painting.
    void TileBackground(platform::WindowHandle window) override
    {
        ++calls;
        const auto dc = platform::GetDC(window);
        dc->FillRect(platform::Rect{0, 0, window->width(), window->height()}, kTile);
        if (onTile)
            onTile(window);
    }
    int calls = 0;
    std::function<void(platform::WindowHandle)> onTile;
};

class ContainerTest : public ::testing::Test {
protected:
    // Renders the panel into an RGB32 image so that single pixels can be compared as colours.
    platform::Bitmap Shown() { return panel.grab().toImage().convertToFormat(platform::Bitmap::Format_RGB32); }
    static ColorRef Pixel(const platform::Bitmap& image, int x, int y)
    {
        const QRgb p = image.pixel(x, y);
        return Rgb(qRed(p), qGreen(p), qBlue(p));
    }

    ClassicPalette palette;
    FlatTiler tiler;
    cContainer panel{nullptr, &tiler};
};

// With every property at its default, nothing is written to the bag.
TEST_F(ContainerTest, StartsWithTheDefaultsAndStoresNoneOfThem)
{
    EXPECT_EQ(panel.Backcolor(), 0x8000000Fu);
    EXPECT_EQ(panel.Depth(), 1);
    EXPECT_EQ(panel.Edge(), 9);
    EXPECT_EQ(panel.EdgeFlags(), 15);
    PropertyBag bag;
    panel.WriteProperties(bag);
    EXPECT_EQ(bag.Size(), 0u);
}

TEST_F(ContainerTest, TheTextPanelDrawsTwoNestedRaisedRingsOverTheTiles)
{
    PropertyBag bag;
    bag.WriteInteger("backcolor", 0, 0x8000000F); // saved keys may differ in case
    bag.WriteInteger("DEPTH", 2, 1);
    bag.WriteInteger("Edge", 4, 9);
    // Backcolor 0 (black), depth 2 and edge 4; EdgeFlags keeps its default.
    panel.ReadProperties(bag);
    panel.resize(40, 30);
    const platform::Bitmap shown = Shown();
    // Two highlight rings at the top-left and two shadow rings at the bottom-right, with tiles
    // from (2, 2) inward.
    EXPECT_EQ(Pixel(shown, 0, 0), ClassicPalette::kHighlight);
    EXPECT_EQ(Pixel(shown, 1, 1), ClassicPalette::kHighlight);
    EXPECT_EQ(Pixel(shown, 1, 15), ClassicPalette::kHighlight);
    EXPECT_EQ(Pixel(shown, 39, 29), ClassicPalette::kShadow);
    EXPECT_EQ(Pixel(shown, 38, 15), ClassicPalette::kShadow);
    EXPECT_EQ(Pixel(shown, 2, 2), kTile);
    EXPECT_EQ(Pixel(shown, 20, 15), kTile);

    PropertyBag written;
    panel.WriteProperties(written);
    EXPECT_EQ(written.ReadInteger("Backcolor", -1), 0);
    EXPECT_EQ(written.ReadInteger("Depth", -1), 2);
    EXPECT_EQ(written.ReadInteger("Edge", -1), 4);
    // EdgeFlags was never read, so it keeps its default and is not written.
    EXPECT_FALSE(written.Contains("EdgeFlags"));
}

// Edge 9 at depth 1 gives a light outer ring and a dark shadow inner ring at the top-left, in the
// reverse order at the bottom-right.
TEST_F(ContainerTest, TheDefaultBumpEdgeOverlapsItsInnerRingOnlyOnce)
{
    panel.resize(20, 20);
    const platform::Bitmap shown = Shown();
    EXPECT_EQ(Pixel(shown, 0, 0), ClassicPalette::kLight);
    EXPECT_EQ(Pixel(shown, 1, 1), ClassicPalette::kDarkShadow);
    EXPECT_EQ(Pixel(shown, 19, 19), ClassicPalette::kDarkShadow);
    EXPECT_EQ(Pixel(shown, 18, 18), ClassicPalette::kLight);
    EXPECT_EQ(Pixel(shown, 2, 2), kTile);
}

TEST_F(ContainerTest, EdgeZeroOrNoDepthDrawsNoEdge)
{
    panel.resize(20, 20);
    panel.SetEdge(0);
    panel.SetDepth(3);
    EXPECT_EQ(Pixel(Shown(), 0, 0), kTile);
    panel.SetEdge(4);
    panel.SetDepth(0);
    EXPECT_EQ(Pixel(Shown(), 0, 0), kTile);
    // A negative depth also draws no edge.
    panel.SetDepth(-2);
    EXPECT_EQ(Pixel(Shown(), 0, 0), kTile);
}

TEST_F(ContainerTest, WithoutTheBackgroundPictureTheBackColourShows)
{
    PropertyBag bag;
    bag.WriteInteger("Backcolor", 0, 0x8000000F);
    panel.ReadProperties(bag);
    panel.SetBackgroundTiler(nullptr);
    panel.resize(20, 20);
    // With no tiler, the back colour fills the panel: black for 0, then the face colour once the
    // system colour is set.
    EXPECT_EQ(Pixel(Shown(), 10, 10), Rgb(0, 0, 0));
    panel.SetBackcolor(0x8000000F);
    EXPECT_EQ(Pixel(Shown(), 10, 10), ClassicPalette::kFace);
}

TEST_F(ContainerTest, SettersSignalAndRedrawOnlyOnAChange)
{
    panel.resize(20, 20);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::qWait(50); // let the first paints settle
    // Created only after the first paints, so only the setter calls below are counted.
    QSignalSpy changes(&panel, &cContainer::propertyChanged);

    const int tiles = tiler.calls;
    panel.SetDepth(1);
    panel.SetEdge(9);
    panel.SetEdgeFlags(15);
    panel.SetBackcolor(0x8000000F);
    QTest::qWait(50);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(tiler.calls, tiles);

    panel.SetDepth(2);
    panel.SetEdge(4);
    panel.SetEdgeFlags(3);
    panel.SetBackcolor(0);
    ASSERT_EQ(changes.count(), 4);
    EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("Depth"));
    EXPECT_EQ(changes.at(1).at(0).toString(), QStringLiteral("Edge"));
    EXPECT_EQ(changes.at(2).at(0).toString(), QStringLiteral("EdgeFlags"));
    EXPECT_EQ(changes.at(3).at(0).toString(), QStringLiteral("Backcolor"));
    // Redraws are queued, so the test waits for the next tiling rather than expecting it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tiler.calls > tiles; }, 1000));
}

TEST_F(ContainerTest, APaintCausedByItsOwnDrawingDoesNotTileAgain)
{
    panel.resize(20, 20);
    int nested = 0;
    // The first tiling sends a WM_PAINT to the same window; the container must not tile again
    // while its own paint is still under way.
    tiler.onTile = [&](platform::WindowHandle window) {
        if (nested++ == 0)
            platform::SendMessage(window, platform::WM_PAINT);
    };
    Shown();
    EXPECT_EQ(tiler.calls, 1);
    EXPECT_EQ(nested, 1);

    // Once the paint is over, the next one tiles again.
    tiler.onTile = nullptr;
    Shown();
    EXPECT_EQ(tiler.calls, 2);
}

TEST(PropertyBag, ComparesKeysWithoutCaseAndOmitsDefaults)
{
    PropertyBag bag;
    bag.WriteInteger("BCOL", 5, 0);
    EXPECT_EQ(bag.ReadInteger("bcol", 0), 5);
    bag.WriteInteger("bCol", 0, 0);
    EXPECT_FALSE(bag.Contains("BCOL"));
    bag.WriteText("TX", "Save", "");
    EXPECT_EQ(bag.ReadText("tx", ""), "Save");
    EXPECT_EQ(bag.ReadInteger("tx", 7), 7); // another kind of value reads as the fallback
    bag.WriteBoolean("ENAB", true, true);
    // BCOL was removed by writing its default, and ENAB equals its default, so only TX is stored.
    EXPECT_EQ(bag.Size(), 1u);
}

} // namespace
} // namespace quenlark::ui
