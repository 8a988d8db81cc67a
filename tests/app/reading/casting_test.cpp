/*
 * Drives the main window through cast readings with a scripted counter and checks what the figure,
 * the panels and the toolbar show at each step. Each test builds its own ReadingRig, loads the
 * window, queues counter values and presses Cast. The figure is probed by pixel colour at the row
 * tops that RowTop gives. Two tests register a modal handler with ExpectModal before casting,
 * because the message box only comes up when the sixth line completes the reading.
 */
#include "tests/app/reading/reading_rig.h"
#include "tests/support/headless_session.h"

#include "core/hexagram_tables.h"
#include "ui/button/button.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace quenlark::testing {
namespace {

using Casting = HeadlessWindowTest;

constexpr platform::ColorRef kBlack = platform::Rgb(0, 0, 0);
constexpr platform::ColorRef kCoveredTop = platform::Rgb(163, 119, 103);
constexpr platform::ColorRef kEmptyTop = platform::Rgb(64, 224, 64);

TEST_F(Casting, WithBlankOnLinesStayCoveredUntilTheSixth)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    rig.CastLines({7, 9, 8, 8, 6});
    EXPECT_EQ(rig.counter.reads, 5);
    // Each probe covers a 12-pixel band starting one pixel above the row top. x 21 to 33 holds the
    // place number, and x 102 onwards holds the line's value.
    for (int position = 1; position <= 5; ++position) {
        SCOPED_TRACE(position);
        const int top = rig.RowTop(position);
        EXPECT_EQ(rig.FigureAt(40, top), kCoveredTop);
        EXPECT_TRUE(rig.FigureHas(kBlack, 21, top - 1, 33, top + 11));    // the position
        EXPECT_FALSE(rig.FigureHas(kBlack, 102, top - 1, 130, top + 11)); // no value
    }
    // The sixth place is not cast yet and keeps the empty colour, and the picture panel stays up
    // while casting.
    EXPECT_EQ(rig.FigureAt(40, rig.RowTop(6)), kEmptyTop);
    EXPECT_TRUE(main.picZen()->isVisible());

    // The sixth cast lifts the covering in one go. The value band of every row and the heading
    // band across the top confirm it.
    rig.CastLines({7});
    EXPECT_EQ(rig.counter.reads, 6);
    // Every line with its value, and the heading of hexagram 41 (rows 1, 2, 6 yang).
    for (int position = 1; position <= 6; ++position)
        EXPECT_TRUE(rig.FigureHas(kBlack, 102, rig.RowTop(position) - 1, 122, rig.RowTop(position) + 11)) << position;
    EXPECT_TRUE(rig.FigureHas(kBlack, 0, 0, 509, 30));
    EXPECT_EQ(main.CurrentReading().hexRow(Reading::kFirst), HexIndexByNumber[41]);
    EXPECT_TRUE(main.txtAnswer()->isVisible());
    EXPECT_FALSE(main.picZen()->isVisible());
    EXPECT_EQ(main.txtAnswer()->toPlainText(), SectionText(41, 1));
    // Once the reading is complete, Save opens and Cast closes.
    EXPECT_TRUE(main.cmdTlb(ToolbarCommand::Save)->Enabled());
    EXPECT_FALSE(main.cmdTlb(ToolbarCommand::Cast)->Enabled());
}

TEST_F(Casting, WithBlankOffEachCastShowsTheLinesSoFar)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    // Set after Load, which only resets Method, so both casts below run with Blank off.
    rig.options.Blank = false;
    rig.CastLines({9, 6});
    for (const int position : {1, 2})
        EXPECT_TRUE(rig.FigureHas(kBlack, 102, rig.RowTop(position) - 1, 122, rig.RowTop(position) + 11)) << position;
    EXPECT_EQ(rig.FigureAt(40, rig.RowTop(3)), kEmptyTop);
    // The moving six at place 2 is kept as 6 in the first hexagram and as 7 in the final one.
    EXPECT_EQ(main.CurrentReading().line(Reading::kFirst, 2), 6);
    EXPECT_EQ(main.CurrentReading().line(Reading::kFinal, 2), 7);
    // Still casting: nothing of the text panel yet.
    EXPECT_FALSE(main.cmdText(0)->Enabled());
    EXPECT_TRUE(main.picZen()->isVisible());
    EXPECT_TRUE(main.cmdTlb(ToolbarCommand::Cast)->Enabled());
}

