/*
 * Drives the saved-readings window, frmLoad, in a headless session and checks what it lists, which
 * buttons it enables, and what it writes back to the settings store. Each test fills the rig's
 * store, either with raw text built by Record or through AppendReading. It then calls ShowLoad
 * with a callback that runs while the window is open and acts on it through clicks, key presses,
 * ticks and emitted button signals. Dialogs the window raises are answered by handlers set up with
 * ExpectModal or WhenCommentOpens, which must be armed before the action that opens them. Once
 * ShowLoad returns, the test compares the returned Choice and the stored text with what it
 * expects.
 */
#include "tests/fakes/memory_settings_store.h"
#include "tests/store/windows/saved_readings_rig.h"
#include "tests/support/headless_session.h"
#include "tests/support/print_case.h"

#include "platform/window_procedure.h"
#include "platform/window_services.h"
#include "store/windows/saved_readings_view.h"
#include "store/windows/sort_header.h"
#include "store/windows/sort_images.h"
#include "ui/button/button.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace quenlark::testing {
namespace {

constexpr std::string_view FS = kFieldSeparator;

class SavedReadingsWindow : public HeadlessWindowTest {
protected:
    // The rig must stay declared before load, because members are initialised in declaration order
    // and load binds to rig.load.
    SavedReadingsRig rig{SettingsFolder()};
    frmLoad& load = rig.load;

    // The texts the list shows in one column (1..5), top to bottom.
    std::vector<std::string> Shown(int column) const
    {
        std::vector<std::string> cells;
        // The SavedReadingsList column constants count from 1 and tree columns count from 0, so
        // every lookup subtracts one.
        for (int row = 0; row < load.lv()->topLevelItemCount(); ++row)
            cells.push_back(load.lv()->topLevelItem(row)->text(column - 1).toStdString());
        return cells;
    }

    // The sort image of each header, -1 for none.
    std::vector<int> HeaderImages() const
    {
        std::vector<int> images;
        // Tests compare the result with five entries, one per section, so kColumnCount sets the
        // length of the expected vectors.
        for (int section = 0; section < SavedReadingsList::kColumnCount; ++section)
            images.push_back(load.lv()->Header().SectionImage(section));
        return images;
    }

    int SelectedRow() const
    {
        const auto selected = load.lv()->selectedItems();
        // No selection and a selection of several rows both read as -1, so callers get a row only
        // when exactly one is selected.
        return selected.size() == 1 ? load.lv()->indexOfTopLevelItem(selected.front()) : -1;
    }

