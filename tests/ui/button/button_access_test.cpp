// The button for keyboard users and screen readers: Enter, the focus mark,
// and what the accessibility tree says about it. (The offscreen platform
// sends no accessibility events; those are seen through AT-SPI.)

#include "tests/ui/button/button_stage.h"

#include "ui/button/button_accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using quenlark::testing::ButtonStage;
using quenlark::testing::Classic;
using quenlark::ui::cButton;

namespace {

QAccessibleInterface* Of(cButton& button) { return QAccessible::queryAccessibleInterface(&button); }

} // namespace

class ButtonAccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quenlark::testing::UseClassicColours(); }

    void enterPressesTheFocusedButton();
    void focusMarkShowsOnlyForTheKeyboard();
    void readAsAPushButton();
    void readAsACheckBoxInToggleMode();
    void pressActionClicksOnlyWhenEnabled();
};

void ButtonAccessTest::enterPressesTheFocusedButton()
{
    ButtonStage stage(7);
    cButton& b = stage.Button();
    b.setFocus();
    QSignalSpy clicks(&b, &cButton::Click);
    QTest::keyClick(&b, Qt::Key_Return);
    QTest::keyClick(&b, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.count(), 2);

    // A held Enter presses once; Ctrl+Enter is left to the window.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(&b, &repeat);
    QKeyEvent withCtrl(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(&b, &withCtrl);
    QVERIFY(!withCtrl.isAccepted());
    QCOMPARE(clicks.count(), 2);

    b.SetCheckBoxBehaviour(true);
    QTest::keyClick(&b, Qt::Key_Return);
    QVERIFY(b.Value());
    b.SetEnabled(false);
    QTest::keyClick(&b, Qt::Key_Return);
    QCOMPARE(clicks.count(), 3);
}

void ButtonAccessTest::focusMarkShowsOnlyForTheKeyboard()
{
    // The toolbar's look: no focus rectangle of its own.
    ButtonStage stage(9);
    cButton& b = stage.Button();
    b.SetShowFocusRect(false);
    const auto marked = [&stage] {
        // Dotted three pixels in, on the pixels whose coordinates add up even.
        return stage.Pixel(3, 3) == Classic::kText && stage.Pixel(4, 3) != Classic::kText
            && stage.Pixel(5, 3) == Classic::kText;
    };
    QVERIFY(!marked());
    b.setFocus(Qt::MouseFocusReason);
    QVERIFY(b.hasFocus());
    QVERIFY(!marked());

    stage.Other().setFocus(Qt::TabFocusReason);
    QVERIFY(!marked());
    b.setFocus(Qt::TabFocusReason);
    QVERIFY(marked());
    // Coming back with the window keeps the mark; a click takes it away.
    stage.Other().setFocus(Qt::MouseFocusReason);
    QVERIFY(!marked());
    b.setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(marked());
    b.clearFocus();
    b.setFocus(Qt::MouseFocusReason);
    QVERIFY(!marked());
    b.clearFocus();
    b.setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(!marked());
    b.clearFocus();
    b.setFocus(Qt::BacktabFocusReason);
    QVERIFY(marked());
    // A disabled button shows none.
    b.SetEnabled(false);
    QVERIFY(!marked());
}

void ButtonAccessTest::readAsAPushButton()
{
    ButtonStage stage(3);
    cButton& b = stage.Button();
    b.setProperty(quenlark::ui::kTagProperty, QStringLiteral("Keep the reading"));
    QAccessibleInterface* iface = Of(b);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Save"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Keep the reading"));
    QVERIFY(!iface->state().disabled);
    QVERIFY(!iface->state().checkable);

    quenlark::ui::SetAccessibleShortcut(b, QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Keep the reading (Ctrl+S)"));
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             (QStringList{QStringLiteral("Alt+S"), QStringLiteral("Ctrl+S")}));

    b.setFocus(Qt::TabFocusReason);
    QVERIFY(iface->state().focused);
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QVERIFY(iface->state().pressed);
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, stage.Centre());
    QVERIFY(!iface->state().pressed);

    // A picture-only button is named by its tag; "&&" reads as "&".
    b.SetCaption(QString());
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Keep the reading"));
    b.SetCaption(QStringLiteral("Fish && &Chips"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Fish & Chips"));
    // A name the window gives wins over both.
    b.setAccessibleName(QStringLiteral("Delete the last line"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Delete the last line"));
}

void ButtonAccessTest::readAsACheckBoxInToggleMode()
{
    ButtonStage stage(7);
    cButton& b = stage.Button();
    b.SetCheckBoxBehaviour(true);
    QAccessibleInterface* iface = Of(b);
    QCOMPARE(iface->role(), QAccessible::CheckBox);
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    b.SetValue(true);
    QVERIFY(iface->state().checked);
    // Drawn down because it is on, not because it is held.
    QVERIFY(!iface->state().pressed);
    QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!b.Value());
}

void ButtonAccessTest::pressActionClicksOnlyWhenEnabled()
{
    ButtonStage stage(7);
    cButton& b = stage.Button();
    QSignalSpy clicks(&b, &cButton::Click);
    QAccessibleActionInterface* actions = Of(b)->actionInterface();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 1);
    b.SetEnabled(false);
    QVERIFY(Of(b)->state().disabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(ButtonAccessTest)
#include "button_access_test.moc"