// The yarrow odds give 7 for a counter of 6 (r = 7), the coin odds 9.
TEST_F(Casting, AMethodOutsideTheThreeCastsByYarrowStalks)
{
    // Each method gets a fresh rig and is set after Load, because Load puts Method back to 1.
    for (const std::int32_t method : {-1, 3, 77}) {
        SCOPED_TRACE(method);
        ReadingRig rig;
        frmMain& main = rig.Load();
        rig.options.Method = method;
        rig.counter.values = {6};
        rig.PressCast();
        EXPECT_EQ(main.CurrentReading().line(Reading::kFirst, 1), 7);
        EXPECT_FALSE(main.picManual()->isVisible());
        // Exactly one line is taken, so the next place is 2, and the manual panel never opened.
        EXPECT_EQ(main.CurrentReading().nextLine(), 2);
    }
}

TEST_F(Casting, TheAuthorQuestionInAnyCaseShowsTheAttribution)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    main.txtQuestion()->setText(QStringLiteral("WHO is the Author?"));
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The handler is set before casting. It records the box's text and icon, then accepts the box
    // to close it.
    ExpectModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        icon = box->icon();
        box->accept();
    });
    // The upper-case letters still match the author question. The lowercase text with a trailing
    // space in the last test shows no box.
    rig.CastLines({7, 8, 7, 8, 7, 8});
    EXPECT_EQ(icon, QMessageBox::Information);
    // Nine lines: the opening sentence padded with trailing spaces, a blank line, the heading,
    // then six entries each indented by exactly four spaces.
    const QStringList lines = shown.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 9) << shown.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("I know the answer to this one.         "));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("In descending order of import:"));
    for (int i = 3; i < 9; ++i) {
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("    "))) << i;
        EXPECT_FALSE(lines[i].at(4).isSpace()) << i;
    }
    // The reading is complete all the same.
    EXPECT_TRUE(main.cmdTlb(ToolbarCommand::Save)->Enabled());
}

TEST_F(Casting, TheOraclesOwnAddressIsWarnedOf)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    // This exact question brings a one-line warning rather than the information box.
    main.txtQuestion()->setText(QStringLiteral("Oracle@Quenlark.Invalid"));
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString shown;
    ExpectModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        shown = box->text();
        box->accept();
    });
    rig.CastLines({9, 9, 9, 9, 9, 9});
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains(QLatin1Char('\n')));
}

// Only an exact match counts, and only six lines by odds: the watchdog fails
// the test on any box.
TEST_F(Casting, OtherQuestionsAndManualReadingsAskNothing)
{
    ReadingRig rig;
    frmMain& main = rig.Load();
    // The trailing space makes this text differ from the author question, so this fully cast
    // reading shows no box.
    main.txtQuestion()->setText(QStringLiteral("who is the author? "));
    rig.CastLines({7, 8, 7, 8, 7, 8});
    rig.PressReset();

    main.txtQuestion()->setText(QStringLiteral("who is the author?"));
    // Method 2 opens the manual panel. Six clicks on the eight button fill the places by hand, and
    // even the exact author question shows nothing.
    rig.options.Method = 2;
    rig.PressCast();
    for (int i = 0; i < 6; ++i)
        emit main.cmdMan(8)->Click();
    EXPECT_FALSE(main.picManual()->isVisible());
    EXPECT_TRUE(main.cmdTlb(ToolbarCommand::Save)->Enabled());
}

} // namespace
} // namespace quenlark::testing
