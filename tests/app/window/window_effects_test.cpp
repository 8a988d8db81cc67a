/*
 * Tests the visual effects code against real widgets in a headless session. This covers fading
 * windows in and out, including when fading is skipped, where the focus lands, and how the first
 * fade's calibration is kept for later ones. It also covers the Delay event pump, a size grip
 * drawn and hit-tested through the message-hook classes, copying a window's client image, the
 * splash drawn over a picture, and text box margins. EnabledChanges counts enable toggles to tell
 * a real fade from an instant show.
 */
#include "tests/support/headless_session.h"
#include "tests/support/pixels.h"

#include "app/effects/client_image.h"
#include "app/effects/size_grip_routines.h"
#include "app/effects/text_margins.h"
#include "app/effects/window_effects.h"
#include "app/splash/frm_splash.h"
#include "platform/window_procedure.h"
#include "ui/i_super_class.h"
#include "ui/super_class.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace quenlark::testing {
namespace {

using WindowEffectsTest = HeadlessWindowTest;
using platform::Rgb;

// Counts how often a window's enabled state changes: a fade-in disables the
// window for its length.
class EnabledChanges final : public QObject {
public:
    // The filter is installed on construction and stays on the window for the object's life.
    explicit EnabledChanges(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            ++count;
        // Returning false lets every event carry on to the window unchanged.
        return false;
    }
};

TEST_F(WindowEffectsTest, WithoutFadeOrWithoutTransparencyWindowsAppearAndGoAtOnce)
{
    struct Case {
        const char* name;
        bool fade;
        WindowEffects::AlphaShows alphaShows;
    };
    for (const Case& c : {Case{"Fade off", false, AlphaShownOnDisplay},
                          Case{"no transparency on the display", true, [](QWidget*) { return false; }}}) {
        AppOptions options;
        options.Fade = c.fade;
        WindowEffects effects(options, c.alphaShows);
        QWidget window;
        window.resize(200, 100);
        EnabledChanges changes(&window);
        bool eventsRan = false;
        // This zero-delay timer can only fire if something runs the event loop, so the flag
        // checked below shows whether showing or hiding waited.
        QTimer::singleShot(0, [&eventsRan] { eventsRan = true; });
        effects.ShowFaded(&window, nullptr, nullptr, 400);
        EXPECT_TRUE(window.isVisible()) << c.name;
        // No enable toggles means no fade ran, and so no calibration was taken.
        EXPECT_EQ(changes.count, 0) << c.name;
        EXPECT_FALSE(effects.Calibration().taken) << c.name;
        effects.HideFaded(&window, 500);
        EXPECT_FALSE(window.isVisible()) << c.name;
        EXPECT_FALSE(eventsRan) << c.name << ": neither waited";
    }
}

TEST_F(WindowEffectsTest, AFadedWindowGivesTheFocusBackToItsControlOnceItTakesInput)
{
    AppOptions options;
    WindowEffects effects(options);
    QWidget window;
    window.resize(200, 100);
    // Not kept; it only makes sure the chosen control is not where the focus would land by
    // default.
    new QLineEdit(&window); // first in the tab order: where the focus would fall by itself
    auto* chosen = new QLineEdit(&window);
    effects.ShowFaded(&window, nullptr, chosen, 400);
    EXPECT_EQ(window.focusWidget(), chosen);
    // A duration of zero hides the window without waiting.
    effects.HideFaded(&window, 0);

    // Without a control named, the one that had the focus keeps it.
    effects.ShowFaded(&window, nullptr, nullptr, 400);
    EXPECT_EQ(window.focusWidget(), chosen);
}

// The first fade measures a window of 200 by 100, an area of 20000; later fades reuse that
// calibration and do not measure again.
TEST_F(WindowEffectsTest, TheFirstFadeCalibratesAndLaterOnesReuseIt)
{
    AppOptions options;
    WindowEffects effects(options, AlphaShownOnDisplay);
    QWidget first;
    first.resize(200, 100);
    EnabledChanges changes(&first);
    effects.ShowFaded(&first, nullptr, nullptr, 400);
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(first.isEnabled());
    EXPECT_EQ(first.windowOpacity(), 1.0);
    // A fade disables the window and enables it again once done, so the count is 2.
    EXPECT_EQ(changes.count, 2); // disabled for the fade, enabled after it
    ASSERT_TRUE(effects.Calibration().taken);
    EXPECT_EQ(effects.Calibration().area, 200 * 100);

    QWidget second;
    second.resize(250, 120);
    effects.ShowFaded(&second, &first, nullptr, 400);
    EXPECT_TRUE(second.isVisible());
    // The second window covers 30000, yet the calibration still records 20000, so it was not taken
    // again.
    EXPECT_EQ(effects.Calibration().area, 200 * 100);

    effects.HideFaded(&second, 50);
    EXPECT_FALSE(second.isVisible());
    // Hiding puts the opacity back to full, so the next plain show is not left transparent.
    EXPECT_EQ(second.windowOpacity(), 1.0); // shown opaque next time
}

TEST_F(WindowEffectsTest, AWindowMoreThanThreeTimesTheCalibratedAreaIsShownAtOnce)
{
    AppOptions options;
    WindowEffects effects(options, AlphaShownOnDisplay);
    QWidget small;
    small.resize(100, 100);
    effects.ShowFaded(&small, nullptr, nullptr, 400);

    QWidget large;
    // 200 by 151 is 30200, just over three times the 10000 calibrated on the small window; 200 by
    // 150 would be exactly three times and would still fade.
    large.resize(200, 151);
    EnabledChanges changes(&large);
    effects.ShowFaded(&large, nullptr, nullptr, 400);
    EXPECT_TRUE(large.isVisible());
    // No enable toggles: the large window was shown without a fade.
    EXPECT_EQ(changes.count, 0);
}

TEST_F(WindowEffectsTest, DelayLetsPendingEventsRun)
{
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    WindowEffects::Delay(30);
    EXPECT_TRUE(ran);
}

// A resizable window that keeps its grip the way the resizable forms do.
class GripWindow final : public QWidget, private ui::iSuperClass {
public:
    GripWindow()
    {
        // Paint, hit-test and size messages are hooked so the grip can be drawn, found by the
        // pointer and redrawn after a resize.
        for (const platform::MessageId message : {platform::WM_PAINT, platform::WM_NCHITTEST, platform::WM_SIZE})
            hook_.AddMsg(message, false);
        // Hooks this widget with the window itself as the callback object; the destructor removes
        // the hook before the widget goes.
        hook_.Subclass(this, *this);
    }
    ~GripWindow() override { hook_.UnSubclass(); }
    platform::Rect square;

private:
    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg, platform::WParam,
               platform::LParam lParam) override
    {
        // square is handed to the grip routines on each hooked message and ends as a 16-pixel
        // square in the bottom-right corner.
        if (uMsg == platform::WM_PAINT)
            DrawSizeGrip(hWnd, square);
        else if (uMsg == platform::WM_NCHITTEST)
            HitTestSizeGrip(hWnd, square, lParam, lReturn);
        else if (uMsg == platform::WM_SIZE)
            InvalidateSizeGrip(hWnd, square);
    }
    // Nothing happens before the default handling; all grip work is done in After.
    void Before(std::int32_t&, platform::LResult&, platform::WindowHandle, platform::MessageId, platform::WParam,
                platform::LParam) override
    {
    }
    ui::cSuperClass hook_;
};

