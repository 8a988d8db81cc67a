/*
 * Runs the options window on top of the main window in a headless session. MainWindowRig loads the
 * main form with the options form as its only secondary form, and the toolbar's Options button
 * opens it. The click does not return until the window closes. For that reason, each test queues
 * its steps through the event loop before clicking, and the steps run once the window is shown and
 * enabled. Cancel, or the test's own close, then ends the wait. The test goes on to check the
 * stored options, the answer box's font and the values Exit saves.
 */
#include "app/options/frm_options.h"
#include "app/options/options_form.h"
#include "tests/app/window/main_window_rig.h"
#include "tests/support/headless_session.h"
#include "tests/support/print_case.h"

#include "ui/button/button.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

namespace quenlark::testing {
namespace {

// The main window with the options window as its only secondary window.
class OptionsWindow : public HeadlessWindowTest {
protected:
    // The factory builds only the options form, so other roles get none; window must be set here
    // before Open or WhenShown is used.
    frmMain& Load()
    {
        frmMain& main = rig.Load([](FormRole role, frmMain& owner) -> std::unique_ptr<SecondaryForm> {
            return role == FormRole::Options ? MakeOptionsForm(owner) : nullptr;
        });
        window = OptionsWindowOf(main.Form(FormRole::Options));
        EXPECT_NE(window, nullptr);
        return main;
    }

    // Presses the toolbar's Options button; `whileOpen` runs once the window
    // is shown and active, and Cancel is pressed after it (harmless when the
    // window closed already), so a failed step never leaves the test waiting.
    void Open(const std::function<void()>& whileOpen)
    {
        frmOptions* shown = window;
        WhenShown([shown, whileOpen] {
            whileOpen();
            emit shown->cmdCancel()->Click();
        });
        // Code after Open sees only the state the closed window left behind, since this click
        // returns when it closes.
        emit rig.window->cmdTlb(ToolbarCommand::Options)->Click();
    }

    // Like Open, but the steps must close the window themselves. False when it
    // was still open a second later (Cancel then closes it).
    bool OpenUntilTheStepsClose(const std::function<void()>& steps)
    {
        bool stuck = false;
        // The guard starts only after the steps have run. If the window is still open a second
        // later, the guard clicks Cancel, so a missing close cannot hold the modal wait forever.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, window, [this, &stuck] {
            stuck = true;
            emit window->cmdCancel()->Click();
        });
        WhenShown([steps, &guard] {
            steps();
            guard.start(1000);
        });
        emit rig.window->cmdTlb(ToolbarCommand::Options)->Click();
        // stuck is read after the click has returned. By then the guard has either fired or, being
        // destroyed with this frame, never will.
        return !stuck && !window->isVisible();
    }

    // Runs `steps` once the window has faded in and taken the keyboard.
    void WhenShown(std::function<void()> steps)
    {
        // Re-posts itself on each pass of the event loop until the window is both visible and
        // enabled. setActiveWindow then gives the window the keyboard, so key clicks reach it.
        QTimer::singleShot(0, window, [this, steps = std::move(steps)]() mutable {
            if (!window->isVisible() || !window->isEnabled()) {
                WhenShown(std::move(steps));
                return;
            }
            QApplication::setActiveWindow(window);
            steps();
        });
    }

    void Exit() { emit rig.window->cmdTlb(ToolbarCommand::Exit)->Click(); }

    // The font dialog that "Font..." opens next: `choose` sets it up, then OK.
    void ChooseInFontDialog(std::function<void(QFontDialog&, QComboBox&)> choose)
    {
        // ExpectModal hands over the next modal dialog, which must hold a font chooser named fonts
        // and a colour list named colour; accept stands for OK.
        ExpectModal([choose = std::move(choose)](QWidget* dialog) {
            auto* fonts = dialog->findChild<QFontDialog*>(QStringLiteral("fonts"));
            auto* colour = dialog->findChild<QComboBox*>(QStringLiteral("colour"));
            ASSERT_NE(fonts, nullptr);
            ASSERT_NE(colour, nullptr);
            choose(*fonts, *colour);
            qobject_cast<QDialog*>(dialog)->accept();
        });
    }

