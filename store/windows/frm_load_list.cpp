// The rows of the saved-readings window: filling, sorting and sizing the
// columns, ticking, deleting and editing. The list model holds the rows in
// display order; the view shows what it holds.
#include "store/windows/frm_load.h"

#include "platform/message_box.h"
#include "platform/window_services.h"
#include "store/saved_readings.h"
#include "store/windows/comment_text.h"
#include "store/windows/frm_comment.h"
#include "store/windows/saved_readings_view.h"
#include "store/windows/sort_header.h"
#include "store/windows/text_width.h"
#include "ui/button/button.h"

#include <algorithm>

namespace quenlark {

namespace {

// The room for the sort image beside a caption, part in twips and part in pixels;
// MinimumColumnWidth adds both to the caption's width.
constexpr int kImageRoomTwips = 144;
constexpr int kImageRoomPixels = 30;

QString Cell(const std::string& text) { return QString::fromStdString(text); }

// Callers pass only rows already checked to be 0 or more.
std::size_t Index(int row) { return static_cast<std::size_t>(row); }

} // namespace

void frmLoad::FillView()
{
    // While set, RowChanged ignores item changes, so ticks rebuilt from list_ are not counted
    // again in checkedCount_.
    filling_ = true;
    platform::SetRedraw(lv_, false);
    lv_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(list_.rows().size()));
    for (const SavedReadingsList::Row& row : list_.rows()) {
        const auto& cells = row.cells;
        auto* item = new QTreeWidgetItem(
            QStringList{Cell(cells[0]), Cell(cells[1]), Cell(cells[2]), Cell(cells[3]), Cell(OneLine(cells[4]))});
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren);
        // The tick comes from the row in list_, so ticks survive a sort or a refill.
        item->setCheckState(0, row.checked ? Qt::Checked : Qt::Unchecked);
        items.append(item);
    }
    lv_->addTopLevelItems(items);
    platform::SetRedraw(lv_, true);
    filling_ = false;
}

void frmLoad::SortColumn(int column, Order order)
{
    // Columns are 1-based here and 0-based in the view; anything outside Date..Comment is ignored.
    if (column < SavedReadingsList::kDate || column > SavedReadingsList::kComment)
        return;
    // A stable sort keeps rows that are equal in every cell in their order, so
    // the selected row is found again by its place among its equals.
    const int selected = SelectedRow();
    SavedReadingsList::Row selectedRow;
    std::ptrdiff_t rank = 0;
    if (selected >= 0) {
        selectedRow = list_.rows()[Index(selected)];
        // The rank is how many earlier rows have the same cells. Example: selected row 5, rows 1
        // and 3 equal to it, rank 2; after the sort the third such row is selected.
        rank = std::count_if(list_.rows().begin(), list_.rows().begin() + selected,
                             [&](const SavedReadingsList::Row& row) { return row.cells == selectedRow.cells; });
    }

    const auto changes = list_.SortColumn(column, order);
    FillView();
    if (selected >= 0) {
        for (std::size_t row = 0; row < list_.rows().size(); ++row) {
            // rank is only counted down on equal rows, since && skips it otherwise.
            if (list_.rows()[row].cells == selectedRow.cells && rank-- == 0) {
                SelectRow(static_cast<int>(row));
                break;
            }
        }
    }
    // The header images are set after the refill, from the changes the list reported.
    ApplyIconChanges(changes);
}

void frmLoad::ApplyIconChanges(const std::vector<SavedReadingsList::IconChange>& changes)
{
    for (const auto& change : changes)
        SetSortIcon(change.column, change.icon);
}

void frmLoad::SetSortIcon(int column, SortIcon state)
{
    // View sections are one less than the column number.
    if (column == 0)
        return;
    lv_->Header().SetSectionImage(column - 1, static_cast<int>(state));
}

int frmLoad::MinimumColumnWidth(int column) const
{
    const std::string_view caption = SavedReadingsList::kCaptions.at(Index(column - 1));
    // The caption's pixel width is turned into twips, both kinds of room are added, and the sum is
    // turned back into pixels.
    const int twips = platform::PixelsToTwips(TextWidthPixels(caption, captionFont_)) + kImageRoomTwips
        + platform::PixelsToTwips(kImageRoomPixels);
    return platform::TwipsToPixels(twips);
}

void frmLoad::AutoSizeColumn(int column)
{
    if (column < SavedReadingsList::kDate || column > SavedReadingsList::kComment)
        return;
    platform::SetRedraw(lv_, false);
    // This calls the view's sizeHintForColumn, which measures every row.
    lv_->resizeColumnToContents(column - 1);
    const int minimum = MinimumColumnWidth(column);
    if (lv_->columnWidth(column - 1) < minimum)
        lv_->setColumnWidth(column - 1, minimum);
    platform::SetRedraw(lv_, true);
}

