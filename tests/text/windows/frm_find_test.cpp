/*
 * Drives the search window of the main window through a headless rig, checking its layout, where
 * it opens and stores its place, when Find is enabled, how matches and messages follow each other,
 * and how closing or Reset leaves the main window. The SearchWindow fixture loads a main window
 * whose only secondary form is the search form. Tests open it with the toolbar's Search command
 * and press Find by emitting its Click signal. Expected matches come from the hexagram resources
 * themselves, read by the helpers below, so they follow the same text the window searches. Message
 * boxes are answered through ExpectModal, which is armed before the click that raises them.
 */
#include "tests/app/window/main_window_rig.h"
#include "tests/fakes/toolbar_row.h"
#include "tests/support/headless_session.h"

#include "app/main_window/search_form.h"
#include "core/settings_keys.h"
#include "platform/resources.h"
#include "platform/window_appearance.h"
#include "text/windows/frm_find.h"
#include "ui/button/button.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <functional>

namespace quenlark::testing {
namespace {

using Row = std::array<bool, 10>; // the nine toolbar buttons, then the question box
// Toolbar states compared with ToolbarRowOf: kIdle for a main window with nothing shown,
// kFinderOpen while the search window is open or after it closes with a match still on display.
constexpr Row kIdle{true, false, true, false, true, true, true, true, true, true};
constexpr Row kFinderOpen{false, true, false, false, false, false, false, true, true, false};

// Each call loads hexagram `number` into a fresh HexText and converts section k from UTF-16; the
// text keeps its "\r\n" line ends, which tests replace with "\n" before comparing it with the
// answer box.
QString Section(int number, int k)
{
    HexText text([](int resource) { return platform::LoadTextResource(resource); });
    text.LoadHexText(number);
    return QString::fromStdU16String(text.section(k));
}

// Counts occurrences in sections 1 to kSectionCount of hexagrams 1 to 64, overlapping ones
// included because each search restarts one character after the last hit; every call reloads the
// whole book.
int OccurrencesInBook(const QString& what, Qt::CaseSensitivity sensitivity)
{
    int count = 0;
    for (int number = 1; number <= 64; ++number) {
        for (int k = 1; k <= HexText::kSectionCount; ++k) {
            const QString section = Section(number, k);
            for (qsizetype at = section.indexOf(what, 0, sensitivity); at >= 0;
                 at = section.indexOf(what, at + 1, sensitivity))
                ++count;
        }
    }
    return count;
}

// A piece of one line of section k of hexagram `number`, from its fourth line
// on where it has one, that occurs nowhere else in the book in any letter case.
QString UniquePiece(int number, int k)
{
    const QString section = Section(number, k);
    qsizetype from = 0;
    // Skips past at most three "\r\n" breaks; a section with only two leaves `from` just after the
    // second, and one with none starts at 0.
    for (int line = 0; line < 3 && section.indexOf(QStringLiteral("\r\n"), from) >= 0; ++line)
        from = section.indexOf(QStringLiteral("\r\n"), from) + 2;
    // Tries 24-character windows every 5 characters; a piece holding '\r' could never equal the
    // answer box's selection, and a count of 1 means the piece's own place is its only one.
    for (qsizetype at = from; at + 24 <= section.size(); at += 5) {
        const QString piece = section.mid(at, 24);
        if (!piece.contains(QLatin1Char('\r')) && OccurrencesInBook(piece, Qt::CaseInsensitive) == 1)
            return piece;
    }
    // ADD_FAILURE marks the test failed but lets it go on, so callers then search for an empty
    // string.
    ADD_FAILURE() << "no unique piece in section " << k << " of hexagram " << number;
    return {};
}

// What PressFindExpectingMessage reads from the box before it accepts it.
struct Message {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    bool hourglass = false; // the hourglass pointer while the box is shown
};

class SearchWindow : public HeadlessWindowTest {
protected:
    // rig.Load builds the main window with a factory that makes only the Find form and returns
    // nullptr for every other role; the window fetched by that role must be a frmFind, or every
    // test stops here.
    void SetUp() override
    {
        main = &rig.Load([](FormRole role, frmMain& owner) -> std::unique_ptr<SecondaryForm> {
            return role == FormRole::Find ? MakeSearchForm(owner) : nullptr;
        });
        find = qobject_cast<frmFind*>(main->Form(FormRole::Find)->Window());
        ASSERT_NE(find, nullptr);
    }