    void ChooseDarkRedBoldSerif()
    {
        ChooseInFontDialog([](QFontDialog& fonts, QComboBox& colour) {
            QFont font(QStringLiteral("DejaVu Serif"));
            font.setPointSize(12);
            font.setBold(true);
            fonts.setCurrentFont(font);
            // Maroon is the entry the tests expect to come out as the colour 128, 0, 0.
            colour.setCurrentIndex(colour.findText(QStringLiteral("Maroon")));
        });
    }

    // rig owns the main window and the stored settings; window stays null until Load.
    MainWindowRig rig;
    frmOptions* window = nullptr;
};

TEST_F(OptionsWindow, OpensOverTheDisabledMainWindowWithItsCaptionAndReleasesItOnClosing)
{
    frmMain& main = Load();
    EXPECT_FALSE(window->isVisible());
    // The options window takes its caption from the main window's title at the moment it opens.
    main.setWindowTitle(QStringLiteral("Change/review the options"));
    Open([&] {
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(main.isEnabled());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Change/review the options"));
        const QRect owner = main.frameGeometry();
        // Centred across the owner's frame, allowing one pixel of rounding.
        EXPECT_NEAR(window->frameGeometry().center().x(), owner.center().x(), 1);
    });
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(window->isVisible());
}

struct BlankCase {
    const char* name;
    const char* stored;
    bool ticked;
};

void PrintTo(const BlankCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("stored", c.stored)("ticked", c.ticked);
}

class ManualMethod : public OptionsWindow, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(ManualMethod, DisablesBlankCastLinesKeepingItsTickUntilAnotherMethodIsChosen)
{
    // Method 2, stored before loading, opens the window with the manual method checked and
    // focused, and Blank disabled but keeping its stored tick.
    rig.Put("App", "Method", "2");
    rig.Put("App", "Blank", GetParam().stored);
    Load();
    Open([&] {
        EXPECT_TRUE(window->optMethod(2)->isChecked());
        EXPECT_EQ(window->focusWidget(), window->optMethod(2));
        EXPECT_FALSE(window->chkBlank()->isEnabled());
        EXPECT_EQ(window->chkBlank()->isChecked(), GetParam().ticked);

        // Choosing another method re-enables Blank with its tick untouched.
        QTest::mouseClick(window->optMethod(1), Qt::LeftButton);
        EXPECT_TRUE(window->optMethod(1)->isChecked());
        EXPECT_TRUE(window->chkBlank()->isEnabled());
        EXPECT_EQ(window->chkBlank()->isChecked(), GetParam().ticked);
    });
}

