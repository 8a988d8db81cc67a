/*
 * Checks the saved-readings list model. Fill loads stored readings as rows of five text cells, and
 * each sort reorders the rows and reports which column headers gain or lose a sort image. Ticks
 * mark rows for RemoveChecked, and Records hands the edited rows back for rewriting. Row indices
 * follow the current display order, so every call after a sort sees the sorted rows.
 */
#include "store/saved_readings_list.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

using List = SavedReadingsList;
using Icon = List::SortIcon;

// Columns are numbered from 1, cells from 0.
std::vector<std::string> Column(const List& list, int column)
{
    std::vector<std::string> cells;
    for (const auto& row : list.rows())
        cells.push_back(row.cells[static_cast<std::size_t>(column - 1)]);
    return cells;
}

// Four records share one date, so their order after the date sort depends on the other keys; two
// of them also share both numbers.
const std::vector<SavedReading> kStored = {
    {"2026/01/02 10:00:00", 5, 5, "work?", ""},
    {"2026/03/04 09:00:00", 24, 2, "Move house?", "Spring"},
    {"2026/01/02 10:00:00", 5, 48, "apple", "same second"},
    {"2026/01/02 10:00:00", 12, 1, "Zebra", ""},
    {"2026/01/02 10:00:00", 5, 48, "Banana", "same again"},
};

TEST(SavedReadingsList, CellsShowTheStoredFieldsWithTwoDigitNumbers)
{
    List list;
    list.Fill({kStored[0], kStored[1]});
    EXPECT_EQ(list.rows()[0].cells, (std::array<std::string, 5>{"2026/01/02 10:00:00", "05", "05", "work?", ""}));
    EXPECT_EQ(list.rows()[1].cells[1], "24");
    EXPECT_EQ(list.rows()[1].cells[2], "02");
}

TEST(SavedReadingsList, OpensNewestFirstWithEqualDatesOrderedByTheOtherKeys)
{
    List list;
    list.Fill(kStored);
    const auto icons = list.SortForOpening();
    // Among equal dates the order runs by First (12 before 5), then Final (48 before 5), then
    // Question regardless of case (Banana before apple), each descending.
    EXPECT_EQ(Column(list, List::kQuestion),
              (std::vector<std::string>{"Move house?", "Zebra", "Banana", "apple", "work?"}));
    EXPECT_EQ(list.lastSortedColumn(), List::kDate);
    EXPECT_TRUE(list.descending());
    // Each sort moves the image: the last one leaves only Date showing it, descending.
    EXPECT_EQ(icons.back(), (List::IconChange{List::kDate, Icon::Descending}));
    EXPECT_EQ(icons[icons.size() - 2], (List::IconChange{List::kFirst, Icon::None}));
}

TEST(SavedReadingsList, TheOrderBelongsToTheWholeList)
{
    List list;
    list.Fill(kStored);
    list.SortForOpening();
    // Question after opening: the list order flips from descending to ascending.
    EXPECT_EQ(list.SortColumn(List::kQuestion, List::Order::Toggle),
              (std::vector<List::IconChange>{{List::kDate, Icon::None}, {List::kQuestion, Icon::Ascending}}));
    // The ascending question order ignores case: apple comes before Banana, and work? before
    // Zebra.
    EXPECT_EQ(Column(list, List::kQuestion),
              (std::vector<std::string>{"apple", "Banana", "Move house?", "work?", "Zebra"}));
    list.SortColumn(List::kQuestion, List::Order::Toggle);
    EXPECT_TRUE(list.descending());
    EXPECT_EQ(Column(list, List::kQuestion).front(), "Zebra");
    // Date next: ascending, because the order in force was descending.
    list.SortColumn(List::kDate, List::Order::Toggle);
    EXPECT_FALSE(list.descending());
    EXPECT_EQ(Column(list, List::kDate).back(), "2026/03/04 09:00:00");
}

TEST(SavedReadingsList, TicksCountAndDeleteRemovesExactlyTheTickedRowsInDisplayOrder)
{
    List list;
    list.Fill(kStored);
    list.SortForOpening();
    // After opening, display row 1 is Zebra, row 3 is apple and row 4 is work?; SetChecked returns
    // true only when the tick changes.
    EXPECT_TRUE(list.SetChecked(1, true)); // Zebra
    EXPECT_FALSE(list.SetChecked(1, true));
    EXPECT_TRUE(list.SetChecked(3, true));
    EXPECT_EQ(list.checkedCount(), 2);
    EXPECT_TRUE(list.SetChecked(3, false));
    EXPECT_FALSE(list.SetChecked(3, false)); // never below zero
    EXPECT_EQ(list.checkedCount(), 1);
    list.SetChecked(4, true); // work?
    // The rows left come back in display order: Move house?, Banana, apple.
    const auto left = list.RemoveChecked();
    EXPECT_EQ(list.checkedCount(), 0);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0], kStored[1]);
    EXPECT_EQ(left[1], kStored[4]);
    EXPECT_EQ(left[2], kStored[2]);
    for (std::size_t i = 0; i < list.rows().size(); ++i)
        list.SetChecked(i, true);
    EXPECT_TRUE(list.RemoveChecked().empty());
}

TEST(SavedReadingsList, AnEditedCommentIsWhatTheRewriteStores)
{
    List list;
    list.Fill({kStored[1]});
    list.SetComment(0, "line one\r\nline two");
    // Records carries the edited comment with the other fields as stored, so formatting it matches
    // formatting a record built by hand.
    const auto records = list.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].comment, "line one\r\nline two");
    EXPECT_EQ(records[0].first, 24);
    EXPECT_EQ(FormatAnswers(records), FormatAnswers({{kStored[1].date, 24, 2, "Move house?", "line one\r\nline two"}}));
}

} // namespace
} // namespace quenlark