// Converts a Qt pixel into the platform colour type so it can be compared with Rgb values.
platform::ColorRef PixelOf(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return Rgb(qRed(p), qGreen(p), qBlue(p));
}

TEST_F(WindowEffectsTest, TheSizeGripIsDrawnInTheCornerAndResizesFromThere)
{
    GripWindow window;
    window.resize(200, 120);
    window.show();
    QImage shown = window.grab().toImage();
    EXPECT_EQ(window.square, (platform::Rect{184, 104, 200, 120}));
    // The corner pixel and points along the bottom and right edges are black, while the point on
    // the diagonal checked below is white.
    EXPECT_EQ(PixelOf(shown, 199, 119), Rgb(0, 0, 0));
    EXPECT_EQ(PixelOf(shown, 190, 119), Rgb(0, 0, 0));
    EXPECT_EQ(PixelOf(shown, 199, 110), Rgb(0, 0, 0));
    EXPECT_EQ(PixelOf(shown, 190, 114), Rgb(255, 255, 255)); // on the diagonal

    // Hit-test messages take screen coordinates in lParam, so client points are mapped to global
    // ones first.
    const auto hit = [&window](int x, int y) {
        const QPoint global = window.mapToGlobal(QPoint(x, y));
        return platform::SendMessage(&window, platform::WM_NCHITTEST, 0, platform::MakeLParam(global.x(), global.y()));
    };
    EXPECT_EQ(hit(190, 110), platform::HTBOTTOMRIGHT);
    EXPECT_EQ(hit(100, 60), platform::HTCLIENT);

    window.resize(260, 150);
    shown = window.grab().toImage();
    // After the resize to 260 by 150, the square has moved to the new corner, 244, 134 to 260,
    // 150.
    EXPECT_EQ(window.square, (platform::Rect{244, 134, 260, 150}));
    EXPECT_EQ(PixelOf(shown, 259, 149), Rgb(0, 0, 0));
}