INSTANTIATE_TEST_SUITE_P(Blank, ManualMethod,
                         ::testing::Values(BlankCase{"Ticked", "True", true}, BlankCase{"Unticked", "False", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CloseCase {
    const char* name;
    std::function<void(frmOptions&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class ClosingWithoutOk : public OptionsWindow, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingWithoutOk, ChangesNothingAndTheNextOpeningShowsTheOldValues)
{
    // Tool tips are stored off so that ticking them is a real change the closers must discard.
    rig.Put("App", "ToolTips", "False");
    frmMain& main = Load();
    const AppOptions before = rig.options;
    const AnswerFont fontBefore = main.CurrentAnswerFont();
    QSignalSpy fontChanges(&main, &frmMain::AnswerFontChanged);

    // Queued before opening, so the Font... click inside the steps finds this dialog and picks a
    // bold serif face in maroon.
    ChooseDarkRedBoldSerif();
    // Every control is changed first, the preview font included; then the parameter's closer shuts
    // the window without OK.
    EXPECT_TRUE(OpenUntilTheStepsClose([&] {
        QTest::mouseClick(window->optMethod(2), Qt::LeftButton);
        window->chkBlank()->setChecked(false);
        window->chkToolTips()->setChecked(true);
        emit window->cmdFont()->Click();
        EXPECT_EQ(window->PreviewFont().name, "DejaVu Serif");
        GetParam().close(*window);
    }));

    EXPECT_EQ(rig.options, before);
    EXPECT_EQ(main.CurrentAnswerFont(), fontBefore);
    EXPECT_EQ(main.txtAnswer()->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(fontChanges.count(), 0);
    // Reopening shows the stored values, so the discarded changes were not kept by the window
    // either.
    Open([&] {
        EXPECT_TRUE(window->optMethod(0)->isChecked());
        EXPECT_TRUE(window->chkBlank()->isChecked());
        EXPECT_TRUE(window->chkBlank()->isEnabled());
        EXPECT_FALSE(window->chkToolTips()->isChecked());
        EXPECT_EQ(window->txtFont()->toPlainText(), QStringLiteral("Verdana (10)"));
        EXPECT_EQ(window->PreviewFont(), fontBefore);
    });
}

// Covers four ways to close without OK. Cancel is clicked. The window is asked to close. Escape is
// pressed from a check box. Enter is pressed while Cancel has focus, which must press Cancel and
// not OK.
INSTANTIATE_TEST_SUITE_P(
    Closers, ClosingWithoutOk,
    ::testing::Values(CloseCase{"Cancel", [](frmOptions& w) { emit w.cmdCancel()->Click(); }},
                      CloseCase{"CloseBox", [](frmOptions& w) { w.close(); }},
                      CloseCase{"Escape", [](frmOptions& w) { QTest::keyClick(w.chkToolTips(), Qt::Key_Escape); }},
                      CloseCase{"EnterOnCancel",
                                [](frmOptions& w) {
                                    w.cmdCancel()->setFocus();
                                    QTest::keyClick(w.cmdCancel(), Qt::Key_Return);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsWindow, OkGivesTheChosenFontToTheAnswerBoxAndExitStoresIt)
{
    frmMain& main = Load();
    QSignalSpy fontChanges(&main, &frmMain::AnswerFontChanged);
    // The dialog starts from the preview: the face that shows for Verdana, in black.
    ChooseInFontDialog([](QFontDialog& fonts, QComboBox& colour) {
        EXPECT_EQ(fonts.currentFont().family(), QFontInfo(QFont(QStringLiteral("Verdana"))).family());
        EXPECT_EQ(colour.currentText(), QStringLiteral("Black"));
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPointSize(12);
        font.setBold(true);
        fonts.setCurrentFont(font);
        colour.setCurrentIndex(colour.findText(QStringLiteral("Maroon")));
    });
    Open([&] {
        emit window->cmdFont()->Click();
        EXPECT_EQ(window->txtFont()->toPlainText(), QStringLiteral("DejaVu Serif (12)\nBold"));
        EXPECT_EQ(window->txtFont()->font().family(), QStringLiteral("DejaVu Serif"));
        EXPECT_TRUE(window->txtFont()->font().bold());
        // The preview takes the chosen face, size and style, and its text colour is the chosen
        // 128, 0, 0.
        EXPECT_EQ(window->txtFont()->palette().color(QPalette::Text), QColor(128, 0, 0));
        // Only OK hands the preview on.
        EXPECT_EQ(main.txtAnswer()->font().family(), QStringLiteral("Verdana"));
        emit window->cmdOK()->Click();
    });

    EXPECT_EQ(fontChanges.count(), 1);
    const QFont answer = main.txtAnswer()->font();
    EXPECT_EQ(answer.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(answer.pixelSize(), 16); // 12 points at 96 dpi
    EXPECT_TRUE(answer.bold());
    EXPECT_FALSE(answer.italic());
    EXPECT_EQ(main.txtAnswer()->palette().color(QPalette::Text), QColor(128, 0, 0));

    Exit();
    // Exit saves the font. FontColor is stored as the single number 128 for the colour 128, 0, 0.
    EXPECT_EQ(rig.Stored("App", "FontName"), "DejaVu Serif");
    EXPECT_EQ(rig.Stored("App", "FontSize"), "12");
    EXPECT_EQ(rig.Stored("App", "FontBold"), "True");
    EXPECT_EQ(rig.Stored("App", "FontItalic"), "False");
    EXPECT_EQ(rig.Stored("App", "FontColor"), "128");
}

TEST_F(OptionsWindow, CancellingTheFontDialogLeavesThePreviewAsItWas)
{
    Load();
    // The queued dialog is rejected, which stands for its Cancel, so the preview font, the box's
    // font and its text must stay as they were.
    ExpectModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    Open([&] {
        const AnswerFont preview = window->PreviewFont();
        const QFont shown = window->txtFont()->font();
        emit window->cmdFont()->Click();
        EXPECT_EQ(window->PreviewFont(), preview);
        EXPECT_EQ(window->txtFont()->font(), shown);
        EXPECT_EQ(window->txtFont()->toPlainText(), QStringLiteral("Verdana (10)"));
    });
}

TEST_F(OptionsWindow, OkStoresTheOptionsAtExitAndACastUsesTheNewMethod)
{
    frmMain& main = Load();
    Open([&] {
        QTest::mouseClick(window->optMethod(2), Qt::LeftButton);
        window->chkToolTips()->setChecked(false);
        emit window->cmdOK()->Click();
    });
    // Method 2 with tool tips off; Blank stays on and Fade stays off, as they were loaded.
    EXPECT_EQ(rig.options, (AppOptions{true, false, false, 2}));

    // A cast with the manual method shows picManual, so the new method is in force without
    // reopening the window.
    emit main.cmdTlb(ToolbarCommand::Cast)->Click();
    EXPECT_TRUE(main.picManual()->isVisible());
    Exit();
    EXPECT_EQ(rig.Stored("App", "Method"), "2");
    // Exit writes every option, so ToolTips and Blank are checked in storage as well as Method.
    EXPECT_EQ(rig.Stored("App", "ToolTips"), "False");
    EXPECT_EQ(rig.Stored("App", "Blank"), "True");
}

TEST_F(OptionsWindow, ShowTipsSwitchesTheThreeTipsAtOnce)
{
    // Tool tips start off, so every box opens without a tip.
    rig.Put("App", "ToolTips", "False");
    Load();
    Open([&] {
        const std::array<QCheckBox*, 3> boxes{window->chkBlank(), window->chkFade(), window->chkToolTips()};
        for (QCheckBox* box : boxes)
            EXPECT_TRUE(box->toolTip().isEmpty()) << box->text().toStdString();
        // One click on Show Tips gives all three boxes their tips, and a second click removes them
        // again.
        QTest::mouseClick(window->chkToolTips(), Qt::LeftButton);
        EXPECT_EQ(window->chkBlank()->toolTip(), QStringLiteral("Blank cast lines until the hexagram is complete "));
        EXPECT_EQ(window->chkFade()->toolTip(), QStringLiteral("Animation effects (fades in and out)"));
        EXPECT_EQ(window->chkToolTips()->toolTip(), QStringLiteral("This is a ToolTip :)"));
        QTest::mouseClick(window->chkToolTips(), Qt::LeftButton);
        for (QCheckBox* box : boxes)
            EXPECT_TRUE(box->toolTip().isEmpty()) << box->text().toStdString();
    });
}

TEST_F(OptionsWindow, AnimationFxFollowsFadeWhereOpacityCanChange)
{
    Load();
    // Switched on after loading, so only this window fades.
    rig.options.Fade = true;
    Open([&] {
        EXPECT_TRUE(window->chkFade()->isEnabled());
        EXPECT_TRUE(window->chkFade()->isChecked());
        // Unticking Fade and pressing OK turns Fade off in the options; the reopened window shows
        // it unticked but still enabled.
        window->chkFade()->setChecked(false);
        emit window->cmdOK()->Click();
    });
    EXPECT_FALSE(rig.options.Fade);
    Open([&] {
        EXPECT_TRUE(window->chkFade()->isEnabled());
        EXPECT_FALSE(window->chkFade()->isChecked());
    });
}

TEST_F(OptionsWindow, AnimationFxIsOffAndDisabledWhereOpacityCannotChange)
{
    // With opacity fixed, the Fade box is disabled and unticked, and OK stores Fade off even
    // though the options said on.
    rig.context.opacityChangeable = false;
    Load();
    // Even a Fade switched on behind the window's back cannot be kept.
    rig.options.Fade = true;
    Open([&] {
        EXPECT_FALSE(window->chkFade()->isEnabled());
        EXPECT_FALSE(window->chkFade()->isChecked());
        emit window->cmdOK()->Click();
    });
    EXPECT_FALSE(rig.options.Fade);
}

TEST_F(OptionsWindow, ArrowsMoveBetweenTheMethodsAndEnterIsOk)
{
    Load();
    EXPECT_TRUE(OpenUntilTheStepsClose([&] {
        QRadioButton* yarrow = window->optMethod(0);
        ASSERT_EQ(window->focusWidget(), yarrow);
        // Down moves both the check and the focus to the next method. Reaching method 2 disables
        // Blank, and Return presses OK, which closes the window and stores method 2.
        QTest::keyClick(yarrow, Qt::Key_Down);
        EXPECT_TRUE(window->optMethod(1)->isChecked());
        EXPECT_EQ(window->focusWidget(), window->optMethod(1));
        QTest::keyClick(window->optMethod(1), Qt::Key_Down);
        EXPECT_TRUE(window->optMethod(2)->isChecked());
        EXPECT_FALSE(window->chkBlank()->isEnabled());
        QTest::keyClick(window->optMethod(2), Qt::Key_Return);
    }));
    EXPECT_EQ(rig.options.Method, 2);
}

TEST_F(OptionsWindow, TabVisitsEveryControlInOrder)
{
    Load();
    Open([&] {
        // The order wraps back to the first method, and only the checked option button takes
        // focus, so methods 1 and 2 are never visited.
        const std::vector<QWidget*> order{window->optMethod(0),  window->chkBlank(),  window->chkFade(),
                                          window->chkToolTips(), window->txtFont(),   window->cmdFont(),
                                          window->cmdOK(),       window->cmdCancel(), window->optMethod(0)};
        ASSERT_EQ(window->focusWidget(), order.front());
        for (std::size_t i = 1; i < order.size(); ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(window->focusWidget(), order[i]) << "step " << i;
        }
    });
}

TEST_F(OptionsWindow, TheProgramEndingWhileTheWindowWaitsUnloadsIt)
{
    frmMain& main = Load();
    const QPointer<frmOptions> alive(window);
    // The close is queued to run inside the modal wait the Options click starts. The window must
    // be destroyed, not just hidden, and the settings must still be saved with method 0.
    QTimer::singleShot(0, &main, [&main] { main.close(); });
    emit main.cmdTlb(ToolbarCommand::Options)->Click();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(rig.Stored("App", "Method"), "0");
}

TEST_F(OptionsWindow, TheClientAreaShowsTheTiledBackground)
{
    Load();
    const Dib24& tile = rig.background.Copy();
    ASSERT_FALSE(tile.IsEmpty());
    const QImage shown = window->grab().toImage();
    // Two corners of the client area and the gap between the upper frames.
    const int gapX = window->fraMisc()->x() - 5;
    for (const QPoint p : {QPoint(2, 2), QPoint(window->width() - 3, window->height() - 3), QPoint(gapX, 40)}) {
        // The tile is stored as 24-bit rows in blue, green, red order; each pixel checked is
        // compared with the tile pixel at its position modulo the tile size.
        const std::uint8_t* bgr = tile.RowFromTop(p.y() % tile.Height()) + 3 * (p.x() % tile.Width());
        EXPECT_EQ(shown.pixel(p), qRgb(bgr[2], bgr[1], bgr[0])) << p.x() << "," << p.y();
    }
}

TEST_F(OptionsWindow, ChecksStandLevelWithTheMethodsAndTheFontFrameSpansBoth)
{
    Load();
    for (int i = 0; i < 3; ++i) {
        QRadioButton* method = window->optMethod(i);
        EXPECT_EQ(method->parentWidget(), window->fraLine());
        EXPECT_GE(method->width(), method->sizeHint().width()) << i;
    }
    const std::array<QCheckBox*, 3> checks{window->chkBlank(), window->chkFade(), window->chkToolTips()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(checks[i]->parentWidget(), window->fraMisc());
        EXPECT_EQ(checks[i]->y(), window->optMethod(i)->y()) << i;
        // 2 pixels is each check box's 30-twip indent past its option button, 30 / 15.
        EXPECT_EQ(checks[i]->x(), window->optMethod(i)->x() + 2) << i;
        EXPECT_GE(checks[i]->width(), checks[i]->sizeHint().width()) << i;
    }
    // 10 pixels is the 150-twip margin between the frames.
    EXPECT_EQ(window->fraMisc()->x(), window->fraLine()->geometry().right() + 1 + 10);
    EXPECT_EQ(window->fraFont()->x(), window->fraLine()->x());
    EXPECT_EQ(window->fraFont()->geometry().right(), window->fraMisc()->geometry().right());
    EXPECT_EQ(window->cmdCancel()->geometry().right(), window->fraFont()->geometry().right());
    EXPECT_EQ(window->cmdFont()->size(), QSize(61, 26));
    EXPECT_EQ(window->cmdOK()->size(), QSize(80, 26));
    // The client area ends 150 twips right of the font frame and below OK.
    EXPECT_EQ(window->width(), window->fraFont()->geometry().right() + 1 + 10);
    EXPECT_EQ(window->height(), window->cmdOK()->geometry().bottom() + 1 + 10);
    // Equal minimum and maximum sizes keep the window at a fixed size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

} // namespace
} // namespace quenlark::testing
