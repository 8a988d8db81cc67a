#include "tests/store/windows/saved_readings_rig.h"
#include "tests/support/headless_session.h"

#include "ui/button/button.h"

#include <QPlainTextEdit>
#include <QTest>

namespace quenlark::testing {
namespace {

class CommentDialog : public HeadlessWindowTest {
protected:
    SavedReadingsRig rig{SettingsFolder()};
    frmComment& comment = rig.comment;
};

struct SaveCase {
    const char* name;
    QString typed;
    std::string saved;
};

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
        EXPECT_EQ(comment.sComment(), "kept");
        EXPECT_TRUE(rig.main.isEnabled());
    }
}

TEST_F(CommentDialog, EditModeStartsFromTheCommentWithTheCaretAtTheEndOfItsFirstLine)
{
    ShowComment(comment, false, "first line\r\nsecond line", [&] {
        EXPECT_EQ(comment.txtComment()->toPlainText(), QStringLiteral("first line\nsecond line"));
        EXPECT_EQ(comment.txtComment()->textCursor().position(), 10);
        EXPECT_EQ(comment.focusWidget(), comment.txtComment());
    });
}

TEST_F(CommentDialog, HasTheDesignedLayout)
{
    // 6600 twips wide; the client area ends 150 twips below the buttons.
    EXPECT_EQ(comment.size(), QSize(440, 120));
    EXPECT_EQ(comment.txtComment()->geometry(), QRect(10, 10, 420, 64));
    EXPECT_EQ(comment.cmdCancel()->geometry(), QRect(350, 84, 80, 26));
    EXPECT_EQ(comment.cmdOK()->geometry(), QRect(260, 84, 80, 26));
    EXPECT_EQ(comment.windowTitle(), QStringLiteral(" Comment"));
}

} // namespace
} // namespace quenlark::testing