    void ClickHeader(int column)
    {
        SortHeader& header = load.lv()->Header();
        // Aims at the middle of the section in viewport coordinates, so a scrolled header still
        // gets hit. For example, a section starting at 120 and 80 wide, in a header 24 high, is
        // clicked at (160, 12).
        const QPoint inside(header.sectionViewportPosition(column - 1) + header.sectionSize(column - 1) / 2,
                            header.height() / 2);
        // The click goes to the header's viewport, where the header receives its mouse events.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    }

    void Tick(int row, bool ticked)
    {
        // The tick box lives in the first tree column, so the check state is set on column 0.
        load.lv()->topLevelItem(row)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }

    // Answers the delete confirmation, checking that it asks the right question.
    void AnswerConfirmation(QMessageBox::StandardButton answer)
    {
        // The handler runs when the next modal dialog appears. A failed ASSERT inside it leaves
        // only the lambda.
        ExpectModal([answer](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("Are you sure you want to delete the checked entries?"));
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Delete entries"));
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
            ASSERT_NE(box->button(QMessageBox::No), nullptr);
            // Yes and No were both asserted to exist, so any answer drawn from them gets a button
            // to click.
            box->button(answer)->click();
        });
    }
};

// Builds one record the way the store holds it: the date, first, final and question fields, each
// followed by FS, then the comment and kRecordEnd. Fields are copied as given, so "03" keeps its
// zero. Record("d", "1", "2", "q", "") yields d, FS, 1, FS, 2, FS, q, FS, then kRecordEnd.
std::string Record(std::string_view date, std::string_view first, std::string_view final, std::string_view question,
                   std::string_view comment)
{
    std::string record;
    for (const std::string_view field : {date, first, final, question})
        (record += field) += FS;
    record += comment;
    record += kRecordEnd;
    return record;
}

// ---- Opening ---------------------------------------------------------------

struct EmptyCase {
    const char* name;
    // When set, nothing is stored and value is ignored; rig.Stored() then reports "<absent>".
    bool absent;
    std::string value;
    // Chooses how each case dismisses the window.
    enum Close { Cancel, CloseBox, DoubleClick, Escape } close;
};

// Lets gtest name each case's fields when a check fails.
void PrintTo(const EmptyCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("absent", c.absent)("value", c.value)("close", c.close);
}

// Pieces of a store that no reader can take for a reading.
const std::string kWithoutRecordEnd = "2024/01/01 10:00:00\xC3\xBF"
                                      "1\xC3\xBF"
                                      "2\xC3\xBFq\xC3\xBF";

// Joins an empty leading record, a record of plain text, a record whose final is "65", a record
// whose first is "x", and a fragment built from the same byte sequence as kWithoutRecordEnd. Every
// piece ends with kRecordEnd, and the test expects none of them to be listed.
std::string OnlyUnreadableRecords()
{
    // A std::string copy of kRecordEnd lets the pieces join with operator+.
    const std::string end(kRecordEnd);
    return end + "just text" + end + Record("d", "1", "65", "q", "") + Record("d", "x", "2", "q", "")
        + "d\xC3\xBF"
          "1\xC3\xBF"
          "2\xC3\xBFq"
        + end;
}

class EmptyList : public SavedReadingsWindow, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyList, ShowsNothingOffersNothingAndClosesWithoutAChoice)
{
    const EmptyCase& c = GetParam();
    if (!c.absent)
        rig.Store(c.value);
    // ShowLoad runs the callback while the window is shown and returns the Choice once it closes.
    const Choice choice = ShowLoad(load, [&] {
        EXPECT_TRUE(load.isVisible());
        // The main window is disabled while the list is up and enabled again after it closes.
        EXPECT_FALSE(rig.main.isEnabled());
        EXPECT_EQ(load.lv()->topLevelItemCount(), 0);
        EXPECT_FALSE(load.cmdSelect()->Enabled());
        EXPECT_FALSE(load.cmdEdit()->Enabled());
        EXPECT_FALSE(load.cmdDelete()->Enabled());
        // An empty list shows no sort image in any header, while a filled list opens with one on
        // the date column.
        EXPECT_EQ(HeaderImages(), (std::vector<int>{-1, -1, -1, -1, -1}));
        switch (c.close) {
        case EmptyCase::Cancel: emit load.cmdCancel()->Click(); break;
        case EmptyCase::CloseBox: load.close(); break;
        // With no rows, the double click at (20, 20) lands on empty space, and the test expects no
        // choice from it.
        case EmptyCase::DoubleClick: QTest::mouseDClick(load.lv()->viewport(), Qt::LeftButton, {}, {20, 20}); break;
        case EmptyCase::Escape: QTest::keyClick(load.lv(), Qt::Key_Escape); break;
        }
    });
    EXPECT_FALSE(choice.chosen);
    // "-" is the question reported when nothing was chosen.
    EXPECT_EQ(choice.question, "-");
    EXPECT_FALSE(load.isVisible());
    EXPECT_TRUE(rig.main.isEnabled());
    // The store is only read.
    EXPECT_EQ(rig.Stored(), c.absent ? "<absent>" : c.value);
}

