/*
 * Drives the comment dialog headlessly through ShowComment, which opens it in add or edit mode,
 * runs the given steps while it shows, and returns whether it was saved. After a save, sComment
 * holds the text with spaces trimmed at both ends and line breaks stored as CR LF. Cancelling in
 * any way keeps the previous comment, and the main window stays disabled while the dialog shows.
 */
#include "tests/store/windows/saved_readings_rig.h"
#include "tests/support/headless_session.h"
#include "tests/support/print_case.h"

#include "ui/button/button.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace quenlark::testing {
namespace {

class CommentDialog : public HeadlessWindowTest {
protected:
    // The rig is built before the reference below binds to its dialog, because members initialize
    // in declaration order.
    SavedReadingsRig rig{SettingsFolder()};
    frmComment& comment = rig.comment;
};

struct SaveCase {
    const char* name;
    QString typed;
    std::string saved;
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("typed", c.typed.toStdString())("saved", c.saved);
}

class SaveComment : public CommentDialog, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveComment, KeepsTheTextWithoutBlanksAtEitherEndAndLineBreaksAsTheStoreHoldsThem)
{
    const bool saved = ShowComment(comment, true, {}, [&] {
        comment.txtComment()->setPlainText(GetParam().typed);
        emit comment.cmdOK()->Click();
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(comment.sComment(), GetParam().saved);
}

// Only spaces count as blanks: tabs at the ends stay, and a space before a final line break stays
// because the break is the end.
INSTANTIATE_TEST_SUITE_P(
    Texts, SaveComment,
    ::testing::Values(SaveCase{"Empty", QString(), ""}, SaveCase{"BlanksOnly", QStringLiteral("    "), ""},
                      SaveCase{"BlanksInsideStay", QStringLiteral("  two  words "), "two  words"},
                      SaveCase{"LineBreaks", QStringLiteral(" one\ntwo\n\nthree "), "one\r\ntwo\r\n\r\nthree"},
                      SaveCase{"BlankBeforeTrailingBreakStays", QStringLiteral("end \n"), "end \r\n"},
                      SaveCase{"TabsAreNoBlanks", QStringLiteral("\tindented\t"), "\tindented\t"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommentDialog, AddModeTakesTheMainCaptionAndHoldsTheMainWindowUntilItCloses)
{
    rig.main.setWindowTitle(QStringLiteral("Save the question"));
    ShowComment(comment, true, {}, [&] {
        // Add mode appends its suffix to the main window's caption.
        EXPECT_EQ(comment.windowTitle(), QStringLiteral("Save the question - Add a comment"));
        EXPECT_FALSE(rig.main.isEnabled());
        EXPECT_TRUE(comment.isVisible());
        EXPECT_TRUE(comment.txtComment()->toPlainText().isEmpty());
        QTest::keyClicks(comment.txtComment(), QStringLiteral("typed"));
        emit comment.cmdOK()->Click();
    });
    EXPECT_EQ(comment.sComment(), "typed");
    EXPECT_TRUE(rig.main.isEnabled());
    EXPECT_FALSE(comment.isVisible());
}

TEST_F(CommentDialog, CancelCloseBoxAndEscapeKeepTheLastSavedComment)
{
    ASSERT_TRUE(ShowComment(comment, true, {}, [&] {
        comment.txtComment()->setPlainText(QStringLiteral("kept"));
        emit comment.cmdOK()->Click();
    }));
    // Three ways to close without saving, each tried on a fresh showing.
    const std::function<void()> closers[] = {
        [&] { emit comment.cmdCancel()->Click(); },
        [&] { comment.close(); },
        [&] { QTest::keyClick(comment.txtComment(), Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        const bool saved = ShowComment(comment, true, {}, [&] {
            comment.txtComment()->setPlainText(QStringLiteral("thrown away"));
            close();
        });
        EXPECT_FALSE(saved);
        // The text typed before closing is thrown away, and sComment keeps the last saved one.
        EXPECT_EQ(comment.sComment(), "kept");
        EXPECT_TRUE(rig.main.isEnabled());
    }
}

TEST_F(CommentDialog, EditModeStartsFromTheCommentWithTheCaretAtTheEndOfItsFirstLine)
{
    ShowComment(comment, false, "first line\r\nsecond line", [&] {
        // The stored CR LF shows as a single line break, and the caret sits at 10, the length of
        // the first line.
        EXPECT_EQ(comment.txtComment()->toPlainText(), QStringLiteral("first line\nsecond line"));
        EXPECT_EQ(comment.txtComment()->textCursor().position(), 10);
        EXPECT_EQ(comment.focusWidget(), comment.txtComment());
    });
}

// Runs `steps` once the dialog takes input (its fade over), then Cancel.
void WhenCommentTakesInput(frmComment& dialog, std::function<void()> steps)
{
    // The timer is parented to the dialog so it is deleted with it; it polls every 5 ms because
    // the dialog is disabled while it fades in.
    auto* poll = new QTimer(&dialog);
    QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, poll, steps = std::move(steps)] {
        if (!dialog.isVisible() || !dialog.isEnabled())
            return;
        poll->stop();
        poll->deleteLater();
        steps();
        // Cancel follows the steps so the dialog closes even if the steps left it open.
        emit dialog.cmdCancel()->Click();
    });
    poll->start(5);
}

// Every showing, faded or not, in both modes, after Save was clicked (which
// focuses the button) or Escape pressed: the control the dialog hands the
// keys to is the box, so what the user types goes into it.
TEST_F(CommentDialog, TheBoxHasTheFocusEveryTimeTheDialogShows)
{
    for (int showing = 0; showing < 6; ++showing) {
        // Showings 2 and 5 skip the fade; even showings use add mode and odd ones edit mode.
        rig.options.Fade = showing % 3 != 2;
        const bool add = showing % 2 == 0;
        const QString typed = QStringLiteral("typed %1").arg(showing);
        WhenCommentTakesInput(comment, [&] {
            QWidget* focused = comment.focusWidget();
            EXPECT_EQ(focused, comment.txtComment()) << showing;
            ASSERT_NE(focused, nullptr);
            // Ctrl+End puts the caret after any existing text, so edit mode saves before followed
            // by the typed text.
            QTest::keyClick(focused, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(focused, typed);
            // Showing 3 presses Escape instead and must come back unsaved.
            if (showing == 3)
                QTest::keyClick(focused, Qt::Key_Escape);
            else
                QTest::mouseClick(comment.cmdOK(), Qt::LeftButton, {}, QPoint(5, 5));
        });
        // ShowMe returns only once the dialog has closed, which is why the steps are queued on the
        // timer first.
        const bool saved = comment.ShowMe(add, add ? "" : "before");
        EXPECT_EQ(saved, showing != 3);
        if (saved) {
            EXPECT_EQ(comment.sComment(), (add ? "" : "before") + typed.toStdString()) << showing;
        }
    }
}

TEST_F(CommentDialog, HasTheDesignedLayout)
{
    // 6600 twips wide; the client area ends 150 twips below the buttons.
    EXPECT_EQ(comment.size(), QSize(440, 120));
    EXPECT_EQ(comment.txtComment()->geometry(), QRect(10, 10, 420, 64));
    EXPECT_EQ(comment.cmdCancel()->geometry(), QRect(350, 84, 80, 26));
    EXPECT_EQ(comment.cmdOK()->geometry(), QRect(260, 84, 80, 26));
    // The caption starts with a space.
    EXPECT_EQ(comment.windowTitle(), QStringLiteral(" Comment"));
}

} // namespace
} // namespace quenlark::testing
