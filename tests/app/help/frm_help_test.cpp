/*
 * Drives the help window through HelpRig in a headless session. It checks paging by button and
 * access key, hiding and reshowing, and the contact report under several locales. It also covers
 * size limits answered through hooked window messages, the layout and grip, the look copied from
 * the answer box, caption tips and keyboard focus. Page contents are compared as the text the box
 * holds against the resource text for that page.
 */
#include "tests/app/help/help_rig.h"
#include "tests/support/headless_session.h"
#include "tests/support/print_case.h"

#include "platform/resources.h"
#include "platform/window_appearance.h"
#include "platform/window_procedure.h"
#include "platform/window_services.h"
#include "text/cp1252.h"
#include "ui/button/button.h"
#include "ui/button/button_type.h"
#include "ui/container.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <ostream>
#include <set>

namespace quenlark::testing {
namespace {

class HelpWindow : public HeadlessWindowTest {
protected:
    HelpRig rig;
    // help binds to rig.help after rig is constructed, because rig is declared first.
    frmHelp& help = rig.help;

    // Key clicks reach the window only once it is active. The ASSERT records a fatal failure if
    // activation never comes.
    void ShowActive()
    {
        help.ShowMe();
        help.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    }
};

// ---- Pages -----------------------------------------------------------------

TEST_F(HelpWindow, ShowsTheWelcomePageUnderTheMainWindowsCaption)
{
    // ShowMe takes the caption from the main window at the time of showing, and it also keeps that
    // caption as SavedCaption.
    rig.main.setWindowTitle(QStringLiteral("Read the help text"));
    help.ShowMe();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(platform::GetOwner(&help), &rig.main);
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Read the help text"));
    EXPECT_EQ(help.SavedCaption(), QStringLiteral("Read the help text"));
    EXPECT_EQ(rig.Pressed(), OnlyPressed(kWelcomePage));
    EXPECT_EQ(HeldText(help.txtHelp()), ShownText("WELCOME"));
}

struct PageCase {
    const char* name;
    int index;
    const char* resource;
};

void PrintTo(const PageCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("index", c.index)("resource", c.resource);
}

class HelpPage : public HelpWindow, public ::testing::WithParamInterface<PageCase> {};

TEST_P(HelpPage, ItsButtonShowsItExactlyFromTheTopAndAloneIsPressed)
{
    const PageCase& c = GetParam();
    help.ShowMe();
    // Scrolling to the bottom first lets the check below prove that choosing a page returns the
    // text to the top.
    help.txtHelp()->verticalScrollBar()->setValue(help.txtHelp()->verticalScrollBar()->maximum());
    rig.Click(c.index);
    EXPECT_EQ(rig.Pressed(), OnlyPressed(c.index));
    EXPECT_EQ(HeldText(help.txtHelp()), ShownText(c.resource));
    EXPECT_EQ(help.txtHelp()->verticalScrollBar()->value(), 0);

    // Clicking the page shown flips its button, and the click presses it again.
    rig.Click(c.index);
    EXPECT_EQ(rig.Pressed(), OnlyPressed(c.index));
    EXPECT_EQ(HeldText(help.txtHelp()), ShownText(c.resource));
}

// Indexes 0 to 3 map to the four text resources; the contact page (kContactPage) is tested
// separately because its text is followed by a report.
INSTANTIATE_TEST_SUITE_P(Pages, HelpPage,
                         ::testing::Values(PageCase{"Welcome", 0, "WELCOME"}, PageCase{"Instructions", 1, "INSTRCT"},
                                           PageCase{"Foreword", 2, "EXPLAIN"}, PageCase{"Introduction", 3, "PREFACE"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpWindow, ExitHelpHidesTheWindowAndTheNextShowingStartsOnTheWelcomePage)
{
    help.ShowMe();
    rig.Click(2);
    // Exit leaves its own button pressed while the window is hidden. The next ShowMe moves the
    // press back to Welcome and rereads the main caption.
    rig.Click(kExitHelp);
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(rig.Pressed(), OnlyPressed(kExitHelp));

    rig.main.setWindowTitle(QStringLiteral("Quenlark"));
    help.ShowMe();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Quenlark"));
    EXPECT_EQ(rig.Pressed(), OnlyPressed(kWelcomePage));
    EXPECT_EQ(HeldText(help.txtHelp()), ShownText("WELCOME"));
}

TEST_F(HelpWindow, TheCloseBoxAndHideMeOnlyHide)
{
    help.ShowMe();
    // Closing only hides the window, so the same window can be shown again below.
    help.close();
    EXPECT_FALSE(help.isVisible());
    help.HideMe(); // hidden already: nothing happens
    EXPECT_FALSE(help.isVisible());
    help.ShowMe();
    EXPECT_TRUE(help.isVisible());
    help.HideMe();
    EXPECT_FALSE(help.isVisible());
}

// ---- The contact page --------------------------------------------------------

struct LocaleCase {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    // This is the thousands separator expected in the file size under this locale.
    QChar separator;
};

void PrintTo(const LocaleCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("language", c.language)("territory", c.territory)("separator", c.separator.unicode());
}

class ContactPage : public HelpWindow, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(GetParam().language, GetParam().territory)); }
    void TearDown() override
    {
        // Restoring the system locale keeps the default set in SetUp from leaking into later
        // tests.
        QLocale::setDefault(QLocale::system());
        HelpWindow::TearDown();
    }
};

TEST_P(ContactPage, FollowsTheContactTextWithTheReportLineByLine)
{
    help.ShowMe();
    rig.Click(kContactPage);
    EXPECT_EQ(rig.Pressed(), OnlyPressed(kContactPage));

    const QString contact = ShownText("CONTACT");
    const QString held = HeldText(help.txtHelp());
    ASSERT_TRUE(held.startsWith(contact)) << held.toStdString();
    // The report follows the contact text directly. It is split on '\n' and the expected lines
    // carry no '\r', so the box must hold the report without carriage returns.
    const QStringList report = held.mid(contact.size()).split(QLatin1Char('\n'));

    const QString path = QCoreApplication::applicationFilePath();
    const QFileInfo file(path);
    const QLocale locale;
    const QDateTime modified = file.lastModified();
    QString size = QString::number(file.size());
    // A separator is inserted every three digits from the right. For "1234567", at=4 gives
    // "1234,567", then at=1 gives "1,234,567", and at=-2 ends the loop, so no separator leads.
    for (qsizetype at = size.size() - 3; at > 0; at -= 3)
        size.insert(at, GetParam().separator);

    // The first entry is empty because the report begins with a line break.
    const QStringList expected{
        QString(),
        QStringLiteral("Application:"),
        QStringLiteral("  Version:   \t1.02.0065"),
        QStringLiteral("  File path: \t") + path,
        QStringLiteral("  File date: \t") + locale.toString(modified.date(), QLocale::LongFormat) + QLatin1Char(' ')
            + locale.toString(modified.time(), QLocale::LongFormat),
        QStringLiteral("  File size: \t") + size + QStringLiteral(" bytes"),
        QString(),
        QStringLiteral("Operating System:"),
        QStringLiteral("  OS platform:\tLinux (Debian GNU/Linux 12 (bookworm))"),
        QStringLiteral("  OS version: \t6.1.0 6.1.0-18-amd64"),
    };
    EXPECT_EQ(report, expected);
    // With fewer than four digits the loop inserts nothing, and the locale cases could not differ.
    EXPECT_GT(file.size(), 999) << "a program file this small shows no separator";
}

INSTANTIATE_TEST_SUITE_P(Locales, ContactPage,
                         ::testing::Values(LocaleCase{"C", QLocale::C, QLocale::AnyTerritory, QLatin1Char(',')},
                                           LocaleCase{"German", QLocale::German, QLocale::Germany, QLatin1Char('.')},
                                           LocaleCase{"English", QLocale::English, QLocale::UnitedStates,
                                                      QLatin1Char(',')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpWindow, TheReportsValuesLineUpWhateverTheFont)
{
    help.ShowMe();
    // Two font sizes check that the alignment holds at more than one size.
    for (const double points : {9.75, 16.0}) {
        platform::SetWindowFont(rig.answer, {"DejaVu Sans", points});
        help.TakeAnswerBoxLook();
        // Clicking the page again rebuilds the report in the newly copied font.
        rig.Click(kContactPage);
        std::set<int> valueLefts;
        for (QTextBlock block = help.txtHelp()->document()->begin(); block.isValid(); block = block.next()) {
            // Only lines with a tab carry a value. The left edge of the character after the tab is
            // collected, so a single distinct edge means every value starts at the same x.
            const int tab = block.text().indexOf(QLatin1Char('\t'));
            if (tab < 0)
                continue;
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + tab + 1);
            valueLefts.insert(help.txtHelp()->cursorRect(cursor).left());
        }
        EXPECT_EQ(valueLefts.size(), 1u) << points;
    }
}

TEST_F(HelpWindow, WinVersionNamesTheSystemOfTheRecord)
{
    std::string platformName = "-";
    std::string version = "-";
    // Both outputs start as "-", so equal results show they were overwritten.
    help.WinVersion(platformName, version);
    EXPECT_EQ(platformName, "Linux (Debian GNU/Linux 12 (bookworm))");
    EXPECT_EQ(version, "6.1.0 6.1.0-18-amd64");
}

// ---- Size, layout and the hooked messages -------------------------------------

TEST_F(HelpWindow, IsNeverSmallerThanTheMainWindowNorLargerThanTheWorkArea)
{
    help.ShowMe();
    // The limits start outside what the window allows, so each field checked below must have been
    // set by the handler.
    platform::MinMaxInfo asked{};
    asked.minTrackSize = {1, 1};
    asked.maxTrackSize = {5000, 5000};
    platform::SendMessage(&help, platform::WM_GETMINMAXINFO, 0, reinterpret_cast<platform::LParam>(&asked));
    const platform::Rect mainFrame = platform::GetWindowRect(&rig.main);
    EXPECT_EQ(asked.minTrackSize.x, mainFrame.Width());
    EXPECT_EQ(asked.minTrackSize.y, mainFrame.Height());
    EXPECT_EQ(asked.maxTrackSize.x, 1280);
    EXPECT_EQ(asked.maxTrackSize.y, 1024);
    EXPECT_EQ(asked.maxSize.x, 1280);
    EXPECT_EQ(asked.maxSize.y, 1024);
    EXPECT_EQ(asked.maxPosition.x, 0);
    EXPECT_EQ(asked.maxPosition.y, 0);

    const platform::Rect frame = platform::GetWindowRect(&help);
    // border is the frame size minus the client size. Adding it turns client sizes into frame
    // sizes that can be compared with the limits.
    const QSize border(frame.Width() - help.width(), frame.Height() - help.height());
    // Resizes outside the limits are clamped: 200x100 grows to the main window's frame, and
    // 3000x3000 shrinks to 1280x1024, frame included.
    help.resize(200, 100);
    EXPECT_EQ(help.size() + border, QSize(mainFrame.Width(), mainFrame.Height()));
    help.resize(3000, 3000);
    EXPECT_EQ(help.size() + border, QSize(1280, 1024));
}

TEST_F(HelpWindow, ThePanelAndTheTextFollowTheSizeWhileTheButtonsStay)
{
    help.ShowMe();
    help.resize(700, 800);
    // The panel keeps a 10-pixel margin, so 700-20=680 and 800-20=780. The text sits at (6,32)
    // inside it: 680-12=668 wide and 780-32-6=742 high. The buttons keep fixed positions.
    EXPECT_EQ(help.conHelp()->geometry(), QRect(10, 10, 680, 780));
    EXPECT_EQ(help.txtHelp()->geometry(), QRect(6, 32, 668, 742));
    const int lefts[] = {6, 89, 172, 254, 337, 420};
    for (int i = 0; i < kHelpButtonCount; ++i)
        EXPECT_EQ(help.cmdHelp(i)->geometry(), QRect(lefts[i], 6, 81, 21)) << i;
    EXPECT_EQ(help.conHelp()->Edge(), 4);
    EXPECT_EQ(help.conHelp()->Depth(), 1);
}

TEST_F(HelpWindow, DrawsItsGripInTheCornerAndResizesFromIt)
{
    help.ShowMe();
    help.resize(700, 800);
    help.grab(); // paints, which draws the grip
    // The grip is a 16-pixel square in the bottom-right corner: 700-16=684 and 800-16=784.
    EXPECT_EQ(help.GripSquare(), (platform::Rect{684, 784, 700, 800}));
    // WM_NCHITTEST takes screen coordinates, so client points are mapped first.
    const auto hitTest = [&](QPoint client) {
        const QPoint screen = help.mapToGlobal(client);
        return platform::SendMessage(&help, platform::WM_NCHITTEST, 0, platform::MakeLParam(screen.x(), screen.y()));
    };
    // A point inside the grip reports the bottom-right sizing edge, and the opposite bottom corner
    // is plain client.
    EXPECT_EQ(hitTest(QPoint(695, 795)), platform::HTBOTTOMRIGHT);
    EXPECT_EQ(hitTest(QPoint(5, 795)), platform::HTCLIENT);
}

// ---- Look ---------------------------------------------------------------------

TEST_F(HelpWindow, TheTextTakesTheAnswerBoxsFontAndColoursAtLoadAndWhenAskedAgain)
{
    const auto expectSameLook = [&] {
        const platform::WindowFont font = platform::GetWindowFont(help.txtHelp());
        const platform::WindowFont answer = platform::GetWindowFont(rig.answer);
        EXPECT_EQ(font.faceName, answer.faceName);
        EXPECT_EQ(font.pointSize, answer.pointSize);
        EXPECT_EQ(font.bold, answer.bold);
        EXPECT_EQ(font.italic, answer.italic);
        EXPECT_EQ(platform::GetWindowBackColor(help.txtHelp()), platform::GetWindowBackColor(rig.answer));
        EXPECT_EQ(platform::GetWindowTextColor(help.txtHelp()), platform::GetWindowTextColor(rig.answer));
    };
    expectSameLook();
    // At load the box and the text both have exactly this colour.
    EXPECT_EQ(platform::GetWindowTextColor(help.txtHelp()), platform::ColorRef{0x800000});

    platform::SetWindowFont(rig.answer, {"DejaVu Sans Mono", 14, false, true});
    platform::SetWindowTextColor(rig.answer, 0x0000C0);
    // Changing the answer box's font and colour is copied again by TakeAnswerBoxLook, including
    // the new 14-point size.
    help.TakeAnswerBoxLook();
    expectSameLook();
    EXPECT_EQ(platform::GetWindowFont(help.txtHelp()).pointSize, 14);
}

TEST_F(HelpWindow, ButtonsAreThinBevelledTogglesInTheButtonColours)
{
    for (int i = 0; i < kHelpButtonCount; ++i) {
        const ui::cButton* button = help.cmdHelp(i);
        EXPECT_EQ(button->ButtonType(), ui::button::kThinBevelType);
        EXPECT_TRUE(button->CheckBoxBehaviour());
        EXPECT_EQ(button->ColorScheme(), 2);
        EXPECT_EQ(button->Backcolor(), ui::SystemColor(15));
        EXPECT_EQ(button->ForeColor(), ui::SystemColor(18));
        EXPECT_EQ(button->BackOver(), ui::ShiftColor(ui::ResolveColor(ui::SystemColor(15)), -16));
        EXPECT_EQ(button->FontName(), QStringLiteral("Tahoma"));
    }
    // The & marks the access key. The caption keeps it, the accessible name drops it, and Alt+N
    // chooses this page below.
    EXPECT_EQ(help.cmdHelp(3)->Caption(), QStringLiteral("I&ntroduction"));
    EXPECT_EQ(help.cmdHelp(3)->accessibleName(), QStringLiteral("Introduction"));
    EXPECT_EQ(help.cmdHelp(3)->accessibleDescription(), QStringLiteral("Read the introduction"));
}

// ---- Tips in the caption ---------------------------------------------------------

TEST_F(HelpWindow, PointingAtAButtonShowsItsTagUntilThePointerLeaves)
{
    rig.main.setWindowTitle(QStringLiteral(" Quenlark"));
    help.ShowMe();
    // Entering a button puts its tag in the window caption.
    emit help.cmdHelp(2)->MouseEnter();
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Read the foreword"));
    emit help.cmdHelp(4)->MouseEnter();
    emit help.cmdHelp(2)->MouseLeave(); // its tip is gone already
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Read the contact text"));
    // Leaving the button whose tip is showing brings back the caption taken from the main window.
    emit help.cmdHelp(4)->MouseLeave();
    EXPECT_EQ(help.windowTitle(), QStringLiteral(" Quenlark"));
}

TEST_F(HelpWindow, WithToolTipsOffTheCaptionNeverChanges)
{
    rig.options.ToolTips = false;
    help.ShowMe();
    for (int i = 0; i < kHelpButtonCount; ++i) {
        emit help.cmdHelp(i)->MouseEnter();
        EXPECT_EQ(help.windowTitle(), QStringLiteral(" Quenlark")) << i;
        // Setting the button's own tag before the leave shows that, with tips off, leaving
        // restores nothing either.
        help.setWindowTitle(QString::fromUtf8(kHelpButtons[static_cast<std::size_t>(i)].tag.data()));
        emit help.cmdHelp(i)->MouseLeave();
        EXPECT_EQ(help.windowTitle(), QString::fromUtf8(kHelpButtons[static_cast<std::size_t>(i)].tag.data())) << i;
        help.setWindowTitle(QStringLiteral(" Quenlark"));
    }
}

// ---- Keyboard -------------------------------------------------------------------

TEST_F(HelpWindow, TabRunsFromTheTextThroughTheButtonsShowingTheirFocus)
{
    ShowActive();
    // Showing puts the focus in the text box first.
    EXPECT_EQ(QApplication::focusWidget(), help.txtHelp());
    for (int i = 0; i < kHelpButtonCount; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), help.cmdHelp(i)) << i;
        EXPECT_TRUE(help.cmdHelp(i)->ShowFocusRect()) << i;
    }
    // Tab from the last button wraps around to the text box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), help.txtHelp());

