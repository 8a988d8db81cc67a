/*
 * Checks two behaviours of the main window. When tooltips are on, the caption shows the tip of
 * whichever button the pointer last entered and returns to the program name when that button is
 * left. The question box rewrites the characters used as separators in stored readings, on typing
 * and on pasting alike.
 */
#include "tests/app/window/main_window_rig.h"
#include "tests/support/headless_session.h"

#include "ui/button/button.h"

#include <QLineEdit>
#include <QTest>

namespace quenlark::testing {
namespace {

using MainWindowTips = HeadlessWindowTest;

TEST_F(MainWindowTips, TheToolbarTipShowsInTheCaptionUntilThePointerLeaves)
{
    MainWindowRig rig;
    frmMain& main = rig.Load();
    emit main.cmdTlb(ToolbarCommand::Cast)->MouseEnter();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Cast a line"));
    emit main.cmdTlb(ToolbarCommand::Cast)->MouseLeave();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Quenlark"));

    // Entering a second button before leaving the first hands the caption to the second.
    emit main.cmdTlb(ToolbarCommand::Help)->MouseEnter();
    emit main.cmdText(1)->MouseEnter();
    // Leaving Help no longer restores the caption, because the caption now belongs to the text
    // button.
    emit main.cmdTlb(ToolbarCommand::Help)->MouseLeave(); // no longer its tip in the caption
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Judgment text"));
    emit main.cmdText(1)->MouseLeave();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Quenlark"));

    // Entering another button without leaving the first still replaces the caption.
    emit main.cmdHex(1)->MouseEnter();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Final, resultant hexagram/situation"));
    emit main.cmdLines(6)->MouseEnter();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("All lines moving text"));
}

TEST_F(MainWindowTips, WithToolTipsOffTheCaptionStays)
{
    MainWindowRig rig;
    rig.Put("App", "ToolTips", "False");
    frmMain& main = rig.Load();
    emit main.cmdTlb(ToolbarCommand::Cast)->MouseEnter();
    // With tips off, entering a button leaves the caption as it was after loading, with its
    // leading space.
    EXPECT_EQ(main.windowTitle(), QStringLiteral(" Quenlark"));
    main.setWindowTitle(QStringLiteral("Cast a line"));
    // Leaving a button does not reset a caption that was set by hand either.
    emit main.cmdTlb(ToolbarCommand::Cast)->MouseLeave();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Cast a line"));
}

TEST_F(MainWindowTips, TheQuestionBoxHoldsAStandInForEachStoreSeparator)
{
    MainWindowRig rig;
    frmMain& main = rig.Load();
    QLineEdit* question = main.txtQuestion();
    // Typed: the letter is kept, as "y" with a combining diaeresis.
    QTest::keyClicks(question, QStringLiteral("Na\u00FFve?"));
    // The typed U+00FF becomes a plain y followed by U+0308, and the cursor stays at the end of
    // the longer text.
    EXPECT_EQ(question->text(), QStringLiteral("Nay\u0308ve?"));
    EXPECT_EQ(question->cursorPosition(), question->text().size());

    question->clear();
    question->insert(QStringLiteral("pasted ") + QChar(0) + QStringLiteral("text\u00FF here"));
    // On insertion the NUL is dropped and U+00FF is split the same way as when typed.
    EXPECT_EQ(question->text(), QStringLiteral("pasted texty\u0308 here"));
    EXPECT_EQ(question->cursorPosition(), question->text().size());
}

} // namespace
} // namespace quenlark::testing
