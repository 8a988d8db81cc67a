/*
 * Builds the main window through MainWindowRig, whose Put writes settings before Load and whose
 * context sets the work area, the command line and opacity support. The tests check where the
 * designed controls sit and the idle state that loading ends in. They also check that typing first
 * reaches the question box, how the window is placed in the work area, the "clear" command line,
 * the answer font, and that fade is switched off without opacity support.
 */
#include "tests/app/window/main_window_rig.h"
#include "tests/support/headless_session.h"

#include "core/settings_keys.h"
#include "ui/button/button.h"
#include "ui/container.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace quenlark::testing {
namespace {

using MainWindowLoad = HeadlessWindowTest;

// Divides each twip value by 15 and truncates. For example, {4560, 90, 1500, 315} gives QRect(304,
// 6, 100, 21).
QRect PixelsOf(const TwipRect& twips)
{
    return QRect(twips.left / 15, twips.top / 15, twips.width / 15, twips.height / 15);
}

TEST_F(MainWindowLoad, PlacesTheControlsAsDesigned)
{
    MainWindowRig rig;
    frmMain& main = rig.Load();
    EXPECT_EQ(main.width(), 533);
    EXPECT_EQ(main.height(), 638);
    // The text buttons start 1020 twips apart, so k = 1 starts at 1110 twips, which is 74 pixels.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(main.cmdText(k)->geometry(), PixelsOf({90 + 1020 * k, 90, 990, 315})) << k;
    EXPECT_EQ(main.cmdHex(0)->geometry(), PixelsOf({4560, 90, 1500, 315}));
    EXPECT_EQ(main.cmdHex(1)->geometry(), PixelsOf({6090, 90, 1500, 315}));
    // 5395 / 15 is 359.67, which PixelsOf would truncate to 359, but the window rounds it to 360,
    // hence the literal pixels.
    EXPECT_EQ(main.cmdLines(6)->geometry(), QRect(414, 360, 92, 21)); // 5395 twips down, rounded to the pixel
    EXPECT_EQ(main.txtAnswer()->geometry(), QRect(6, 32, 500, 349));  // 5230 twips, rounded to the pixel
    EXPECT_EQ(main.picZen()->geometry(), PixelsOf({90, 90, 7500, 5625}));
    EXPECT_EQ(main.cmdTlb(ToolbarCommand::Exit)->geometry(), PixelsOf({30 + 8 * 870, 45, 795, 810}));
    // The toolbar box overhangs by one pixel on each side: it sits at -1, -1 and is 535 wide
    // against the 533-pixel window.
    EXPECT_EQ(main.picTlb()->geometry(), QRect(-1, -1, 535, 63));
    EXPECT_EQ(main.txtQuestion()->geometry(), PixelsOf({150, 1050, 7695, 315}));

    main.SetAnswerFullHeight(false);
    // 4900 / 15 is 326.67, rounded to 327.
    EXPECT_EQ(main.txtAnswer()->height(), 327); // 4900 twips
}

TEST_F(MainWindowLoad, EndsInTheIdleStateWithTheStartCaption)
{
    MainWindowRig rig;
    frmMain& main = rig.Load();
    EXPECT_EQ(main.windowTitle(), QStringLiteral(" Quenlark"));
    EXPECT_FALSE(main.windowIcon().pixmap(32).isNull());
    EXPECT_TRUE(main.isVisible());
    // The nine flags follow toolbar order, and the loop checks every button's own enabled state
    // against them.
    EXPECT_EQ(main.Toolbar().enabled, (std::array<bool, 9>{true, false, true, false, true, true, true, true, true}));
    for (const ToolbarCommand button : kToolbarCommands)
        EXPECT_EQ(main.cmdTlb(button)->Enabled(), main.Toolbar().Enabled(button)) << ToolbarIndex(button);
    EXPECT_TRUE(main.txtQuestion()->isEnabled());
    EXPECT_FALSE(main.cmdText(0)->Enabled());
    EXPECT_FALSE(main.cmdLines(6)->Enabled());
    EXPECT_TRUE(main.picZen()->isVisible());
    EXPECT_FALSE(main.txtAnswer()->isVisible());
    EXPECT_FALSE(main.cmdTlb(ToolbarCommand::Cast)->PictureNormal().isNull());
    ASSERT_NE(main.Figure(), nullptr);
    // The empty figure is drawn before the window first shows: gradient, and
    // the lowest empty place 16 pixels above the bottom of the inner area.
    const QImage figure = main.picHex()->grab().toImage();
    const int border = main.picHex()->Border();
    EXPECT_EQ(figure.pixel(border, border), qRgb(255, 255, 64));
    EXPECT_EQ(figure.pixel(border + 40, border + main.picHex()->ScaleHeight() - 16), qRgb(64, 224, 64));
    // Loading went through Start exactly once, and no other call was recorded.
    EXPECT_EQ(rig.counter.calls, std::vector<std::string>{"Start"});
    // No maximize button and a fixed size.
    EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(main.minimumSize(), main.maximumSize());
}

// Parametrised by the Fade setting's text, so focus is checked both with and without fading.
class MainWindowFocus : public HeadlessWindowTest, public ::testing::WithParamInterface<const char*> {};

// The reset asks for the question box while the window is still hidden; what
// is typed first must land there and not press the toolbar button that the
// window would otherwise focus first.
TEST_P(MainWindowFocus, TheQuestionBoxHasTheFocusOnceTheWindowShows)
{
    MainWindowRig rig;
    rig.Put("App", "Fade", GetParam());
    frmMain& main = rig.Load();
    // Focus is read only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QWidget* focused = QApplication::focusWidget();
    EXPECT_EQ(focused, main.txtQuestion());
    // The ASSERT comes after the EXPECT so that a null focus widget stops the test before
    // keyClicks.
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, QStringLiteral("Will it rain?"));
    EXPECT_EQ(main.txtQuestion()->text(), QStringLiteral("Will it rain?"));
    // Typing must not run a toolbar command: the counter still holds only "Start".
    EXPECT_EQ(rig.counter.calls, std::vector<std::string>{"Start"});
}

