// The main window without a mouse: the toolbar keys, Return in the question
// box, and a whole reading saved and reloaded with keys alone.
#include "tests/app/reading/reading_rig.h"
#include "tests/support/headless_session.h"

#include "app/main_window/main_window_shortcuts.h"
#include "core/hexagram_tables.h"
#include "store/saved_readings.h"
#include "store/windows/frm_comment.h"
#include "store/windows/frm_load.h"
#include "store/windows/saved_readings_view.h"
#include "ui/button/button.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace quenlark::testing {
namespace {

// Whatever has the focus, once a window has come to the front.
QWidget* FocusedControl()
{
    QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
    return QApplication::focusWidget();
}

// A key as the user presses it: to whatever has the focus.
void Press(QKeySequence keys)
{
    QWidget* target = FocusedControl();
    ASSERT_NE(target, nullptr);
    const QKeyCombination combination = keys[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

void Type(const QString& text)
{
    QWidget* target = FocusedControl();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, text);
}

// Once `expected` holds the focus in the window that opens next, presses
// `keys`; if it never does, cancels that window so the test cannot hang.
void WhenFocused(QWidget* expected, ui::cButton* cancel, bool& seen, std::function<void()> keys)
{
    QTimer::singleShot(0, expected, [expected, cancel, &seen, keys = std::move(keys)] {
        seen = QTest::qWaitFor([expected] { return QApplication::focusWidget() == expected; }, 2000);
        if (seen)
            keys();
        else
            cancel->Press();
    });
}

class MainWindowKeys : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        rig.window = std::make_unique<frmMain>(rig.context, &frmMain::MakeSavedReadingsForm);
        rig.window->Load();
        rig.options.Method = 1;
        rig.options.Blank = false;
        rig.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(rig.window.get()));
    }

    frmMain& Main() { return *rig.window; }

    ReadingRig rig;
};

TEST_F(MainWindowKeys, EachToolbarKeyPressesItsButtonOnlyWhileEnabled)
{
    for (const ToolbarShortcut& shortcut : ToolbarShortcuts()) {
        SCOPED_TRACE(shortcut.keys.toString().toStdString());
        // The key is under test, not the command: the button's clicks are
        // counted and go nowhere else.
        ui::cButton* button = Main().cmdTlb(shortcut.command);
        QObject::disconnect(button, &ui::cButton::Click, &Main(), nullptr);
        QSignalSpy clicks(button, &ui::cButton::Click);
        ToolbarState all;
        all.AllOn();
        Main().ApplyToolbar(all);
        Main().txtQuestion()->setFocus();
        Press(shortcut.keys);
        EXPECT_EQ(clicks.count(), 1);

        all.SetEnabled(shortcut.command, false);
        Main().ApplyToolbar(all);
        Press(shortcut.keys);
        EXPECT_EQ(clicks.count(), 1);
    }
    EXPECT_EQ(ToolbarShortcuts().size(), static_cast<std::size_t>(kToolbarButtonCount));
}

TEST_F(MainWindowKeys, ReturnInTheQuestionCastsALine)
{
    EXPECT_EQ(QApplication::focusWidget(), Main().txtQuestion());
    rig.QueueCoins({7});
    Press(QKeySequence(Qt::Key_Return));
    EXPECT_EQ(Main().CurrentReading().nextLine(), 2);
}

