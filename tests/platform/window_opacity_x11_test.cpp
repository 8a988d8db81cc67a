// Run under a virtual X server without a compositing manager of its own.
#include "platform/window_opacity.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

// Xlib's macros clash with Qt's names: it comes last.
#include "tests/smoke/x11_windows.h"

namespace quenlark::platform {
namespace {

TEST(WindowOpacityOnX11, ShowsOnlyWhileACompositingManagerRuns)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_NE(display, nullptr);

    EXPECT_FALSE(CanChangeWindowOpacity());
    {
        const smoke::StandInCompositor compositor(display.get());
        ASSERT_TRUE(compositor.Owned());
        EXPECT_TRUE(CanChangeWindowOpacity());
    }
    EXPECT_FALSE(CanChangeWindowOpacity());
}

// The answer found ahead on a worker is the one the display gives, and it is
// used once: a compositing manager that goes away later is seen.
TEST(WindowOpacityOnX11, AnAnswerFoundAheadIsTheDisplaysAndIsUsedOnce)
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_NE(display, nullptr);

    PrepareWindowOpacityCheck();
    EXPECT_FALSE(CanChangeWindowOpacity());
    {
        const smoke::StandInCompositor compositor(display.get());
        ASSERT_TRUE(compositor.Owned());
        PrepareWindowOpacityCheck();
        EXPECT_TRUE(CanChangeWindowOpacity());
        EXPECT_TRUE(CanChangeWindowOpacity());
    }
    PrepareWindowOpacityCheck();
    EXPECT_FALSE(CanChangeWindowOpacity());
    EXPECT_FALSE(CanChangeWindowOpacity());
}

} // namespace
} // namespace quenlark::platform

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