    // Emits the toolbar button's Click directly, with no mouse events.
    void OpenSearch() { emit main->cmdTlb(ToolbarCommand::Search)->Click(); }
    // setText sets the box without key events, and Find is then pressed once; tests that check
    // Find's enabling type keys instead.
    void Search(const QString& what)
    {
        find->txtFind()->setText(what);
        emit find->cmdFind()->Click();
    }
    // Presses Find expecting the message box, which it answers with OK.
    Message PressFindExpectingMessage()
    {
        Message message;
        // The handler must be set up before the click, because the box is modal and the click
        // returns only after the box has been accepted; `hourglass` records whether an override
        // cursor was set while it showed.
        ExpectModal([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            message = Message{box->windowTitle(), box->text(), box->icon(), box->textFormat(),
                              QGuiApplication::overrideCursor() != nullptr};
            box->accept();
        });
        emit find->cmdFind()->Click();
        return message;
    }
    Row Toolbar() const { return testing_support::ToolbarRowOf(*main); }
    QString Selected() const { return main->txtAnswer()->textCursor().selectedText(); }

    MainWindowRig rig;
    frmMain* main = nullptr;
    frmFind* find = nullptr;
};

// Sizes are in twips at 15 per pixel: 300 twips is 20 pixels, 4605 is 307 and 315 is 21.
TEST_F(SearchWindow, HasTheDesignedLayout)
{
    const QRect text = find->txtFind()->geometry();
    const QRect hex = find->chkHex()->geometry();
    const QRect image = find->chkImage()->geometry();
    // 300 twips (20 pixels) around the search box, 4605 x 315 twips at the
    // least: wider only when the captions of the boxes need more room.
    EXPECT_EQ(text.topLeft(), QPoint(20, 20));
    EXPECT_EQ(text.height(), 21);
    EXPECT_GE(text.width(), 307);
    // The window's width is the search box's right edge plus the same 20-pixel margin.
    EXPECT_EQ(find->width(), text.right() + 1 + 20);
    // Boxes in rows 20 pixels under the search box and 10 apart; the second
    // column 20 right of the first.
    EXPECT_EQ(hex.topLeft(), QPoint(20, text.bottom() + 1 + 20));
    EXPECT_EQ(image.topLeft(), QPoint(20, hex.bottom() + 1 + 10));
    EXPECT_EQ(find->chkJudgment()->pos(), QPoint(hex.right() + 1 + 20, hex.top()));
    EXPECT_EQ(find->chkLines()->pos(), QPoint(find->chkJudgment()->x(), image.top()));
    EXPECT_EQ(find->chkCase()->pos(), QPoint(20, image.bottom() + 1 + 10));
    // Find and Cancel, 1200 x 390 twips, end with the search box; the client
    // area ends 150 twips below Cancel.
    EXPECT_EQ(find->cmdFind()->geometry(), QRect(text.right() + 1 - 80, hex.top(), 80, 26));
    EXPECT_EQ(find->cmdCancel()->geometry(), QRect(text.right() + 1 - 80, hex.top() + 26 + 10, 80, 26));
    // 150 twips is 10 pixels below Cancel.
    EXPECT_EQ(find->height(), find->cmdCancel()->geometry().bottom() + 1 + 10);
    // Every box shows its whole caption and stays clear of the buttons.
    for (const QCheckBox* box :
         {find->chkHex(), find->chkJudgment(), find->chkImage(), find->chkLines(), find->chkCase()}) {
        EXPECT_EQ(box->height(), 17) << box->text().toStdString();
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        EXPECT_LE(box->geometry().right() + 1 + 10, find->cmdFind()->x()) << box->text().toStdString();
        EXPECT_LE(box->geometry().bottom(), find->height()) << box->text().toStdString();
    }
    EXPECT_EQ(platform::GetWindowFont(find->txtFind()).faceName, "Verdana");
    EXPECT_EQ(platform::GetWindowFont(find->txtFind()).pointSize, 9.0);
    EXPECT_EQ(find->txtFind()->textMargins().left(), 2);
    EXPECT_EQ(find->txtFind()->textMargins().right(), 2);
}

// 4575 twips is 305 pixels and 810 is 54; each coordinate is clamped at 0.
TEST_F(SearchWindow, OpensLeftOfAndAboveTheMainWindowInsideTheWorkArea)
{
    const QPoint mainCorner = main->pos();
    // 4575 twips left of and 810 above the main window, or the work area's edge.
    const QPoint expected(std::max(0, mainCorner.x() - 305), std::max(0, mainCorner.y() - 54));
    EXPECT_EQ(find->pos(), expected);
}

// A second rig with stored Left 1500 and Top -3000 twips opens at (100, -200) pixels, moved to
// (100, 0); after a move to (200, 300), destroying the main window stores 3000 and 4500 twips.
TEST_F(SearchWindow, TakesItsStoredPlaceMovedInsideTheWorkAreaAndStoresWhereItIs)
{
    MainWindowRig stored;
    stored.Put(keys::kSectionFind, keys::kLeft, "1500");
    stored.Put(keys::kSectionFind, keys::kTop, "-3000");
    frmMain& owner = stored.Load([](FormRole role, frmMain& m) -> std::unique_ptr<SecondaryForm> {
        return role == FormRole::Find ? MakeSearchForm(m) : nullptr;
    });
    QWidget* window = owner.Form(FormRole::Find)->Window();
    EXPECT_EQ(window->pos(), QPoint(100, 0));

    window->move(200, 300);
    stored.window.reset();
    EXPECT_EQ(stored.Stored(keys::kSectionFind, keys::kLeft), "3000");
    EXPECT_EQ(stored.Stored(keys::kSectionFind, keys::kTop), "4500");
}

// The search window takes the main window's title, and an empty box leaves Find disabled.
TEST_F(SearchWindow, TheSearchButtonOpensItForANewSearch)
{
    main->setWindowTitle(QStringLiteral("Search the I Ching text"));
    find->chkJudgment()->setChecked(false);
    find->chkCase()->setChecked(true);
    OpenSearch();
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(Toolbar(), kFinderOpen);
    EXPECT_EQ(find->windowTitle(), QStringLiteral("Search the I Ching text"));
    EXPECT_EQ(find->focusWidget(), find->txtFind());
    EXPECT_TRUE(find->txtFind()->text().isEmpty());
    EXPECT_EQ(find->cmdFind()->Caption(), QStringLiteral("&Find"));
    EXPECT_FALSE(find->cmdFind()->Enabled());

    // Find can be pressed exactly while there is something to find; blanks count.
    QTest::keyClicks(find->txtFind(), QStringLiteral(" "));
    EXPECT_TRUE(find->cmdFind()->Enabled());
    QTest::keyClick(find->txtFind(), Qt::Key_Backspace);
    EXPECT_FALSE(find->cmdFind()->Enabled());

    // The boxes keep their ticks while the program runs.
    emit find->cmdCancel()->Click();
    OpenSearch();
    EXPECT_FALSE(find->chkJudgment()->isChecked());
    EXPECT_TRUE(find->chkCase()->isChecked());
    EXPECT_TRUE(find->chkHex()->isChecked());
}

// Markup in the search string checks that the message shows it as plain text. After the message
// the spot is still hexagram 1, section 1, position 1, and the main window shows its idle picture.
TEST_F(SearchWindow, AStringFoundNowhereIsReportedAndCanBeEditedAgain)
{
    OpenSearch();
    const QString what = QStringLiteral("<b>qzxv</b>");
    find->txtFind()->setText(what);
    const Message message = PressFindExpectingMessage();
    EXPECT_EQ(message.title, QStringLiteral("Find Text"));
    EXPECT_EQ(message.text, QStringLiteral("'<b>qzxv</b>'\nCould not be found."));
    EXPECT_EQ(message.icon, QMessageBox::Information);
    EXPECT_EQ(message.format, Qt::PlainText); // what was typed is shown as typed
    EXPECT_FALSE(message.hourglass);
    EXPECT_EQ(find->cmdFind()->Caption(), QStringLiteral("&Find"));
    EXPECT_TRUE(find->txtFind()->isEnabled());
    EXPECT_EQ(find->focusWidget(), find->txtFind());
    EXPECT_EQ(find->txtFind()->cursorPosition(), what.size());
    EXPECT_EQ(find->Spot(), (SearchSpot{1, 1, 1}));
    EXPECT_FALSE(find->MatchShown());
    EXPECT_TRUE(main->picZen()->isVisible());
}

// The piece occurs once in the whole book, so one Find shows it and the next runs out; searching
// in capitals with Match case off still finds it.
TEST_F(SearchWindow, AStringFoundOnceIsShownThenTheSearchRunsOutAndStartsAgain)
{
    const int number = 50;
    const QString piece = UniquePiece(number, 1);
    OpenSearch();
    Search(piece.toUpper()); // Match case is off

    EXPECT_EQ(find->Spot().hexagram, number);
    EXPECT_EQ(find->Spot().section, 1);
    EXPECT_TRUE(main->txtAnswer()->isVisible());
    EXPECT_TRUE(main->cmdText(0)->Value());
    EXPECT_EQ(main->txtAnswer()->toPlainText(),
              Section(number, 1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(Selected(), piece);
    EXPECT_EQ(main->focusWidget(), main->txtAnswer());
    // The match lies below the third line and is scrolled into view.
    EXPECT_TRUE(main->txtAnswer()->viewport()->rect().contains(main->txtAnswer()->cursorRect()));
    EXPECT_EQ(find->cmdFind()->Caption(), QStringLiteral("&Find Next"));
    EXPECT_FALSE(find->txtFind()->isEnabled());
    EXPECT_EQ(Toolbar(), kFinderOpen);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the hourglass is gone

    // Running out reports that every hexagram was searched and puts Find back to a new search, yet
    // keeps the found selection.
    const Message message = PressFindExpectingMessage();
    EXPECT_EQ(message.text, QStringLiteral("All hexagrams searched."));
    EXPECT_EQ(message.title, QStringLiteral("Find Text"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(find->cmdFind()->Caption(), QStringLiteral("&Find"));
    EXPECT_TRUE(find->txtFind()->isEnabled());
    // The hexagram found stays on display.
    EXPECT_EQ(Selected(), piece);

    // Moving the cursor to the start clears the selection, so the selection seen afterwards comes
    // from the new search, which starts again from the beginning.
    main->txtAnswer()->moveCursor(QTextCursor::Start);
    emit find->cmdFind()->Click();
    EXPECT_EQ(find->Spot().hexagram, number);
    EXPECT_EQ(Selected(), piece);
}

// The search string is the piece in the other letter case: lower case if the piece reads the same
// in capitals, otherwise capitals.
TEST_F(SearchWindow, MatchCaseLeavesOutTheSameWordInOtherLetters)
{
    const QString piece = UniquePiece(17, 2);
    OpenSearch();
    find->chkCase()->setChecked(true);
    find->txtFind()->setText(piece.toUpper() == piece ? piece.toLower() : piece.toUpper());
    const Message message = PressFindExpectingMessage();
    EXPECT_TRUE(message.text.endsWith(QStringLiteral("Could not be found.")));

    Search(piece);
    EXPECT_EQ(find->Spot().hexagram, 17);
    EXPECT_EQ(find->Spot().section, 2);
    EXPECT_TRUE(main->cmdText(1)->Value());
    EXPECT_EQ(Selected(), piece);
}

// Section 10 of hexagram 1 holds the all-lines text and sections 4 to 9 its line texts; the loop
// takes the first 16-character piece, at steps of 3, that holds no '\r' and is in none of those
// line texts in any case.
TEST_F(SearchWindow, OnlyLineTextFindsTheTextOfAllLinesMovingAndShowsItSelected)
{
    // A piece of the all-lines text of hexagram 1 that none of its line texts has.
    const QString allLines = Section(1, 10);
    QString piece;
    for (qsizetype at = 0; at + 16 <= allLines.size() && piece.isEmpty(); at += 3) {
        const QString candidate = allLines.mid(at, 16);
        bool elsewhere = candidate.contains(QLatin1Char('\r'));
        for (int k = 4; k <= 9; ++k)
            elsewhere = elsewhere || Section(1, k).contains(candidate, Qt::CaseInsensitive);
        if (!elsewhere)
            piece = candidate;
    }
    ASSERT_FALSE(piece.isEmpty());

    // With Hexagram, Judgment and Image unticked, the match is found in section 10, and the answer
    // box shows that section with the last line button down.
    OpenSearch();
    for (QCheckBox* box : {find->chkHex(), find->chkJudgment(), find->chkImage()})
        box->setChecked(false);
    Search(piece);
    EXPECT_EQ(find->Spot().hexagram, 1);
    EXPECT_EQ(find->Spot().section, 10);
    EXPECT_TRUE(main->cmdText(3)->Value());
    EXPECT_TRUE(main->cmdLines(6)->Value());
    EXPECT_EQ(main->txtAnswer()->toPlainText(),
              QString(allLines).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(Selected(), piece);
}

// After a first match in section 1, unticking the Hexagram box makes the next Find jump straight
// to section 2 instead of going on inside section 1.
TEST_F(SearchWindow, ABoxUntickedBetweenTwoFindNextsIsSkippedAtOnce)
{
    OpenSearch();
    Search(QStringLiteral("the"));
    ASSERT_EQ(find->Spot().hexagram, 1);
    ASSERT_EQ(find->Spot().section, 1);
    find->chkHex()->setChecked(false);
    emit find->cmdFind()->Click();
    EXPECT_EQ(find->Spot().hexagram, 1);
    EXPECT_EQ(find->Spot().section, 2);
    EXPECT_TRUE(main->cmdText(1)->Value());
}

// Return in the search box presses Find, F3 in either window presses Find Next, and Escape closes
// the search window.
TEST_F(SearchWindow, TheKeysPressFindAndFindNextAndCancel)
{
    OpenSearch();
    QTest::keyClicks(find->txtFind(), QStringLiteral("the"));
    QTest::keyClick(find->txtFind(), Qt::Key_Return);
    const SearchSpot first = find->Spot();
    ASSERT_EQ(first.hexagram, 1);

    // After a match the focus is in the main window's answer box; F3 there goes on.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main->txtAnswer(), Qt::Key_F3);
    const SearchSpot second = find->Spot();
    EXPECT_GT(second.position, first.position);

    find->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    QTest::keyClick(find->chkCase(), Qt::Key_F3);
    EXPECT_NE(find->Spot(), second);

    QTest::keyClick(find->chkCase(), Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
    EXPECT_TRUE(main->txtAnswer()->isVisible()); // the last match stays
}

// Cancel, the close box and Escape all close the window. Before any match the
// main window returns to idle; after one it keeps the hexagram found.
TEST_F(SearchWindow, ClosingResetsTheMainWindowOnlyWhenNothingWasShown)
{
    // Each closer is tried twice: once before any search and once after a match.
    const std::function<void(frmFind&)> closers[] = {
        [](frmFind& window) { emit window.cmdCancel()->Click(); },
        [](frmFind& window) { window.close(); },
        [](frmFind& window) { QTest::keyClick(window.txtFind(), Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        OpenSearch();
        close(*find);
        EXPECT_FALSE(find->isVisible());
        EXPECT_EQ(Toolbar(), kIdle);
        EXPECT_TRUE(main->picZen()->isVisible());

        OpenSearch();
        Search(QStringLiteral("the"));
        close(*find);
        EXPECT_FALSE(find->isVisible());
        EXPECT_EQ(Toolbar(), kFinderOpen);
        EXPECT_TRUE(main->txtAnswer()->isVisible());
        EXPECT_TRUE(main->cmdLines(0)->Enabled()); // browsing: every line text is offered
        main->btnFree();
    }
}

// Reset closes the open search window and brings the toolbar back to idle even after a match,
// whereas closing the window after a match keeps it in kFinderOpen.
TEST_F(SearchWindow, ResetWhileItIsOpenClosesIt)
{
    OpenSearch();
    Search(QStringLiteral("the"));
    emit main->cmdTlb(ToolbarCommand::Reset)->Click();
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(Toolbar(), kIdle);
}

} // namespace
} // namespace quenlark::testing
