// How the button answers the mouse and the keyboard, through real events, and
// how its properties and its window's own switches (enabled, font, redraw)
// follow one another.

#include "tests/ui/button/button_stage.h"

#include <QFont>
#include <QSignalSpy>
#include <QTest>

#include <QStringList>

using quenlark::testing::ButtonStage;
using quenlark::testing::Classic;

namespace {

// True while the type 7 button is drawn pressed.
bool DrawnDown(const ButtonStage& stage) { return stage.Pixel(0, 0) == Classic::kShadow; }

} // namespace

// A Qt Test case: QTEST_MAIN runs each private slot as one test, after initTestCase, and every
// test builds its own ButtonStage of a button and another focusable widget in a window.
class ButtonInputTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so the pixel checks can compare against the Classic constants.
    void initTestCase() { quenlark::testing::UseClassicColours(); }

    void leftClickClicks();
    void rightButtonNeverClicks();
    void toggleModeKeepsTheButtonPressed();
    void valueFromCodeRedrawsWithoutClick();
    void dragOffAndBack();
    void releaseOffTheButtonDoesNotClick();
    void doubleClickIsTwoClicks();
    void spaceClicksOnlyAfterASpacePress();
    void arrowsMoveTheFocus();
    void accessKey_data();
    void accessKey();
    void disabledButtonIgnoresItsAccessKey();
    void enterAndLeaveComeAfterTheirRedraws();
    void pointerMovesCostNothingAfterTheFirst();
    void mouseDownHandlerChangesTheButton();
    void savedDataUsesTheKeys();
    void enabledFollowsTheWindowBothWays();
    void fontFollowsTheWindowBothWays();
    void refreshFollowsTheWindowBothWays();
};