    // A mouse click focuses a button without the focus rectangle.
    QTest::mouseClick(help.cmdHelp(1), Qt::LeftButton, Qt::NoModifier, help.cmdHelp(1)->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), help.cmdHelp(1));
    EXPECT_FALSE(help.cmdHelp(1)->ShowFocusRect());
}

TEST_F(HelpWindow, AccessKeysChooseThePages)
{
    ShowActive();
    const struct {
        Qt::Key key;
        int page;
    } keys[] = {{Qt::Key_I, 1}, {Qt::Key_F, 2}, {Qt::Key_N, 3}, {Qt::Key_C, 4}, {Qt::Key_W, 0}};
    for (const auto& k : keys) {
        QTest::keyClick(QApplication::focusWidget(), k.key, Qt::AltModifier);
        EXPECT_EQ(rig.Pressed(), OnlyPressed(k.page)) << k.page;
    }
    EXPECT_EQ(HeldText(help.txtHelp()), ShownText("WELCOME"));
    // Alt+X is Exit Help, which hides the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(help.isVisible());
}

TEST_F(HelpWindow, TheKeysScrollTheText)
{
    ShowActive();
    rig.Click(2); // the foreword is many screens long
    help.txtHelp()->setFocus();
    QScrollBar* bar = help.txtHelp()->verticalScrollBar();
    // The ASSERT makes sure there is something to scroll, or the checks below would pass
    // trivially.
    ASSERT_GT(bar->maximum(), 0);
    QTest::keyClick(help.txtHelp(), Qt::Key_PageDown);
    const int afterPage = bar->value();
    EXPECT_GT(afterPage, 0);
    QTest::keyClick(help.txtHelp(), Qt::Key_Down);
    QTest::keyClick(help.txtHelp(), Qt::Key_Down);
    // The down arrow may move the caret without scrolling, so the check only requires that the bar
    // did not move back up.
    EXPECT_GE(bar->value(), afterPage);
    QTest::keyClick(help.txtHelp(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
}

struct EscapeCase {
    const char* name;
    int focus; // -1 the text box, else a button
};

void PrintTo(const EscapeCase& c, std::ostream* out) { cases::Print(out, c.name)("focus", c.focus); }

class EscapeKey : public HelpWindow, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeKey, HidesTheWindow)
{
    ShowActive();
    // The cast gives both branches of ?: the same type.
    QWidget* focus = GetParam().focus < 0 ? static_cast<QWidget*>(help.txtHelp()) : help.cmdHelp(GetParam().focus);
    // Tab as the focus reason mimics arriving by keyboard, as a user pressing Escape would.
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Focus, EscapeKey, ::testing::Values(EscapeCase{"OnTheText", -1}, EscapeCase{"OnAButton", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenlark::testing