void frmLoad::SelectRow(int row)
{
    QTreeWidgetItem* item = lv_->topLevelItem(row);
    if (item == nullptr)
        return;
    lv_->setCurrentItem(item);
    lv_->scrollToItem(item);
}

int frmLoad::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = lv_->selectedItems();
    // The view allows one selection, so the first selected item is the row; -1 when none is
    // selected.
    return selected.isEmpty() ? -1 : lv_->indexOfTopLevelItem(selected.front());
}

void frmLoad::RowChanged(QTreeWidgetItem* item, int column)
{
    // Only the first view column carries the check box.
    if (filling_ || column != 0)
        return;
    const int row = lv_->indexOfTopLevelItem(item);
    if (row < 0)
        return;
    const bool checked = item->checkState(0) == Qt::Checked;
    // When the list does not take the tick, the count and the Delete button stay as they are.
    if (!list_.SetChecked(Index(row), checked))
        return;
    // The count never goes below zero.
    checkedCount_ = checked ? checkedCount_ + 1 : std::max(0, checkedCount_ - 1);
    cmdDelete_->SetEnabled(checkedCount_ > 0);
}

void frmLoad::DeleteChecked()
{
    // Any answer but Yes leaves the store and the list untouched.
    if (platform::ShowMessageBox(this, "Are you sure you want to delete the checked entries?", "Delete entries",
                                 platform::MessageButtons::YesNo, platform::MessageIcon::Question)
        != platform::MessageResult::Yes)
        return;

    // The store is written first: when it cannot be, the list stays as the
    // store still has it.
    switch (DeleteReadings(store_, list_.CheckedRecords())) {
    case RewriteResult::Done: break;
    case RewriteResult::WriteFailed:
        TellWriteFailed("The saved readings could not be written, so nothing was deleted.");
        return;
    case RewriteResult::Missing: ReloadAfterChangeElsewhere(); return;
    }
    // The remaining rows are built on a copy and moved in, so list_ changes in one step.
    SavedReadingsList remaining = list_;
    remaining.RemoveChecked();
    list_ = std::move(remaining);

    filling_ = true;
    platform::SetRedraw(lv_, false);
    // Going from the last row up keeps the indexes of rows still to be checked from shifting as
    // items are taken out.
    for (int row = lv_->topLevelItemCount() - 1; row >= 0; --row) {
        if (lv_->topLevelItem(row)->checkState(0) == Qt::Checked)
            delete lv_->takeTopLevelItem(row);
    }
    platform::SetRedraw(lv_, true);
    filling_ = false;

    // With no rows left, Select and Edit have nothing to act on.
    if (lv_->topLevelItemCount() == 0) {
        cmdSelect_->SetEnabled(false);
        cmdEdit_->SetEnabled(false);
    } else {
        SelectRow(0);
    }
    // Every ticked row is gone, so no tick remains.
    cmdDelete_->SetEnabled(false);
    checkedCount_ = 0;
}

void frmLoad::EditComment()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The column constants are 1-based, the cells 0-based.
    const std::string before = list_.rows()[Index(row)].cells[SavedReadingsList::kComment - 1];
    // A cancelled comment window leaves everything as it was.
    if (!comment_.ShowMe(false, before))
        return;

    // The storable form goes to both the store and list_; the view shows it on one line.
    const std::string after = StorableText(comment_.sComment());
    switch (ChangeComment(store_, list_.Record(Index(row)), after)) {
    case RewriteResult::Done: break;
    case RewriteResult::WriteFailed:
        TellWriteFailed("The saved readings could not be written, so the comment was not changed.");
        return;
    // The record is no longer in the store, so the list is rebuilt from what the store has.
    case RewriteResult::Missing: ReloadAfterChangeElsewhere(); return;
    }
    list_.SetComment(Index(row), after);
    lv_->topLevelItem(row)->setText(SavedReadingsList::kComment - 1, Cell(OneLine(after)));
}

void frmLoad::ReloadAfterChangeElsewhere()
{
    platform::ShowMessageBox(this, "This reading was changed or deleted in another window.", "Quenlark",
                             platform::MessageButtons::Ok, platform::MessageIcon::Information);
    // This rebuilds list_ and the view from the store, sorted as at opening, dropping every tick.
    FillFromStore();
}

void frmLoad::TellWriteFailed(const char* what)
{
    platform::ShowMessageBox(this, what, "Quenlark", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

} // namespace quenlark
