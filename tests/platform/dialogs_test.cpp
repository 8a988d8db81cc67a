/*
 * Each test opens a message box or the font dialog the way the program would, by calling
 * ShowMessageBox or ChooseFont. The handler given to ExpectModal beforehand receives the dialog as
 * a QWidget, checks what it shows, and then clicks, accepts or rejects it. That action closes the
 * dialog and lets the call under test return, and its result is compared with the expected answer.
 * The font dialog is found to be a QDialog holding a QFontDialog named "fonts" and a QComboBox
 * named "colour".
 */
#include "platform/font_dialog.h"
#include "platform/message_box.h"
#include "tests/support/headless_session.h"
#include "tests/support/print_case.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace quenlark::platform {
namespace {

class Dialogs : public testing::HeadlessWindowTest {};

// buttons and icon are passed to ShowMessageBox. click is the Qt button pressed, result is the
// answer expected back, and qtIcon is the icon the box must show.
struct BoxCase {
    const char* name;
    MessageButtons buttons;
    MessageIcon icon;
    QMessageBox::StandardButton click;
    MessageResult result;
    QMessageBox::Icon qtIcon;
};

void PrintTo(const BoxCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("buttons", c.buttons)("icon", c.icon)("click", c.click)("result", c.result)("qtIcon",
                                                                                                          c.qtIcon);
}

// The headless fixture is combined with WithParamInterface rather than TestWithParam, so that only
// one gtest Test base is inherited.
class MessageBoxes : public testing::HeadlessWindowTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxes, ShowTextIconAndAnswerTheButtonClicked)
{
    const BoxCase& c = GetParam();
    // Capturing c by reference is fine here, because the handler runs while ShowMessageBox is
    // still on the stack.
    ExpectModal([&c](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Are you sure?"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Delete entries"));
        EXPECT_EQ(box->icon(), c.qtIcon);
        box->button(c.click)->click();
    });
    EXPECT_EQ(ShowMessageBox(nullptr, "Are you sure?", "Delete entries", c.buttons, c.icon), c.result);
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxes,
                         ::testing::Values(BoxCase{"QuestionYes", MessageButtons::YesNo, MessageIcon::Question,
                                                   QMessageBox::Yes, MessageResult::Yes, QMessageBox::Question},
                                           BoxCase{"QuestionNo", MessageButtons::YesNo, MessageIcon::Question,
                                                   QMessageBox::No, MessageResult::No, QMessageBox::Question},
                                           BoxCase{"Information", MessageButtons::Ok, MessageIcon::Information,
                                                   QMessageBox::Ok, MessageResult::Ok, QMessageBox::Information},
                                           BoxCase{"Warning", MessageButtons::OkCancel, MessageIcon::Warning,
                                                   QMessageBox::Cancel, MessageResult::Cancel, QMessageBox::Warning},
                                           BoxCase{"Error", MessageButtons::Ok, MessageIcon::Error, QMessageBox::Ok,
                                                   MessageResult::Ok, QMessageBox::Critical}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(Dialogs, AMessageBoxClosedWithoutAButtonAnswersNoForYesNo)
{
    // Rejecting closes the box without pressing any button.
    ExpectModal([](QWidget* dialog) { qobject_cast<QMessageBox*>(dialog)->reject(); });
    EXPECT_EQ(ShowMessageBox(nullptr, "Delete?", "", MessageButtons::YesNo, MessageIcon::Question), MessageResult::No);
}

TEST_F(Dialogs, FontDialogReturnsTheFontAndTheColourChosen)
{
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choose the Text font"));
        auto* fonts = dialog->findChild<QFontDialog*>(QStringLiteral("fonts"));
        auto* colour = dialog->findChild<QComboBox*>(QStringLiteral("colour"));
        ASSERT_NE(fonts, nullptr);
        ASSERT_NE(colour, nullptr);
        // The initial colour Rgb(0, 0, 128) is shown as the named entry Navy.
        EXPECT_EQ(colour->currentText(), QStringLiteral("Navy"));
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPointSize(14);
        font.setItalic(true);
        fonts->setCurrentFont(font);
        colour->setCurrentIndex(colour->findText(QStringLiteral("Maroon")));
        qobject_cast<QDialog*>(dialog)->accept();
    });
    FontChoice initial;
    initial.faceName = "DejaVu Sans";
    initial.pointSize = 10;
    initial.color = Rgb(0, 0, 128);
    const std::optional<FontChoice> chosen = ChooseFont(nullptr, "Choose the Text font", initial);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->faceName, "DejaVu Serif");
    EXPECT_DOUBLE_EQ(chosen->pointSize, 14.0);
    EXPECT_TRUE(chosen->italic);
    EXPECT_FALSE(chosen->bold);
    // Maroon comes back as Rgb(128, 0, 0). Bold stays false because the chosen font was not made
    // bold.
    EXPECT_EQ(chosen->color, Rgb(128, 0, 0));
}