INSTANTIATE_TEST_SUITE_P(FadeOnAndOff, MainWindowFocus, ::testing::Values("True", "False"),
                         [](const auto& info) { return std::string(info.param) == "True" ? "Faded" : "AtOnce"; });

TEST_F(MainWindowLoad, AnEmptyStoreCentresTheWindowInTheWorkArea)
{
    MainWindowRig rig;
    rig.context.workArea = WorkAreaOf(100, 40, 1000, 900);
    frmMain& main = rig.Load();
    // Integer centring: (1000 - 533) / 2 = 233 and (900 - 638) / 2 = 131, placing the window at
    // 333, 171.
    EXPECT_EQ(main.pos(), QPoint(100 + (1000 - 533) / 2, 40 + (900 - 638) / 2));
}

TEST_F(MainWindowLoad, AStoredPositionOutsideTheWorkAreaIsMovedBackInside)
{
    MainWindowRig rig;
    rig.Put("App", "Left", "-3000");
    rig.Put("App", "Top", "99999");
    frmMain& main = rig.Load();
    // Left -3000 and top 99999 twips fall outside, so the frame moves to the left edge, with its
    // bottom resting on row 1024.
    EXPECT_EQ(main.frameGeometry().topLeft(), QPoint(0, 1024 - main.frameGeometry().height()));

    MainWindowRig inside;
    inside.Put("App", "Left", "1500");
    inside.Put("App", "Top", "750");
    // Values inside the area are converted directly: 1500 / 15 = 100 and 750 / 15 = 50.
    EXPECT_EQ(inside.Load().pos(), QPoint(100, 50));
}

// Before the first show the frame is not known; the window is kept inside
// again once it is, so that no part of the frame lies beyond the work area.
TEST_F(MainWindowLoad, TheWholeFrameLiesInTheWorkAreaOnceItIsKnown)
{
    // One pair lies beyond the right and bottom, the other beyond the left and bottom.
    for (const auto& [left, top] : {std::pair{"99999", "99999"}, std::pair{"-3000", "15000"}}) {
        MainWindowRig rig;
        rig.context.workArea = WorkAreaOf(20, 10, 1200, 900);
        rig.Put("App", "Left", left);
        rig.Put("App", "Top", top);
        frmMain& main = rig.Load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        const QRect frame = main.frameGeometry();
        // When the frame equals the client geometry, the platform gives nothing to check, so the
        // test stops.
        ASSERT_NE(frame, main.geometry()) << "the platform gives no frame to test with";
        EXPECT_TRUE(QRect(20, 10, 1200, 900).contains(frame)) << left << " " << top;
        // QRect::bottom is the last row inside, so 10 + 900 - 1 puts the frame on the work area's
        // bottom edge.
        EXPECT_EQ(frame.bottom(), 10 + 900 - 1);
    }
}

TEST_F(MainWindowLoad, ClearEmptiesTheStoreBeforeTheOptionsAreRead)
{
    MainWindowRig rig;
    rig.Put("App", "Blank", "False");
    rig.Put("App", "ToolTips", "False");
    rig.Put("Find", "Left", "10");
    // "clear" with spaces around it still empties the store before the options are read. Blank and
    // ToolTips therefore come out true, and the Find key is gone.
    rig.context.commandLine = " clear ";
    rig.Load();
    EXPECT_TRUE(rig.options.Blank);
    EXPECT_TRUE(rig.options.ToolTips);
    EXPECT_EQ(rig.Stored("Find", "Left"), "<missing>");
}

TEST_F(MainWindowLoad, TheAnswerFontComesFromTheStore)
{
    MainWindowRig rig;
    rig.Put("App", "FontName", "DejaVu Sans");
    rig.Put("App", "FontSize", "12");
    rig.Put("App", "FontItalic", "True");
    rig.Put("App", "FontColor", "255");
    rig.Put("App", "FontColorChosen", "True");
    frmMain& main = rig.Load();
    const QFont font = main.txtAnswer()->font();
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(font.pixelSize(), 16); // 12 points at 96 dpi
    EXPECT_TRUE(font.italic());
    // Stored colour 255, marked as chosen, gives the answer text pure red.
    EXPECT_EQ(main.txtAnswer()->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(MainWindowLoad, APlatformWithoutWindowOpacityTurnsFadeOff)
{
    MainWindowRig rig;
    rig.Put("App", "Fade", "True");
    rig.context.opacityChangeable = false;
    rig.Load();
    // Fade is switched off in the options despite the stored True, and the effects take no
    // calibration.
    EXPECT_FALSE(rig.options.Fade);
    EXPECT_FALSE(rig.effects.Calibration().taken);
}

} // namespace
} // namespace quenlark::testing