// Each kind of empty store is paired with a different way of closing, so all four close paths are
// exercised.
INSTANTIATE_TEST_SUITE_P(
    Stores, EmptyList,
    ::testing::Values(EmptyCase{"Absent", true, "", EmptyCase::Cancel},
                      EmptyCase{"EmptyValue", false, "", EmptyCase::CloseBox},
                      EmptyCase{"TextWithoutRecordEnd", false, kWithoutRecordEnd, EmptyCase::DoubleClick},
                      EmptyCase{"OnlyUnreadableRecords", false, OnlyUnreadableRecords(), EmptyCase::Escape}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedReadingsWindow, UnreadableRecordsAreLeftOutOfTheListAndKeptByADelete)
{
    // The record whose first is "0" and the "no fields" text are stored between readable records,
    // so the rewrite has to keep them in their places.
    rig.Store(Record("2024/01/02 10:00:00", "7", "8", "kept", "") + Record("2024/01/03 10:00:00", "0", "8", "bad", "")
              + "no fields" + std::string(kRecordEnd) + Record("2024/01/01 10:00:00", "1", "2", "ticked", ""));
    ShowLoad(load, [&] {
        // Only the two readable records are listed, newest first: "kept" (01/02), then "ticked"
        // (01/01). Row 1 is therefore "ticked".
        ASSERT_EQ(Shown(SavedReadingsList::kQuestion), (std::vector<std::string>{"kept", "ticked"}));
        Tick(1, true);
        AnswerConfirmation(QMessageBox::Yes);
        emit load.cmdDelete()->Click();
    });
    // The store keeps "kept", "bad" and "no fields" in their original order; only the ticked
    // record is gone.
    EXPECT_EQ(rig.Stored(),
              Record("2024/01/02 10:00:00", "7", "8", "kept", "") + Record("2024/01/03 10:00:00", "0", "8", "bad", "")
                  + "no fields" + std::string(kRecordEnd));
}

struct ChooseCase {
    const char* name;
    bool doubleClick;
};

void PrintTo(const ChooseCase& c, std::ostream* out) { cases::Print(out, c.name)("doubleClick", c.doubleClick); }

class ChooseOne : public SavedReadingsWindow, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(ChooseOne, TheOnlyReadingIsSelectedAndChosenAsItsCells)
{
    // Appended with final 2. The list shows it as "02", and the Choice carries the shown cell
    // text.
    ASSERT_TRUE(AppendReading(rig.store, 24, 2, " Why now? ", "", std::chrono::system_clock::now()));
    const Choice choice = ShowLoad(load, [&] {
        EXPECT_EQ(SelectedRow(), 0);
        EXPECT_TRUE(load.cmdSelect()->Enabled());
        EXPECT_TRUE(load.cmdEdit()->Enabled());
        // Delete depends on ticks, not on the selection, so it stays disabled with the row
        // selected but unticked.
        EXPECT_FALSE(load.cmdDelete()->Enabled());
        EXPECT_EQ(Shown(SavedReadingsList::kFirst), (std::vector<std::string>{"24"}));
        EXPECT_EQ(Shown(SavedReadingsList::kFinal), (std::vector<std::string>{"02"}));
        if (GetParam().doubleClick) {
            const QRect row = load.lv()->visualItemRect(load.lv()->topLevelItem(0));
            // Double-clicks the centre of the only row's rectangle, so the click hits the row
            // rather than empty space.
            QTest::mouseDClick(load.lv()->viewport(), Qt::LeftButton, {}, QPoint(row.center().x(), row.center().y()));
        } else {
            emit load.cmdSelect()->Click();
        }
    });
    EXPECT_TRUE(choice.chosen);
    // The question comes back with its surrounding spaces kept.
    EXPECT_EQ(choice.question, " Why now? ");
    EXPECT_EQ(choice.first, "24");
    EXPECT_EQ(choice.final, "02");
    // Rows do not outlive a showing.
    EXPECT_EQ(load.lv()->topLevelItemCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ChooseOne,
                         ::testing::Values(ChooseCase{"Select", false}, ChooseCase{"DoubleClick", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedReadingsWindow, OpensNewestFirstAndHeaderClicksReverseTheOrderOfTheWholeList)
{
    // Stored out of date order, so the newest-first opening order has to come from sorting, not
    // from the order in storage.
    rig.Store({{"2024/01/02 09:00:00", 5, 5, "b", ""},
               {"2024/01/03 09:00:00", 7, 7, "c", ""},
               {"2024/01/01 09:00:00", 3, 3, "a", ""}});
    ShowLoad(load, [&] {
        EXPECT_EQ(Shown(SavedReadingsList::kDate),
                  (std::vector<std::string>{"2024/01/03 09:00:00", "2024/01/02 09:00:00", "2024/01/01 09:00:00"}));
        // Opening sorts by date, descending, and shows the descending image on the date header
        // alone.
        EXPECT_EQ(HeaderImages(), (std::vector<int>{SortImages::kDescending, -1, -1, -1, -1}));
        EXPECT_EQ(SelectedRow(), 0);

        struct Step {
            int column;
            std::vector<std::string> questions;
            std::vector<int> images;
        };
        // Each click sorts opposite to the direction in force, whichever column was sorted.
        // Starting from date descending (c, b, a): Question gives ascending (a, b, c), Question
        // again gives descending (c, b, a), and Date then gives ascending (a, b, c).
        const Step steps[] = {
            // The order in force was descending, so Question sorts ascending.
            {SavedReadingsList::kQuestion, {"a", "b", "c"}, {-1, -1, -1, SortImages::kAscending, -1}},
            {SavedReadingsList::kQuestion, {"c", "b", "a"}, {-1, -1, -1, SortImages::kDescending, -1}},
            {SavedReadingsList::kDate, {"a", "b", "c"}, {SortImages::kAscending, -1, -1, -1, -1}},
        };
        for (const Step& step : steps) {
            ClickHeader(step.column);
            // The streamed column number is added to the failure message, so a failure shows which
            // step broke.
            EXPECT_EQ(Shown(SavedReadingsList::kQuestion), step.questions) << "after a click on " << step.column;
            EXPECT_EQ(HeaderImages(), step.images) << "after a click on " << step.column;
        }
        // The selected reading stays selected through the sorts.
        EXPECT_EQ(load.lv()->topLevelItem(SelectedRow())->text(SavedReadingsList::kQuestion - 1), QStringLiteral("c"));
    });
}

TEST_F(SavedReadingsWindow, TheSortImageStandsRightOfItsCaption)
{
    rig.Store({{"2024/01/02 09:00:00", 5, 5, "b", ""}, {"2024/01/03 09:00:00", 7, 7, "c", ""}});
    ShowLoad(load, [&] {
        SortHeader& header = load.lv()->Header();
        // Grabs the painted header, so the checks read real pixels.
        const QImage shown = header.grab().toImage();
        const int left = header.ImageLeft(0);
        // Centres the image vertically in the viewport, then shifts it by the viewport's own
        // offset inside the header.
        const int top = (header.viewport()->height() - SortImages::kSize) / 2 + header.viewport()->y();
        // Image 1 points down: its white base on row 6, its black left slope below.
        EXPECT_EQ(shown.pixel(left + 8, top + 6), qRgb(255, 255, 255));
        EXPECT_EQ(shown.pixel(left + 5, top + 7), qRgb(0, 0, 0));
        // At the same row, the pixel on the right is mid-grey, which tells the two slopes apart.
        EXPECT_EQ(shown.pixel(left + 11, top + 7), qRgb(128, 128, 128));
        // Just right of the caption, inside the column.
        EXPECT_GT(left, header.sectionViewportPosition(0) + 20);
        EXPECT_LE(left + SortImages::kSize, header.sectionViewportPosition(0) + header.sectionSize(0));
    });
}

TEST_F(SavedReadingsWindow, EqualDatesStandInDescendingOrderOfFirstFinalAndQuestion)
{
    const std::string date = "2024/05/05 05:05:05";
    // Four readings share one date, and a fifth is one second newer, so the tie-break order
    // decides everything after the first row.
    rig.Store({{date, 3, 9, "b", ""},
               {date, 12, 1, "a", ""},
               {date, 3, 9, "c", ""},
               {date, 3, 10, "a", ""},
               {"2024/05/05 05:05:06", 1, 1, "newest", ""}});
    ShowLoad(load, [&] {
        // Among equal dates, the order is descending by first, then final, then question: 12/1/a,
        // then 3/10/a, then 3/9/c before 3/9/b. Because 12 comes above 3, the numbers compare by
        // value.
        EXPECT_EQ(Shown(SavedReadingsList::kQuestion), (std::vector<std::string>{"newest", "a", "a", "c", "b"}));
        EXPECT_EQ(Shown(SavedReadingsList::kFirst), (std::vector<std::string>{"01", "12", "03", "03", "03"}));
        EXPECT_EQ(Shown(SavedReadingsList::kFinal), (std::vector<std::string>{"01", "01", "10", "09", "09"}));
    });
}

// ---- Columns ---------------------------------------------------------------

TEST_F(SavedReadingsWindow, ColumnsFitTheirWidestCellButKeepRoomForTheSortImage)
{
    // A question long enough to push its column beyond 300 pixels.
    const std::string longQuestion = "Should I leave the city before the winter comes, or wait for the spring?";
    rig.Store({{"2024/01/02 09:00:00", 5, 5, longQuestion, "ok"}});
    ShowLoad(load, [&] {
        // Every column is at least its minimum width, the room its caption needs along with the
        // sort image.
        for (int column = SavedReadingsList::kDate; column <= SavedReadingsList::kComment; ++column)
            EXPECT_GE(load.lv()->columnWidth(column - 1), load.MinimumColumnWidth(column)) << column;
        // Two digits and "ok" are narrower than their captions with the image.
        EXPECT_EQ(load.lv()->columnWidth(SavedReadingsList::kFirst - 1),
                  load.MinimumColumnWidth(SavedReadingsList::kFirst));
        EXPECT_EQ(load.lv()->columnWidth(SavedReadingsList::kComment - 1),
                  load.MinimumColumnWidth(SavedReadingsList::kComment));
        EXPECT_GT(load.lv()->columnWidth(SavedReadingsList::kQuestion - 1), 300);
    });
}

// ---- Ticking and deleting --------------------------------------------------

TEST_F(SavedReadingsWindow, TicksCountAndEnableDelete)
{
    rig.Store({{DateOf(1), 1, 1, "a", ""}, {DateOf(2), 2, 2, "b", ""}, {DateOf(3), 3, 3, "c", ""}});
    ShowLoad(load, [&] {
        struct Step {
            int row;
            bool ticked;
            int count;
        };
        // Ticking a ticked row or unticking an unticked one leaves the count unchanged, so it runs
        // 1, 2, 2, 1, 0, 0.
        const Step steps[] = {{0, true, 1}, {2, true, 2}, {2, true, 2}, {0, false, 1}, {2, false, 0}, {2, false, 0}};
        for (const Step step : steps) {
            Tick(step.row, step.ticked);
            EXPECT_EQ(load.CheckedCount(), step.count);
            // Delete is enabled exactly when at least one row is ticked.
            EXPECT_EQ(load.cmdDelete()->Enabled(), step.count > 0);
        }
        // The space bar ticks the current row, as a click on its box does.
        load.lv()->setFocus();
        QTest::keyClick(load.lv(), Qt::Key_Space);
        EXPECT_EQ(load.CheckedCount(), 1);
        EXPECT_EQ(load.lv()->topLevelItem(0)->checkState(0), Qt::Checked);
    });
}

// In storedAfter, each mark such as <b> in a date field is replaced by the stored date of the
// reading with that question, and "-" expects the store to end up empty.
struct DeleteCase {
    const char* name;
    std::vector<int> ticked; // rows as shown: c (newest), b, a
    QMessageBox::StandardButton answer;
    std::vector<std::string> shownAfter;
    std::string storedAfter; // empty: unchanged
};

void PrintTo(const DeleteCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("ticked", c.ticked)("answer", c.answer)("shownAfter", c.shownAfter)("storedAfter",
                                                                                                  c.storedAfter);
}

class DeleteRows : public SavedReadingsWindow, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteRows, AsksThenRemovesExactlyTheTickedRowsAndLeavesTheOthersAsStored)
{
    const DeleteCase& c = GetParam();
    // Appended, so the numbers are stored without leading zeros.
    const auto now = std::chrono::system_clock::now();
    // Appended oldest first, a second apart, so the dates differ and the list shows c, b, a.
    ASSERT_TRUE(AppendReading(rig.store, 1, 2, "a", "first", now - std::chrono::seconds(2)));
    ASSERT_TRUE(AppendReading(rig.store, 3, 4, "b", "", now - std::chrono::seconds(1)));
    ASSERT_TRUE(AppendReading(rig.store, 5, 64, "c", "line one\r\nline two", now));
    // Snapshot of the store before the window opens, used for the unchanged cases and for reading
    // back the dates.
    const std::string before = rig.Stored();

    ShowLoad(load, [&] {
        for (const int row : c.ticked)
            Tick(row, true);
        AnswerConfirmation(c.answer);
        emit load.cmdDelete()->Click();
        EXPECT_EQ(Shown(SavedReadingsList::kQuestion), c.shownAfter);
        const bool confirmed = c.answer == QMessageBox::Yes;
        // A confirmed delete removes the ticked rows along with their ticks; answering No leaves
        // every tick in place.
        EXPECT_EQ(load.CheckedCount(), confirmed ? 0 : static_cast<int>(c.ticked.size()));
        EXPECT_EQ(load.cmdDelete()->Enabled(), !confirmed);
        // Select and Edit stay enabled while any row remains, and the selection moves to the first
        // row.
        EXPECT_EQ(load.cmdSelect()->Enabled(), !c.shownAfter.empty());
        EXPECT_EQ(load.cmdEdit()->Enabled(), !c.shownAfter.empty());
        if (!c.shownAfter.empty()) {
            EXPECT_EQ(SelectedRow(), 0);
        }
    });
    if (c.storedAfter.empty()) {
        EXPECT_EQ(rig.Stored(), before);
        return;
    }
    // Dates as they were stored: the test knows them only through the list it saw.
    std::string expected = c.storedAfter;
    // Each mark is searched for once, which is enough because every question occurs in storedAfter
    // at most once.
    for (const auto& reading : ParseAnswers(before)) {
        const std::string mark = "<" + reading.question + ">";
        if (const auto at = expected.find(mark); at != std::string::npos)
            expected.replace(at, mark.size(), reading.date);
    }
    // "-" compares against an empty string, the value left after deleting every reading.
    EXPECT_EQ(rig.Stored(), c.storedAfter == "-" ? "" : expected);
}

// Rows 0 and 2 are c and a, so Yes leaves only b. Its numbers stay "3" and "4" because the other
// records are written back as they were stored. Removing b leaves a before c, so the rewrite
// follows store order rather than list order.
INSTANTIATE_TEST_SUITE_P(
    Answers, DeleteRows,
    ::testing::Values(
        DeleteCase{"NoChangesNothing", {0, 2}, QMessageBox::No, {"c", "b", "a"}, ""},
        DeleteCase{"YesRemovesTheTicked", {0, 2}, QMessageBox::Yes, {"b"}, Record("<b>", "3", "4", "b", "")},
        DeleteCase{"YesKeepsLineBreaksOfTheOthers",
                   {1},
                   QMessageBox::Yes,
                   {"c", "a"},
                   Record("<a>", "1", "2", "a", "first") + Record("<c>", "5", "64", "c", "line one\r\nline two")},
        DeleteCase{"DeletingAllLeavesTheEmptyString", {0, 1, 2}, QMessageBox::Yes, {}, "-"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Editing ---------------------------------------------------------------

struct EditCase {
    const char* name;
    std::string stored;  // the comment as stored
    const char* caption; // of the comment dialog
    bool save;
    QString typed;     // replaces the box's text when not null
    std::string after; // the comment stored and shown afterwards
    // Whether the store is expected to hold a new record afterwards, or the snapshot taken before.
    bool rewritten;
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("stored", c.stored)("caption", c.caption)("save", c.save)(
        "typed", c.typed.isNull() ? std::optional<std::string>() : c.typed.toStdString())("after", c.after)(
        "rewritten", c.rewritten);
}

class EditComment : public SavedReadingsWindow, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditComment, OpensTheCommentDialogAndRewritesTheStoreOnSave)
{
    const EditCase& c = GetParam();
    ASSERT_TRUE(AppendReading(rig.store, 3, 3, "q", c.stored, std::chrono::system_clock::now()));
    const std::string before = rig.Stored();
    // The date is read back from the store so the expected rewritten record can be rebuilt
    // exactly.
    const std::string date = ReadAnswers(rig.store).front().date;

    ShowLoad(load, [&] {
        // The handler is armed before Edit is clicked, and it runs when the comment dialog opens.
        WhenCommentOpens(rig.comment, [&] {
            EXPECT_EQ(rig.comment.windowTitle().toStdString(), c.caption);
            // The box holds the line breaks as bare line feeds.
            EXPECT_EQ(rig.comment.txtComment()->toPlainText(),
                      QString::fromStdString(c.stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            // The list window is disabled while the comment dialog is open.
            EXPECT_FALSE(load.isEnabled());
            if (!c.typed.isNull())
                rig.comment.txtComment()->setPlainText(c.typed);
            if (c.save)
                emit rig.comment.cmdOK()->Click();
        });
        emit load.cmdEdit()->Click();
        EXPECT_TRUE(load.isEnabled());
        EXPECT_FALSE(rig.comment.isVisible());
        // The list shows each CRLF of the comment as a single space.
        EXPECT_EQ(load.lv()->topLevelItem(0)->text(SavedReadingsList::kComment - 1).toStdString(),
                  QString::fromStdString(c.after).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).toStdString());
    });
    // A rewrite writes first and final as "03", while the appended record held them without
    // leading zeros, so an unchanged save still changes the stored text.
    EXPECT_EQ(rig.Stored(), c.rewritten ? Record(date, "03", "03", "q", c.after) : before);
}

// Cases: an empty comment opens the add caption, and the typed text is stored trimmed. Saving
// unchanged text still rewrites. Line feeds in the box go back to CRLF when saved. Cancel stores
// nothing, even after typing.
INSTANTIATE_TEST_SUITE_P(Comments, EditComment,
                         ::testing::Values(EditCase{"EmptyIsAdded", "", " Quenlark - Add a comment", true,
                                                    QStringLiteral("  new words  "), "new words", true},
                                           EditCase{"PresentIsEdited", "old", " Quenlark - Edit comment", true,
                                                    QString(), "old", true},
                                           EditCase{"LineBreaksSurviveAnUnchangedEdit", "one\r\ntwo",
                                                    " Quenlark - Edit comment", true, QString(), "one\r\ntwo", true},
                                           EditCase{"CancelWritesNothing", "old", " Quenlark - Edit comment", false,
                                                    QStringLiteral("other"), "old", false}),
                         [](const auto& info) { return std::string(info.param.name); });

using RefusedWrite = HeadlessWindowTest;

TEST_F(RefusedWrite, DeleteAndEditChangeNothingAndSaySo)
{
    // Uses its own in-memory store, so writes can be made to fail on demand.
    testing_support::MemorySettingsStore store;
    SavedReadingsRig rig(store);
    rig.Store({{DateOf(2), 2, 2, "b", "old"}, {DateOf(1), 1, 1, "a", ""}});
    const std::string before = rig.Stored();
    // Set only after filling, so the initial Store succeeds and only the window's writes fail.
    store.failWrites = true;
    const auto expectWarning = [this] {
        ExpectModal([](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            box->accept();
        });
    };
    frmLoad& load = rig.load;
    ShowLoad(load, [&] {
        load.lv()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // The handlers run in the order the dialogs appear: the confirmation is answered Yes
        // without checks, then the failure warning is accepted.
        ExpectModal([](QWidget* dialog) { qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click(); });
        expectWarning();
        emit load.cmdDelete()->Click();
        // After the failed write, both rows remain, the tick stays, and Delete stays enabled.
        EXPECT_EQ(load.lv()->topLevelItemCount(), 2);
        EXPECT_EQ(load.CheckedCount(), 1);
        EXPECT_TRUE(load.cmdDelete()->Enabled());

        WhenCommentOpens(rig.comment, [&] {
            rig.comment.txtComment()->setPlainText(QStringLiteral("new"));
            emit rig.comment.cmdOK()->Click();
        });
        expectWarning();
        emit load.cmdEdit()->Click();
        // Row 0 is b, the reading with comment "old". Both the shown cell and the in-memory record
        // keep it after the failed save.
        EXPECT_EQ(load.lv()->topLevelItem(0)->text(SavedReadingsList::kComment - 1), QStringLiteral("old"));
        EXPECT_EQ(load.Rows().Records()[0].comment, "old");
    });
    EXPECT_EQ(rig.Stored(), before);
}

// ---- Another running copy --------------------------------------------------

// What the other copy does while the list is open, and what the user then does.
struct ConcurrentCase {
    const char* name;
    bool otherDeletesTheChosen; // else it appends a reading
    bool edit;                  // else the user deletes
};

void PrintTo(const ConcurrentCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("otherDeletesTheChosen", c.otherDeletesTheChosen)("edit", c.edit);
}

class AnotherCopy : public SavedReadingsWindow, public ::testing::WithParamInterface<ConcurrentCase> {};

TEST_P(AnotherCopy, ChangesOnlyTheChosenRecordOfTheValueAsItStandsNow)
{
    const ConcurrentCase& c = GetParam();
    const auto now = std::chrono::system_clock::now();
    ASSERT_TRUE(AppendReading(rig.store, 1, 2, "a", "", now - std::chrono::seconds(3)));
    ASSERT_TRUE(AppendReading(rig.store, 3, 4, "b", "", now - std::chrono::seconds(2)));
    ASSERT_TRUE(AppendReading(rig.store, 5, 6, "c", "", now - std::chrono::seconds(1)));
    // A second store on the same file plays the other running copy, changing the value behind the
    // open window.
    SqliteSettingsStore other(rig.ownStore->path());
    // Read back in stored order, so readings[2] is c, the newest reading.
    const auto readings = ReadAnswers(rig.store);

    std::string expected;
    ShowLoad(load, [&] {
        // The user acts on the newest reading, "c", shown first.
        if (c.otherDeletesTheChosen)
            ASSERT_EQ(DeleteReadings(other, {readings[2]}), RewriteResult::Done);
        else
            ASSERT_TRUE(AppendReading(other, 7, 8, "d", "", now));
        // Snapshot taken after the other copy's change, so it is the value as it stands when the
        // user acts.
        const std::string before = rig.Stored();
        // The missing-reading message is expected only when the other copy deleted c.
        const auto expectMissing = [&] {
            if (!c.otherDeletesTheChosen)
                return;
            ExpectModal([](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->text(), QStringLiteral("This reading was changed or deleted in another window."));
                box->accept();
            });
        };
        if (c.edit) {
            WhenCommentOpens(rig.comment, [&] {
                rig.comment.txtComment()->setPlainText(QStringLiteral("new"));
                emit rig.comment.cmdOK()->Click();
            });
            expectMissing();
            emit load.cmdEdit()->Click();
        } else {
            // Row 0 is c, the newest reading.
            Tick(0, true);
            AnswerConfirmation(QMessageBox::Yes);
            expectMissing();
            emit load.cmdDelete()->Click();
        }
        // When c is gone, nothing is written, and the list is reloaded to show only b and a.
        if (c.otherDeletesTheChosen) {
            EXPECT_EQ(rig.Stored(), before);
            EXPECT_EQ(Shown(SavedReadingsList::kQuestion), (std::vector<std::string>{"b", "a"}));
            expected = before;
            return;
        }
        // d was appended last by the other copy; its date is read back from the store.
        const std::string d = Record(ReadAnswers(rig.store).back().date, "7", "8", "d", "");
        // The change is applied to the current value, so d survives. An edited c is written with
        // "05" and "06", while a and b keep their unpadded numbers.
        expected = Record(readings[0].date, "1", "2", "a", "") + Record(readings[1].date, "3", "4", "b", "")
            + (c.edit ? Record(readings[2].date, "05", "06", "c", "new") : std::string()) + d;
    });
    EXPECT_EQ(rig.Stored(), expected);
}

INSTANTIATE_TEST_SUITE_P(Edits, AnotherCopy,
                         ::testing::Values(ConcurrentCase{"DeleteKeepsItsAppend", false, false},
                                           ConcurrentCase{"EditKeepsItsAppend", false, true},
                                           ConcurrentCase{"DeleteOfAReadingItDeleted", true, false},
                                           ConcurrentCase{"EditOfAReadingItDeleted", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The window itself -----------------------------------------------------

TEST_F(SavedReadingsWindow, LaysOutAtEveryResize)
{
    ShowLoad(load, [&] {
        for (const QSize client : {QSize(600, 300), QSize(820, 512)}) {
            load.resize(client);
            // Buttons are 80 by 26 with 10 pixel margins. At 600 by 300, top is 264: Delete at x
            // 10, Edit at 100, Select at 420, Cancel at 510. The list is 580 by 244.
            const int top = client.height() - 26 - 10;
            EXPECT_EQ(load.cmdDelete()->geometry(), QRect(10, top, 80, 26));
            EXPECT_EQ(load.cmdEdit()->geometry(), QRect(100, top, 80, 26));
            EXPECT_EQ(load.cmdCancel()->geometry(), QRect(client.width() - 90, top, 80, 26));
            EXPECT_EQ(load.cmdSelect()->geometry(), QRect(client.width() - 180, top, 80, 26));
            EXPECT_EQ(load.lv()->geometry(), QRect(10, 10, client.width() - 20, top - 20));
        }
    });
}

TEST_F(SavedReadingsWindow, KeepsToItsSizeLimits)
{
    ShowLoad(load, [&] {
        // The requested values start outside the window's limits, so the checks pass only if the
        // handler overwrites them.
        platform::MinMaxInfo asked{};
        asked.minTrackSize = {1, 1};
        asked.maxTrackSize = {5000, 5000};
        platform::SendMessage(&load, platform::WM_GETMINMAXINFO, 0, reinterpret_cast<platform::LParam>(&asked));
        // The window limits tracking to between 400 by 160 and 1280 by 1024, and maximizes at the
        // origin.
        EXPECT_EQ(asked.minTrackSize.x, 400);
        EXPECT_EQ(asked.minTrackSize.y, 160);
        EXPECT_EQ(asked.maxTrackSize.x, 1280);
        EXPECT_EQ(asked.maxTrackSize.y, 1024);
        EXPECT_EQ(asked.maxSize.x, 1280);
        EXPECT_EQ(asked.maxPosition.x, 0);
        EXPECT_EQ(asked.maxPosition.y, 0);

        const platform::Rect frame = platform::GetWindowRect(&load);
        // The limits apply to the outer frame, so the frame's extra width and height are added
        // before comparing.
        const QSize border(frame.Width() - load.width(), frame.Height() - load.height());
        // 100 by 50 is clamped up to the 400 by 160 minimum, and 3000 by 3000 is clamped down to
        // the 1280 by 1024 maximum.
        load.resize(100, 50);
        EXPECT_EQ(load.size() + border, QSize(400, 160));
        load.resize(3000, 3000);
        EXPECT_EQ(load.size() + border, QSize(1280, 1024));
    });
}

TEST_F(SavedReadingsWindow, TheSizeGripResizesFromItsCorner)
{
    ShowLoad(load, [&] {
        load.resize(600, 300);
        load.grab(); // paints, which draws the grip
        // The grip is the 16 by 16 square in the bottom-right corner of a 600 by 300 client.
        EXPECT_EQ(load.GripSquare(), (platform::Rect{584, 284, 600, 300}));
        // The hit test takes screen coordinates, so both points are mapped out of the window.
        const QPoint onGrip = load.mapToGlobal(QPoint(595, 295));
        const QPoint offGrip = load.mapToGlobal(QPoint(300, 295));
        const auto hitTest = [&](QPoint screen) {
            // Packs the screen x and y into the single parameter the message carries.
            const platform::LParam point = platform::MakeLParam(screen.x(), screen.y());
            return platform::SendMessage(&load, platform::WM_NCHITTEST, 0, point);
        };
        // A point on the grip reports the bottom-right sizing area, while a point elsewhere along
        // the bottom edge reports client area.
        EXPECT_EQ(hitTest(onGrip), platform::HTBOTTOMRIGHT);
        EXPECT_EQ(hitTest(offGrip), platform::HTCLIENT);
    });
}

TEST_F(SavedReadingsWindow, TakesTheMainWindowsCaptionAndStaysLoadedAfterItsCloseBox)
{
    // The caption is read from the main window when the list is shown.
    rig.main.setWindowTitle(QStringLiteral("Reload a saved question"));
    ShowLoad(load, [&] {
        EXPECT_EQ(load.windowTitle(), QStringLiteral("Reload a saved question"));
        load.close();
    });
    // Closed as Cancel, not unloaded: it opens again.
    rig.Store({{DateOf(1), 1, 1, "again", ""}});
    // The second showing lists the reading stored after the first closed, so the list is read
    // again on every showing.
    const Choice again = ShowLoad(load, [&] { emit load.cmdSelect()->Click(); });
    EXPECT_EQ(again.question, "again");
}

} // namespace
} // namespace quenlark::testing