TEST_F(Dialogs, FontDialogKeepsACustomColourAndCancelChangesNothing)
{
    ExpectModal([](QWidget* dialog) {
        auto* colour = dialog->findChild<QComboBox*>(QStringLiteral("colour"));
        // Rgb(1, 2, 3) matches no named colour, so the combo box shows Custom.
        EXPECT_EQ(colour->currentText(), QStringLiteral("Custom"));
        qobject_cast<QDialog*>(dialog)->reject();
    });
    FontChoice initial;
    initial.faceName = "DejaVu Sans";
    initial.pointSize = 9.75;
    initial.color = Rgb(1, 2, 3);
    // A rejected dialog returns no choice at all, not the initial one.
    EXPECT_FALSE(ChooseFont(nullptr, "Choose the Text font", initial).has_value());
}

// A starting choice with the colour left at FontChoice's default.
FontChoice SansTen()
{
    FontChoice initial;
    initial.faceName = "DejaVu Sans";
    initial.pointSize = 10;
    return initial;
}

// The key pressed in the family list, and whether ChooseFont should then return a choice.
struct ListKeyCase {
    const char* name;
    Qt::Key key;
    bool accepted;
};

void PrintTo(const ListKeyCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("key", c.key)("accepted", c.accepted);
}

class FontListKeys : public testing::HeadlessWindowTest, public ::testing::WithParamInterface<ListKeyCase> {};

// The font part answers Enter and Escape in its lists itself; the dialog
// around it must close with it rather than stay open without it.
TEST_P(FontListKeys, AnswerForTheWholeDialog)
{
    ExpectModal([](QWidget* dialog) {
        auto* fonts = dialog->findChild<QFontDialog*>(QStringLiteral("fonts"));
        ASSERT_NE(fonts, nullptr);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPointSize(14);
        fonts->setCurrentFont(font);
        // This takes the first list view inside the font part as the family list.
        auto* families = fonts->findChild<QListView*>();
        ASSERT_NE(families, nullptr);
        QTest::keyClick(families, GetParam().key);
        EXPECT_FALSE(dialog->isVisible());
        // If the key left the dialog open, it is rejected here so that ChooseFont still returns
        // and the test does not hang.
        if (dialog->isVisible())
            qobject_cast<QDialog*>(dialog)->reject();
    });
    const std::optional<FontChoice> chosen = ChooseFont(nullptr, "Choose the Text font", SansTen());
    ASSERT_EQ(chosen.has_value(), GetParam().accepted);
    if (chosen) {
        // Enter keeps the face that was selected before the key press.
        EXPECT_EQ(chosen->faceName, "DejaVu Serif");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, FontListKeys,
                         ::testing::Values(ListKeyCase{"Enter", Qt::Key_Return, true},
                                           ListKeyCase{"Escape", Qt::Key_Escape, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dialogs, FontDialogStartsAMissingFaceOnTheInstalledOneThatStandsInForIt)
{
    // Asks Qt which installed family it resolves for a face that does not exist. The dialog is
    // expected to start on that family and to return it.
    const QString standIn = QFontInfo(QFont(QStringLiteral("Quenlark No Such Face"))).family();
    ExpectModal([&standIn](QWidget* dialog) {
        auto* fonts = dialog->findChild<QFontDialog*>(QStringLiteral("fonts"));
        ASSERT_NE(fonts, nullptr);
        EXPECT_EQ(fonts->currentFont().family(), standIn);
        qobject_cast<QDialog*>(dialog)->accept();
    });
    FontChoice initial = SansTen();
    initial.faceName = "Quenlark No Such Face";
    const std::optional<FontChoice> chosen = ChooseFont(nullptr, "Choose the Text font", initial);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->faceName, standIn.toStdString());
}

} // namespace
} // namespace quenlark::platform
