// Run under a virtual X server without a compositing manager of its own.
#include "platform/window_opacity.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <string>

namespace quenlark::platform {
namespace {

// Claims the selection by which a compositing manager makes itself known,
// and nothing more; closing the connection gives it up.
class StandInCompositor {
public:
    StandInCompositor()
        : display_(XOpenDisplay(nullptr))
    {
        if (display_ == nullptr)
            return;
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display_));
        XSetSelectionOwner(display_, XInternAtom(display_, name.c_str(), False), window_, CurrentTime);
        XSync(display_, False);
    }
    ~StandInCompositor()
    {
        if (display_ == nullptr)
            return;
        XDestroyWindow(display_, window_);
        XSync(display_, False);
        XCloseDisplay(display_);
    }
    StandInCompositor(const StandInCompositor&) = delete;
    StandInCompositor& operator=(const StandInCompositor&) = delete;

    bool Running() const { return display_ != nullptr; }

private:
    Display* display_;
    Window window_ = 0;
};

TEST(WindowOpacityOnX11, ShowsOnlyWhileACompositingManagerRuns)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    EXPECT_FALSE(CanChangeWindowOpacity());
    {
        StandInCompositor compositor;
        ASSERT_TRUE(compositor.Running());
        EXPECT_TRUE(CanChangeWindowOpacity());
    }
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