TEST_F(MainWindowKeys, TabFollowsTheLayout)
{
    Main().cmdTlb(ToolbarCommand::Cast)->setFocus(Qt::TabFocusReason);
    // The idle toolbar: Reset and Save are disabled and skipped.
    std::vector<QWidget*> expected;
    for (const ToolbarCommand button : {ToolbarCommand::Reload, ToolbarCommand::Search, ToolbarCommand::Browse,
                                        ToolbarCommand::Options, ToolbarCommand::Help, ToolbarCommand::Exit})
        expected.push_back(Main().cmdTlb(button));
    expected.push_back(Main().txtQuestion());
    for (QWidget* next : expected) {
        Press(QKeySequence(Qt::Key_Tab));
        EXPECT_EQ(QApplication::focusWidget(), next) << QApplication::focusWidget()->metaObject()->className();
    }

    // With a reading shown: the section buttons, the hexagram buttons, the
    // text, then the line buttons under it.
    rig.CastLines({9, 8, 8, 6, 8, 7});
    Main().cmdText(0)->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> panel;
    for (int i = 1; i < 4; ++i)
        panel.push_back(Main().cmdText(i));
    panel.push_back(Main().cmdHex(0));
    panel.push_back(Main().cmdHex(1));
    panel.push_back(Main().txtAnswer());
    for (QWidget* next : panel) {
        if (!next->isEnabled())
            continue;
        Press(QKeySequence(Qt::Key_Tab));
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    // The line buttons lie under the full-height text: Tab passes them by.
    Press(QKeySequence(Qt::Key_Tab));
    EXPECT_NE(QApplication::focusWidget(), Main().cmdLines(0));
    EXPECT_NE(QApplication::focusWidget(), Main().txtAnswer());

    // "Lines" shortens the text and shows them: line 1 moves, so it follows it.
    Main().TextButtonClick(3);
    Main().txtAnswer()->setFocus(Qt::TabFocusReason);
    Press(QKeySequence(Qt::Key_Tab));
    EXPECT_EQ(QApplication::focusWidget(), Main().cmdLines(0));
}

TEST_F(MainWindowKeys, AWholeReadingSavedAndReloadedWithKeysAlone)
{
    auto* comment = qobject_cast<frmComment*>(Main().Form(FormRole::Comment)->Window());
    auto* saved = qobject_cast<frmLoad*>(Main().Form(FormRole::Load)->Window());
    ASSERT_NE(comment, nullptr);
    ASSERT_NE(saved, nullptr);

    // The question, then six casts: Return in the box, Ctrl+Return after.
    ASSERT_EQ(QApplication::focusWidget(), Main().txtQuestion());
    Type(QStringLiteral("What feeds me?"));
    rig.QueueCoins({9, 8, 8, 6, 8, 7});
    Press(QKeySequence(Qt::Key_Return));
    for (int i = 0; i < 5; ++i)
        Press(QKeySequence(Qt::CTRL | Qt::Key_Return));
    const Reading& reading = Main().CurrentReading();
    EXPECT_EQ(HexByRow(reading.hexRow(Reading::kFirst)).number, 27);

    // Save: the comment box has the focus; Enter starts a line, Ctrl+Enter saves.
    bool commentSeen = false;
    WhenFocused(comment->txtComment(), comment->cmdCancel(), commentSeen, [&] {
        Type(QStringLiteral("Eat well"));
        Press(QKeySequence(Qt::Key_Return));
        Type(QStringLiteral("and rest"));
        Press(QKeySequence(Qt::CTRL | Qt::Key_Return));
    });
    Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(commentSeen);
    const auto stored = ReadAnswers(rig.store);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].question, "What feeds me?");
    EXPECT_EQ(stored[0].comment, "Eat well\r\nand rest");
    EXPECT_FALSE(Main().cmdTlb(ToolbarCommand::Save)->Enabled());

    // Reset, then Reload: the list has the focus on its selected row, and
    // Enter chooses it.
    Press(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(Main().CurrentReading().nextLine(), 1);
    EXPECT_TRUE(Main().txtQuestion()->text().isEmpty());
    bool listSeen = false;
    WhenFocused(saved->lv(), saved->cmdCancel(), listSeen, [&] {
        EXPECT_EQ(saved->lv()->currentIndex().row(), 0);
        Press(QKeySequence(Qt::Key_Return));
    });
    Press(QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_TRUE(listSeen);
    EXPECT_EQ(HexByRow(Main().CurrentReading().hexRow(Reading::kFirst)).number, 27);
    EXPECT_EQ(Main().txtQuestion()->text(), QStringLiteral("What feeds me?"));
    // The focus comes back where the next key belongs: the text shown.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == Main().txtAnswer(); }, 2000));
}

TEST_F(MainWindowKeys, AButtonTurnedOffHandsTheFocusStraightOn)
{
    // Each control the focus passes is announced: it must not wander along
    // the buttons being turned off.
    rig.CastLines({7, 7, 7, 8, 8, 8});
    Main().cmdTlb(ToolbarCommand::Reset)->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> visited;
    const QObject listening; // ends the recording with the test
    QObject::connect(qApp, &QApplication::focusChanged, &listening,
                     [&visited](QWidget*, QWidget* now) { visited.push_back(now); });
    Press(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(visited, std::vector<QWidget*>{Main().txtQuestion()});

    // Browse turns the question off: the focus goes to Reset, the first
    // button left on, and then to the browse window (none here).
    visited.clear();
    Main().DisableForFinder();
    EXPECT_EQ(visited, std::vector<QWidget*>{Main().cmdTlb(ToolbarCommand::Reset)});
}

TEST_F(MainWindowKeys, SavedReadingsTabAsTheButtonsStandAndEscapeCancels)
{
    ASSERT_TRUE(AppendReading(rig.store, 27, 27, "Why?", "", std::chrono::system_clock::now()));
    auto* saved = qobject_cast<frmLoad*>(Main().Form(FormRole::Load)->Window());
    bool listSeen = false;
    std::vector<QWidget*> visited;
    WhenFocused(saved->lv(), saved->cmdCancel(), listSeen, [&] {
        // Space ticks the row, which enables Delete.
        Press(QKeySequence(Qt::Key_Space));
        for (int i = 0; i < 4; ++i) {
            Press(QKeySequence(Qt::Key_Tab));
            visited.push_back(QApplication::focusWidget());
        }
        Press(QKeySequence(Qt::Key_Escape));
    });
    Press(QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_TRUE(listSeen);
    EXPECT_EQ(visited,
              (std::vector<QWidget*>{saved->cmdDelete(), saved->cmdEdit(), saved->cmdSelect(), saved->cmdCancel()}));
    // Escape chose nothing.
    EXPECT_EQ(Main().CurrentReading().nextLine(), 1);
    EXPECT_TRUE(Main().txtQuestion()->isEnabled());
}

} // namespace
} // namespace quenlark::testing
