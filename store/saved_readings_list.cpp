/*
 * Holds the saved-readings rows as text cells and turns them back into records. Fill turns each
 * reading into five cells, with NumberCell padding the numbers, and Record parses those number
 * cells back with from_chars. SortColumn keeps one list-wide direction and the last sorted column,
 * and reports header icon changes that the window applies in order. SortForOpening chains four
 * stable sorts so that the last one, by date, ranks first. Ticks live in each Row and decide what
 * RemoveChecked removes and what CheckedRecords returns.
 */
#include "store/saved_readings_list.h"

#include <algorithm>
#include <charconv>

namespace quenlark {

namespace {

// Sorting ignores the case of ASCII letters, so "why" and "Why" stand together
// in the Question and Comment columns; other characters compare by their bytes.
bool LessIgnoringCase(std::string_view a, std::string_view b)
{
    // Only 'A' to 'Z' are folded. Bytes of UTF-8 multibyte characters (0x80 and up) compare
    // unchanged and, read as unsigned, sort after every ASCII character.
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return fold(static_cast<unsigned char>(x)) < fold(static_cast<unsigned char>(y));
    });
}

// from_chars stops at the first non-digit, so "12x" gives 12. number stays 0 when the cell does
// not start with a digit or the value overflows.
std::int32_t CellNumber(std::string_view cell)
{
    std::int32_t number = 0;
    std::from_chars(cell.data(), cell.data() + cell.size(), number);
    return number;
}

} // namespace

std::string SavedReadingsList::NumberCell(std::int32_t number)
{
    std::string text = std::to_string(number);
    // Only one-character texts get the zero, so 7 becomes "07" and 42 stays "42". Cells sort as
    // text, and the padding puts "07" before "42", where "7" would sort after it.
    return text.size() < 2 ? "0" + text : text;
}

void SavedReadingsList::Fill(const std::vector<SavedReading>& readings)
{
    // Every earlier row and tick is dropped. descending_ and lastSortedColumn_ are kept, so the
    // next Toggle still reverses the last direction.
    rows_.clear();
    rows_.reserve(readings.size());
    for (const auto& reading : readings)
        rows_.push_back(
            {{reading.date, NumberCell(reading.first), NumberCell(reading.final), reading.question, reading.comment},
             false});
}

std::vector<SavedReadingsList::IconChange> SavedReadingsList::SortColumn(int column, Order order)
{
    // Toggle reverses the list-wide direction even when a different column is clicked. For
    // example, after Date descending, a Toggle on First sorts First ascending.
    descending_ = order == Order::Toggle ? !descending_ : order == Order::Descending;
    // column must be 1..5. key is the 0-based index into cells.
    const auto key = static_cast<std::size_t>(column - 1);
    std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
        // Descending swaps the arguments instead of negating the result. This keeps a strict
        // ordering, so rows with equal keys keep the order earlier sorts gave them.
        return descending_ ? LessIgnoringCase(b.cells[key], a.cells[key])
                           : LessIgnoringCase(a.cells[key], b.cells[key]);
    });
    std::vector<IconChange> changes;
    // Before any sort, lastSortedColumn_ is 0 and only the new icon is reported. Re-sorting the
    // same column reports None and then its new icon, and the later change wins.
    if (lastSortedColumn_ != 0)
        changes.push_back({lastSortedColumn_, SortIcon::None});
    lastSortedColumn_ = column;
    changes.push_back({column, descending_ ? SortIcon::Descending : SortIcon::Ascending});
    return changes;
}

std::vector<SavedReadingsList::IconChange> SavedReadingsList::SortForOpening()
{
    std::vector<IconChange> changes;
    // The least significant key is sorted first and Date last, so Date ranks first and ties fall
    // back to First, Final, then Question. The concatenated changes end with Date descending.
    for (int column : {kQuestion, kFinal, kFirst, kDate}) {
        auto step = SortColumn(column, Order::Descending);
        changes.insert(changes.end(), step.begin(), step.end());
    }
    return changes;
}

bool SavedReadingsList::SetChecked(std::size_t row, bool checked)
{
    // at() throws std::out_of_range for a row past the end.
    Row& target = rows_.at(row);
    if (target.checked == checked)
        return false;
    target.checked = checked;
    return true;
}

int SavedReadingsList::checkedCount() const
{
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return row.checked; }));
}

std::vector<SavedReading> SavedReadingsList::RemoveChecked()
{
    // Unticked rows keep their relative order, so the returned records are in display order.
    std::erase_if(rows_, [](const Row& row) { return row.checked; });
    return Records();
}

void SavedReadingsList::SetComment(std::size_t row, std::string comment)
{
    // Only the comment cell changes. The tick and the row's place are kept.
    rows_.at(row).cells[kComment - 1] = std::move(comment);
}

SavedReading SavedReadingsList::Record(std::size_t row) const
{
    const auto& cells = rows_.at(row).cells;
    // The numbers come back from the cells, so any number read from the store is written in two
    // digits by a later rewrite.
    return {cells[kDate - 1], CellNumber(cells[kFirst - 1]), CellNumber(cells[kFinal - 1]), cells[kQuestion - 1],
            cells[kComment - 1]};
}

std::vector<SavedReading> SavedReadingsList::Records() const
{
    std::vector<SavedReading> records;
    records.reserve(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row)
        records.push_back(Record(row));
    return records;
}

std::vector<SavedReading> SavedReadingsList::CheckedRecords() const
{
    std::vector<SavedReading> records;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].checked)
            records.push_back(Record(row));
    }
    return records;
}

} // namespace quenlark
