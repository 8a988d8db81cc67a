/*
 * Checks the window services layer on plain Qt widgets: ownership, enabling, opacity, shape
 * regions, coordinate conversion, fonts, colours, client-area capture and the modal wait loops.
 * Each test sets a property through the platform call. It then reads the property back through the
 * matching getter, or through Qt's own state or the grabbed pixels.
 */
#include "platform/device_context.h"
#include "platform/display_server.h"
#include "platform/modal_wait.h"
#include "platform/region.h"
#include "platform/window_appearance.h"
#include "platform/window_opacity.h"
#include "platform/window_services.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "tests/support/pixels.h"

#include <gtest/gtest.h>

namespace quenlark::platform {
namespace {

TEST(WindowServices, AnOwnedWindowBelongsToItsOwnerButIsNotItsChild)
{
    // The widget is created without a Qt parent, so it outlives the owner's scope and has to be
    // deleted by hand below.
    auto* owned = new QWidget;
    {
        QWidget owner;
        owner.show();
        SetOwner(owned, &owner);
        owned->show();
        EXPECT_EQ(GetOwner(owned), &owner);
        // Ownership is a transient-parent link between the native windows, not a QObject parent.
        EXPECT_EQ(owned->windowHandle()->transientParent(), owner.windowHandle());
        EXPECT_EQ(owned->parent(), nullptr);
        SetOwner(owned, nullptr);
        EXPECT_EQ(GetOwner(owned), nullptr);
    }
    delete owned; // still alive after its former owner went
}

TEST(WindowServices, EnablingAndTransparency)
{
    QWidget window;
    EnableWindow(&window, false);
    EXPECT_FALSE(IsWindowEnabled(&window));
    EnableWindow(&window, true);
    EXPECT_TRUE(IsWindowEnabled(&window));

    for (int alpha : {0, 2, 128, 255}) {
        SetWindowAlpha(&window, alpha);
        EXPECT_EQ(GetWindowAlpha(&window), alpha);
    }
    // Values above 255 are clamped to 255.
    SetWindowAlpha(&window, 400);
    EXPECT_EQ(GetWindowAlpha(&window), 255);

    // Qt's offscreen platform keeps the value but shows no transparency, so
    // fades are skipped there.
    window.show();
    EXPECT_FALSE(WindowAlphaShows(&window));
}

TEST(WindowServices, TheOffscreenPlatformShowsNoTransparency)
{
    // Qt's offscreen plugin keeps no opacity for its windows, so fades there
    // would only cost time.
    EXPECT_FALSE(CanChangeWindowOpacity());
}

TEST(WindowServices, RegionsShapeTheWindow)
{
    QWidget window;
    window.resize(10, 8);
    Region shape = Region::Rectangle(Rect{0, 0, 10, 8});
    // SubtractPixel returns the region, so removals chain; the corners (0,0) and (9,7) are cut
    // out.
    shape.SubtractPixel(0, 0).SubtractPixel(9, 7);
    EXPECT_FALSE(shape.Contains(Point{0, 0}));
    EXPECT_TRUE(shape.Contains(Point{1, 0}));
    SetWindowRegion(&window, shape, false);
    EXPECT_FALSE(window.mask().contains(QPoint(9, 7)));
    EXPECT_TRUE(window.mask().contains(QPoint(5, 5)));

    const Region oval = Region::Ellipse(Rect{0, 0, 10, 8});
    // The ellipse leaves the rectangle's corner outside and includes the centre (5,4).
    EXPECT_FALSE(oval.Contains(Point{0, 0}));
    EXPECT_TRUE(oval.Contains(Point{5, 4}));

    // An empty region clears the mask rather than hiding the whole window.
    SetWindowRegion(&window, Region(), false);
    EXPECT_TRUE(window.mask().isEmpty());
}

TEST(WindowServices, ClientAndScreenPointsConvert)
{
    QWidget window;
    window.setGeometry(100, 60, 50, 40);
    EXPECT_EQ(GetClientRect(&window), (Rect{0, 0, 50, 40}));
    const Point screen = ClientToScreen(&window, Point{5, 6});
    EXPECT_EQ(ScreenToClient(&window, screen), (Point{5, 6}));
}

TEST(WindowAppearance, FontsKeepTheirPointSizeAndTakePixelsAt96Dpi)
{
    QLineEdit box;
    SetWindowFont(&box, WindowFont{"DejaVu Serif", 9.75, true, false, false, true});
    // 9.75 points at 96 dpi is 9.75 * 96 / 72 = 13 pixels, while GetWindowFont still returns 9.75
    // points.
    EXPECT_EQ(box.font().pixelSize(), 13);
    const WindowFont font = GetWindowFont(&box);
    EXPECT_EQ(font.faceName, "DejaVu Serif");
    EXPECT_DOUBLE_EQ(font.pointSize, 9.75);
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);
    EXPECT_TRUE(font.strikeOut);
}

TEST(WindowAppearance, ColoursShowInTheControl)
{
    QLineEdit box;
    box.resize(80, 24);
    SetWindowBackColor(&box, Rgb(192, 188, 180));
    SetWindowTextColor(&box, Rgb(0, 0, 128));
    EXPECT_EQ(GetWindowBackColor(&box), Rgb(192, 188, 180));
    EXPECT_EQ(GetWindowTextColor(&box), Rgb(0, 0, 128));
    const QImage shown = box.grab().toImage();
    // 0xC0BCB4 is 192, 188, 180 in hex; the mask drops the alpha byte.
    EXPECT_EQ(shown.pixel(40, 12) & 0xFFFFFFu, 0xC0BCB4u);
}

TEST(WindowServices, CaptureCopiesTheClientAreaAsShown)
{
    QLineEdit box;
    box.resize(30, 20);
    SetWindowBackColor(&box, Rgb(10, 20, 30));
    const auto target = testing::MakeCanvas(40, 30, Rgb(255, 255, 255));
    ASSERT_TRUE(CaptureClientArea(&box, *target, 5, 5));
    // The 30 by 20 box is copied with its corner at (5,5), so its middle (15,10) lands at (20,15),
    // and (2,2) keeps the white canvas.
    EXPECT_EQ(target->GetPixel(5 + 15, 5 + 10), Rgb(10, 20, 30));
    EXPECT_EQ(target->GetPixel(2, 2), Rgb(255, 255, 255));

    const auto part = testing::MakeCanvas(40, 30, Rgb(255, 255, 255));
    // The source rectangle runs from (10,5) to (20,15), a 10 by 10 area copied to the origin. So
    // (5,5) has the box colour and (10,10) lies just past the copy.
    ASSERT_TRUE(CaptureClientArea(&box, Rect{10, 5, 20, 15}, *part, 0, 0));
    EXPECT_EQ(part->GetPixel(5, 5), Rgb(10, 20, 30));
    EXPECT_EQ(part->GetPixel(10, 10), Rgb(255, 255, 255));
}

TEST(ModalWait, RunsEventsUntilTheConditionHolds)
{
    bool done = false;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 3)
            done = true;
    });
    timer.start(1);
    // done becomes true on the third 1 ms tick and WaitUntil returns then, so the count is exactly
    // 3.
    WaitUntil([&] { return done; });
    EXPECT_EQ(ticks, 3);

    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    // DoEvents runs the pending zero-delay timer before it returns.
    DoEvents();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace quenlark::platform
