#pragma once

#include "store/saved_readings.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quenlark {

// The rows of the saved-readings window, free of any widget: their cell texts,
// ticks and sort order. The window shows what this holds.
class SavedReadingsList {
public:
    static constexpr int kColumnCount = 5;
    static constexpr std::array<std::string_view, kColumnCount> kCaptions = {"Date", "First", "Final", "Question",
                                                                             "Comment"};
    // 1-based, as the window names its columns.
    enum Column { kDate = 1, kFirst, kFinal, kQuestion, kComment };

    enum class Order { Ascending = 0, Descending = 1, Toggle = 2 };
    enum class SortIcon { Ascending = 0, Descending = 1, None = 2 };

    struct Row {
        std::array<std::string, kColumnCount> cells; // Date, First "0#", Final "0#", Question, Comment
        bool checked = false;
    };

    // A header whose sort image changes: `column` 1..5 now shows `icon`.
    struct IconChange {
        int column;
        SortIcon icon;
        bool operator==(const IconChange&) const = default;
    };

    // Replaces the rows by the readings, in the order given, all unticked.
    void Fill(const std::vector<SavedReading>& readings);
    void Clear() { rows_.clear(); }

    // Sorts the whole list by the text of one column, stably, so that earlier
    // sorts decide between equal keys. The order belongs to the list, not to the
    // column: Toggle reverses whatever order is in force. Returns the header
    // images to change, the old sorted column first.
    std::vector<IconChange> SortColumn(int column, Order order);

    // The sorts made when the window opens: newest first, equal dates by First,
    // Final and Question, all descending.
    std::vector<IconChange> SortForOpening();

    // Ticks or unticks a row; false when nothing changed.
    bool SetChecked(std::size_t row, bool checked);
    int checkedCount() const;

    // Removes every ticked row and returns what is left, in display order, as
    // the store is to be rewritten.
    std::vector<SavedReading> RemoveChecked();

    void SetComment(std::size_t row, std::string comment);

    // The rows as records, in display order.
    std::vector<SavedReading> Records() const;
    SavedReading Record(std::size_t row) const;
    std::vector<SavedReading> CheckedRecords() const;

    const std::vector<Row>& rows() const { return rows_; }
    int lastSortedColumn() const { return lastSortedColumn_; }
    bool descending() const { return descending_; }

    // The cell text of a hexagram number: two digits, a leading zero below 10.
    static std::string NumberCell(std::int32_t number);

private:
    std::vector<Row> rows_;
    bool descending_ = false;
    int lastSortedColumn_ = 0; // kept from one showing to the next
};

} // namespace quenlark