// ButtonStage(7) holds a type 7 button; the spy counts Click signals, and DrawnDown reads the
// corner pixel after each real press and release.
void ButtonInputTest::leftClickClicks()
{
    ButtonStage stage(7);
    QSignalSpy clicks(&stage.Button(), &quenlark::ui::cButton::Click);
    QTest::mousePress(&stage.Button(), Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QVERIFY(DrawnDown(stage));
    QTest::mouseRelease(&stage.Button(), Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QVERIFY(!DrawnDown(stage));
    QCOMPARE(clicks.count(), 1);
}

// A right press is never drawn down, including the second press of a double-click, and neither
// press clicks.
void ButtonInputTest::rightButtonNeverClicks()
{
    ButtonStage stage(7);
    QSignalSpy clicks(&stage.Button(), &quenlark::ui::cButton::Click);
    QTest::mousePress(&stage.Button(), Qt::RightButton, Qt::NoModifier, stage.Centre());
    QVERIFY(!DrawnDown(stage));
    QTest::mouseRelease(&stage.Button(), Qt::RightButton, Qt::NoModifier, stage.Centre());
    // The second press of a double-click comes as a double-click event.
    QTest::mouseDClick(&stage.Button(), Qt::RightButton, Qt::NoModifier, stage.Centre());
    QVERIFY(!DrawnDown(stage));
    QTest::mouseRelease(&stage.Button(), Qt::RightButton, Qt::NoModifier, stage.Centre());
    QCOMPARE(clicks.count(), 0);
}

// Moving the focus to the other widget keeps a toggled-on button drawn down; the second click
// turns Value off and draws up, and both clicks raise Click.
void ButtonInputTest::toggleModeKeepsTheButtonPressed()
{
    ButtonStage stage(7);
    stage.Button().SetCheckBoxBehaviour(true);
    QSignalSpy clicks(&stage.Button(), &quenlark::ui::cButton::Click);
    QTest::mouseClick(&stage.Button(), Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QVERIFY(stage.Button().Value());
    QVERIFY(DrawnDown(stage));
    stage.Other().setFocus();
    QVERIFY(DrawnDown(stage));
    QTest::mouseClick(&stage.Button(), Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QVERIFY(!stage.Button().Value());
    QVERIFY(!DrawnDown(stage));
    QCOMPARE(clicks.count(), 2);
}

// SetValue outside toggle mode changes nothing on screen; turning toggle mode on draws the true
// value down, and SetValue(false) then draws up without a Click.
void ButtonInputTest::valueFromCodeRedrawsWithoutClick()
{
    ButtonStage stage(7);
    QSignalSpy clicks(&stage.Button(), &quenlark::ui::cButton::Click);
    stage.Button().SetValue(true);
    QVERIFY(!DrawnDown(stage)); // not in toggle mode
    stage.Button().SetCheckBoxBehaviour(true);
    QVERIFY(DrawnDown(stage));
    stage.Button().SetValue(false);
    QVERIFY(!DrawnDown(stage));
    QCOMPARE(clicks.count(), 0);
}

// 150,12 lies off the button, so the drag draws up there and down again on return; the release on
// the button still clicks once.
void ButtonInputTest::dragOffAndBack()
{
    ButtonStage stage(7);
    quenlark::ui::cButton& b = stage.Button();
    QSignalSpy clicks(&b, &quenlark::ui::cButton::Click);
    QSignalSpy enters(&b, &quenlark::ui::cButton::MouseEnter);
    QTest::mouseMove(&b, stage.Centre());
    QCOMPARE(enters.count(), 1);
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QVERIFY(DrawnDown(stage));
    QTest::mouseMove(&b, QPoint(150, 12));
    QVERIFY(!DrawnDown(stage));
    QTest::mouseMove(&b, stage.Centre());
    QVERIFY(DrawnDown(stage));
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QVERIFY(!DrawnDown(stage));
    QCOMPARE(clicks.count(), 1);
    // Coming back pressed did not count as hovering: the next plain move enters.
    QTest::mouseMove(&b, stage.Centre() + QPoint(1, 0));
    QCOMPARE(enters.count(), 2);
}

// A release off the button leaves it drawn up and raises no Click.
void ButtonInputTest::releaseOffTheButtonDoesNotClick()
{
    ButtonStage stage(7);
    quenlark::ui::cButton& b = stage.Button();
    QSignalSpy clicks(&b, &quenlark::ui::cButton::Click);
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QTest::mouseMove(&b, QPoint(150, 12));
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(150, 12));
    QVERIFY(!DrawnDown(stage));
    QCOMPARE(clicks.count(), 0);
}

// The connected lambda takes references, as the MouseDown signal's parameters are, and logs the
// code and position given to each press. The counts show that each double-click press reaches
// MouseDown with its own position and that its release clicks.
void ButtonInputTest::doubleClickIsTwoClicks()
{
    ButtonStage stage(7);
    QSignalSpy clicks(&stage.Button(), &quenlark::ui::cButton::Click);
    QStringList log;
    connect(&stage.Button(), &quenlark::ui::cButton::MouseDown,
            [&log](std::int16_t& button, std::int16_t&, float& x, float& y) {
                log << QStringLiteral("down %1 at %2,%3").arg(button).arg(x).arg(y);
            });
    // The window system reports the second press of a double-click as a
    // double-click event of its own; three quick pairs are six clicks.
    for (int pair = 0; pair < 3; ++pair) {
        QTest::mousePress(&stage.Button(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(&stage.Button(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseDClick(&stage.Button(), Qt::LeftButton, Qt::NoModifier, QPoint(12, 9));
        QVERIFY(DrawnDown(stage));
        QTest::mouseRelease(&stage.Button(), Qt::LeftButton, Qt::NoModifier, QPoint(12, 9));
        QVERIFY(!DrawnDown(stage));
    }
    QCOMPARE(log.count(QStringLiteral("down 1 at 10,10")), 3);
    QCOMPARE(log.count(QStringLiteral("down 1 at 12,9")), 3);
    QCOMPARE(clicks.count(), 6);
}

// The button needs the focus to get key events. A space release alone does not click; a press and
// release draws down, then up, and clicks once; pressing A between them cancels the click. In
// toggle mode keyClick, a press and a release, turns Value on and leaves the button drawn down.
void ButtonInputTest::spaceClicksOnlyAfterASpacePress()
{
    ButtonStage stage(7);
    quenlark::ui::cButton& b = stage.Button();
    b.setFocus();
    QSignalSpy clicks(&b, &quenlark::ui::cButton::Click);
    QTest::keyRelease(&b, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);

    QTest::keyPress(&b, Qt::Key_Space);
    QVERIFY(DrawnDown(stage));
    QTest::keyRelease(&b, Qt::Key_Space);
    QVERIFY(!DrawnDown(stage));
    QCOMPARE(clicks.count(), 1);

    QTest::keyPress(&b, Qt::Key_Space);
    QTest::keyPress(&b, Qt::Key_A);
    QTest::keyRelease(&b, Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!DrawnDown(stage));

    b.SetCheckBoxBehaviour(true);
    QTest::keyClick(&b, Qt::Key_Space);
    QVERIFY(b.Value());
    QVERIFY(DrawnDown(stage));
    QCOMPARE(clicks.count(), 2);
}

// Right moves the focus from the button to the other widget, and Up on that widget brings it back.
void ButtonInputTest::arrowsMoveTheFocus()
{
    ButtonStage stage(7);
    stage.Button().setFocus();
    QTest::keyClick(&stage.Button(), Qt::Key_Right);
    QVERIFY(stage.Other().hasFocus());
    QTest::keyClick(&stage.Other(), Qt::Key_Up);
    QVERIFY(stage.Button().hasFocus());
}

// Each row pairs a caption with a key sent with Alt: the letter after a single & is the access
// key, && is a literal ampersand, and a trailing & marks nothing.
void ButtonInputTest::accessKey_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("marked") << QStringLiteral("&Save") << int(Qt::Key_S) << true;
    QTest::newRow("other letter") << QStringLiteral("&Save") << int(Qt::Key_A) << false;
    QTest::newRow("after doubled") << QStringLiteral("Fish && &Chips") << int(Qt::Key_C) << true;
    QTest::newRow("doubled only") << QStringLiteral("Fish && Chips") << int(Qt::Key_C) << false;
    QTest::newRow("marker last") << QStringLiteral("Save&") << int(Qt::Key_S) << false;
}

void ButtonInputTest::accessKey()
{
    QFETCH(QString, caption);
    QFETCH(int, key);
    QFETCH(bool, clicks);
    ButtonStage stage(7);
    stage.Button().SetCaption(caption);
    QSignalSpy clicked(&stage.Button(), &quenlark::ui::cButton::Click);
    stage.Other().setFocus();
    // The key goes to the other widget, which holds the focus, so a click can only come through
    // the access key.
    QTest::keyClick(&stage.Other(), static_cast<Qt::Key>(key), Qt::AltModifier);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
}

// While the button is disabled Alt+S is ignored; after enabling it the same key clicks once.
void ButtonInputTest::disabledButtonIgnoresItsAccessKey()
{
    ButtonStage stage(7);
    QSignalSpy clicked(&stage.Button(), &quenlark::ui::cButton::Click);
    stage.Button().SetEnabled(false);
    stage.Other().setFocus();
    QTest::keyClick(&stage.Other(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(clicked.count(), 0);
    stage.Button().SetEnabled(true);
    QTest::keyClick(&stage.Other(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(clicked.count(), 1);
}

// Each handler reads the corner pixel as its event arrives: a type 8 corner is kHighlight while
// hovered and kFace otherwise, so "raised" at entry and "flat" at leave show that each event comes
// after its redraw. The second move adds only MouseMove, and QTRY_COMPARE keeps retrying until the
// log matches or it times out.
void ButtonInputTest::enterAndLeaveComeAfterTheirRedraws()
{
    ButtonStage stage(8);
    quenlark::ui::cButton& b = stage.Button();
    QStringList log;
    connect(&b, &quenlark::ui::cButton::MouseMove,
            [&log](std::int16_t&, std::int16_t&, float&, float&) { log << QStringLiteral("MouseMove"); });
    connect(&b, &quenlark::ui::cButton::MouseEnter, [&] {
        // Type 8 shows its bevel only while hovered.
        log << (stage.Pixel(0, 0) == Classic::kHighlight ? QStringLiteral("MouseEnter raised")
                                                         : QStringLiteral("MouseEnter flat"));
    });
    connect(&b, &quenlark::ui::cButton::MouseLeave, [&] {
        log << (stage.Pixel(0, 0) == Classic::kFace ? QStringLiteral("MouseLeave flat")
                                                    : QStringLiteral("MouseLeave raised"));
    });
    QTest::mouseMove(&b, stage.Centre());
    QTest::mouseMove(&b, stage.Centre() + QPoint(2, 0));
    QTest::mouseMove(&stage.Window(), stage.Outside());
    QTRY_COMPARE(log,
                 (QStringList{QStringLiteral("MouseMove"), QStringLiteral("MouseEnter raised"),
                              QStringLiteral("MouseMove"), QStringLiteral("MouseLeave flat")}));
}

// A type 9 button redraws once when the pointer first enters and not for the eleven later moves
// across it, x from 5 to 55.
void ButtonInputTest::pointerMovesCostNothingAfterTheFirst()
{
    ButtonStage stage(9);
    quenlark::ui::cButton& b = stage.Button();
    const int before = b.RedrawCount();
    QTest::mouseMove(&b, stage.Centre());
    QCOMPARE(b.RedrawCount(), before + 1);
    for (int x = 5; x < 60; x += 5)
        QTest::mouseMove(&b, QPoint(x, 12));
    QCOMPARE(b.RedrawCount(), before + 1);

    // Pressed: drawn down (and again as it takes the focus), then moves on
    // the button change nothing.
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, stage.Centre());
    // The press adds one or more redraws, so only a rise is checked.
    QVERIFY(b.RedrawCount() > before + 1);
    const int pressed = b.RedrawCount();
    for (int x = 5; x < 60; x += 5)
        QTest::mouseMove(&b, QPoint(x, 12));
    QCOMPARE(b.RedrawCount(), pressed);
}

// The handler rewrites the button code to 2, so the left press is handled as a right one: not
// drawn down and no Click.
void ButtonInputTest::mouseDownHandlerChangesTheButton()
{
    ButtonStage stage(7);
    QSignalSpy clicks(&stage.Button(), &quenlark::ui::cButton::Click);
    // A handler that makes every press a right-button press.
    connect(&stage.Button(), &quenlark::ui::cButton::MouseDown,
            [](std::int16_t& button, std::int16_t&, float&, float&) { button = 2; });
    QTest::mousePress(&stage.Button(), Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QVERIFY(!DrawnDown(stage));
    QTest::mouseRelease(&stage.Button(), Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QCOMPARE(clicks.count(), 0);
}

// The keys are written in lower case and still found. BackOver equals the 0xFFFFFF read for bcol
// because hover colours default to the colours read. When the button writes, BCOLO equals BCOL and
// is dropped, and FCOL was never set.
void ButtonInputTest::savedDataUsesTheKeys()
{
    ButtonStage stage(7);
    quenlark::ui::PropertyBag bag;
    bag.WriteInteger("btype", 3, 2);
    bag.WriteText("tx", "&OK", "");
    bag.WriteInteger("bcol", 0xFFFFFF, 0);
    stage.Button().ReadProperties(bag);
    QCOMPARE(stage.Button().ButtonType(), 3);
    QCOMPARE(stage.Button().Caption(), QStringLiteral("&OK"));
    QCOMPARE(stage.Button().BackOver(), 0xFFFFFFu);
    // Drawn at once, as a type 3 button: its dark blue border.
    QCOMPARE(stage.Pixel(30, 0), quenlark::platform::Rgb(0, 60, 115));

    quenlark::ui::PropertyBag written;
    stage.Button().WriteProperties(written);
    QVERIFY(written.Contains("BTYPE"));
    QVERIFY(written.Contains("BCOL"));
    QVERIFY(!written.Contains("BCOLO"));
    QVERIFY(!written.Contains("FCOL"));
    QCOMPARE(written.ReadText("TX", ""), std::string("&OK"));
    QCOMPARE(stage.Button().Version(), QStringLiteral("2.0.6"));
}

// The caption mode of a disabled look.
constexpr int kDrawnDisabled = 3;

// SetEnabled(false) also disables the widget and draws in caption mode kDrawnDisabled. The
// widget's own setEnabled updates Enabled, with one redraw each way. Disabling the parent window
// only clears isEnabled: Enabled stays true and nothing is redrawn.
void ButtonInputTest::enabledFollowsTheWindowBothWays()
{
    ButtonStage stage(7);
    quenlark::ui::cButton& b = stage.Button();
    b.SetEnabled(false);
    QVERIFY(!b.isEnabled());
    QCOMPARE(b.Behaviour().LastCaptionMode(), kDrawnDisabled);

    const int before = b.RedrawCount();
    b.setEnabled(true);
    QVERIFY(b.Enabled());
    QCOMPARE(b.RedrawCount(), before + 1);
    QVERIFY(b.Behaviour().LastCaptionMode() != kDrawnDisabled);
    b.setEnabled(false);
    QVERIFY(!b.Enabled());
    QCOMPARE(b.RedrawCount(), before + 2);
    QCOMPARE(b.Behaviour().LastCaptionMode(), kDrawnDisabled);
    b.SetEnabled(true);
    QVERIFY(b.isEnabled());

    // A disabled window disables the button without changing its own state.
    const int enabled = b.RedrawCount();
    stage.Window().setEnabled(false);
    QVERIFY(!b.isEnabled());
    QVERIFY(b.Enabled());
    stage.Window().setEnabled(true);
    QVERIFY(b.isEnabled());
    QCOMPARE(b.RedrawCount(), enabled);
}

// SetFont carries name, size and bold into the widget's QFont, and SetFontItalic carries italic. A
// QFont set on the widget flows back into the button's font fields, bold and italic false and
// underline true, with one redraw.
void ButtonInputTest::fontFollowsTheWindowBothWays()
{
    ButtonStage stage(7);
    quenlark::ui::cButton& b = stage.Button();
    quenlark::ui::button::ButtonFont font;
    font.name = "Serif";
    font.size = 12;
    font.SetBold(true);
    b.SetFont(font);
    QCOMPARE(b.font().family(), QStringLiteral("Serif"));
    QCOMPARE(b.font().pointSizeF(), 12.0);
    QVERIFY(b.font().bold());
    b.SetFontItalic(true);
    QVERIFY(b.font().italic());

    const int before = b.RedrawCount();
    QFont widgetFont(QStringLiteral("Monospace"));
    widgetFont.setPointSizeF(10.5);
    widgetFont.setUnderline(true);
    b.setFont(widgetFont);
    QCOMPARE(b.FontName(), QStringLiteral("Monospace"));
    QCOMPARE(b.Font().size, 10.5);
    QVERIFY(!b.FontBold());
    QVERIFY(!b.FontItalic());
    QVERIFY(b.FontUnderline());
    QCOMPARE(b.RedrawCount(), before + 1);

    // The window's font is not the button's.
    stage.Window().setFont(QFont(QStringLiteral("Sans"), 20));
    QCOMPARE(b.FontName(), QStringLiteral("Monospace"));
    QCOMPARE(b.font().family(), QStringLiteral("Monospace"));
    QCOMPARE(b.RedrawCount(), before + 1);
}

// DisableRefresh turns off the widget's updatesEnabled and holds back the caption's redraw until
// Refresh, which draws once and turns updates on. Turning updates off on the widget itself also
// stops DrawingEnabled, and turning them on restores it.
void ButtonInputTest::refreshFollowsTheWindowBothWays()
{
    ButtonStage stage(7);
    quenlark::ui::cButton& b = stage.Button();
    const int before = b.RedrawCount();
    b.DisableRefresh();
    QVERIFY(!b.updatesEnabled());
    b.SetCaption(QStringLiteral("&One"));
    QCOMPARE(b.RedrawCount(), before);
    b.Refresh();
    QVERIFY(b.updatesEnabled());
    QCOMPARE(b.RedrawCount(), before + 1);

    b.setUpdatesEnabled(false);
    QVERIFY(!b.Behaviour().DrawingEnabled());
    b.SetCaption(QStringLiteral("&Two"));
    QCOMPARE(b.RedrawCount(), before + 1);
    b.setUpdatesEnabled(true);
    QVERIFY(b.Behaviour().DrawingEnabled());
    // The redraw it missed comes with the window's next painting.
    QTRY_COMPARE(b.RedrawCount(), before + 2);

    // A window whose drawing is held holds the button's showing, not its drawing.
    stage.Window().setUpdatesEnabled(false);
    // With only the parent's updates off, DrawingEnabled stays true and the caption change redraws
    // at once.
    QVERIFY(b.Behaviour().DrawingEnabled());
    b.SetCaption(QStringLiteral("&Three"));
    QCOMPARE(b.RedrawCount(), before + 3);
    stage.Window().setUpdatesEnabled(true);
}

// QTEST_MAIN supplies main, which creates the application object and runs the test slots; the moc
// include brings in the meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(ButtonInputTest)
#include "button_input_test.moc"