TEST_F(WindowEffectsTest, CopyClientImageCopiesWhatTheWindowShows)
{
    QWidget window;
    window.resize(120, 80);
    auto* child = new QLabel(&window);
    child->setGeometry(10, 10, 30, 20);
    child->setAutoFillBackground(true);
    QPalette red = child->palette();
    red.setColor(QPalette::Window, QColor(200, 0, 0));
    child->setPalette(red);
    window.show();
    // The canvas starts filled with an odd colour, so any pixel still holding it was never copied
    // over.
    const auto canvas = MakeCanvas(120, 80, Rgb(1, 2, 3));
    CopyClientImage(&window, *canvas);
    EXPECT_EQ(canvas->GetPixel(20, 15), Rgb(200, 0, 0));
    // A pixel outside the red label must also have been overwritten, proving the whole client area
    // was copied.
    EXPECT_NE(canvas->GetPixel(80, 60), Rgb(1, 2, 3));
}

TEST_F(WindowEffectsTest, TheSplashLiesOverThePictureAndAnswersPrintClient)
{
    AppOptions options;
    // Fade is off so the splash shows at once and can be checked straight away.
    options.Fade = false;
    WindowEffects effects(options);
    QWidget main;
    main.move(100, 80);
    main.resize(300, 200);
    auto* picture = new QLabel(&main);
    picture->setGeometry(20, 30, 50, 40);
    main.show();

    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    frmSplash splash(effects);
    splash.ShowMe(picture, image, false);
    EXPECT_TRUE(splash.isVisible());
    // The splash sits exactly over the picture in screen coordinates, at the image's 50 by 40
    // size.
    EXPECT_EQ(splash.geometry(), QRect(picture->mapToGlobal(QPoint(0, 0)), QSize(50, 40)));

    const auto canvas = MakeCanvas(50, 40, Rgb(1, 2, 3));
    // The canvas goes in wParam and PRF_CLIENT asks for the client area only; the centre pixel
    // must then hold the image's fill colour.
    platform::SendMessage(&splash, platform::WM_PRINTCLIENT, platform::ToWParam(canvas.get()), platform::PRF_CLIENT);
    EXPECT_EQ(canvas->GetPixel(25, 20), Rgb(10, 200, 30));
}

TEST_F(WindowEffectsTest, TextBoxesGetTwoPixelMarginsLeftAndRight)
{
    QLineEdit line;
    SetTextMargins(&line);
    EXPECT_EQ(line.textMargins(), QMargins(2, 0, 2, 0));
}

} // namespace
} // namespace quenlark::testing
