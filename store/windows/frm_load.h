#pragma once

#include "platform/window_types.h"
#include "report/journal_transfer.h"
#include "store/saved_readings_list.h"
#include "store/windows/sort_images.h"
#include "ui/i_super_class.h"
#include "ui/log_font.h"
#include "ui/super_class.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QTreeWidgetItem;

namespace quenlark {

class SettingsStore;
class SavedReadingsView;
class frmComment;

namespace ui {
class cButton;
class WindowLook;
} // namespace ui

// The saved readings, listed to choose one to reload, to tick and delete, or
// to change the comment of one. The main window waits in ShowMe and takes no
// input while the list is open.
class frmLoad final : public QWidget, private ui::iSuperClass {
    Q_OBJECT

public:
    using Order = SavedReadingsList::Order;
    using SortIcon = SavedReadingsList::SortIcon;

    // Loads the window hidden. `mainWindow` owns it when shown and lends it
    // its icon and caption; `store`, `look` and `comment` are not owned.
    frmLoad(QWidget* mainWindow, SettingsStore& store, ui::WindowLook& look, frmComment& comment);
    ~frmLoad() override;

    // Lists the stored readings, newest first, and waits until the window is
    // closed. True when the user chose one (Select or a double-click with a
    // row selected): its Question, First and Final cells, the numbers as two
    // digits. Otherwise false and the three are left as they were.
    bool ShowMe(std::string& question, std::string& first, std::string& final);
    // The Date cell of the reading chosen last.
    const std::string& ChosenDate() const { return chosenDate_; }

    // Sorts the whole list by column 1..5: ascending, descending, or the
    // reverse of the order in force, which belongs to the list, not to a
    // column. The column then shows the sort image of that order.
    void SortColumn(int column, Order order);
    // Column 1..5 shows the image of `state`, or none; column 0 is no column.
    void SetSortIcon(int column, SortIcon state);
    // Fits column 1..5 to its widest cell and caption, but never narrower than
    // its caption with room for the sort image.
    void AutoSizeColumn(int column);

    // What the context menu's "Journal Statistics" opens; nothing until set.
    void SetShowStatistics(std::function<void()> show) { showStatistics_ = std::move(show); }
    void ShowStatistics() const
    {
        if (showStatistics_)
            showStatistics_();
    }

    // The journal as a file of its own (frm_load_journal.cpp): through the
    // file dialog, with a message on the outcome; or straight to a path, for
    // the tests. The import shows the readings it added.
    void ExportJournalToFile();
    void ImportJournalFromFile();
    std::optional<std::string> ExportJournalTo(const std::string& path, JournalFormat format);
    JournalImport ImportJournalFrom(const std::string& path);

    // The controls and the state, for the program's tests.
    SavedReadingsView* lv() const { return lv_; }
    ui::cButton* cmdSelect() const { return cmdSelect_; }
    ui::cButton* cmdEdit() const { return cmdEdit_; }
    ui::cButton* cmdDelete() const { return cmdDelete_; }
    ui::cButton* cmdCancel() const { return cmdCancel_; }
    const SavedReadingsList& Rows() const { return list_; }
    int CheckedCount() const { return checkedCount_; }
    const platform::Rect& GripSquare() const { return grip_; }
    // The least width AutoSizeColumn leaves a column, in pixels.
    int MinimumColumnWidth(int column) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Loading.
    void CreateControls();
    void StoreSizeLimits();
    void HookMessages();
    void PlaceOverMainWindow();
    void AddColumns();

    void Layout();
    void FillView();
    // Reads the store again and shows it as at opening.
    void FillFromStore();
    void ReloadAfterChangeElsewhere();
    void ApplyIconChanges(const std::vector<SavedReadingsList::IconChange>& changes);
    void SelectRow(int row);
    int SelectedRow() const;
    void RowChanged(QTreeWidgetItem* item, int column);
    void ChooseSelected();
    void DeleteChecked();
    void EditComment();
    void TellWriteFailed(const char* what);

    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;

    QWidget* main_;
    SettingsStore& store_;
    ui::WindowLook& look_;
    frmComment& comment_;
    ui::cSuperClass hook_;
    ui::cLogFont captionFont_;
    SortImages ilSort_;

    SavedReadingsView* lv_ = nullptr;
    ui::cButton* cmdSelect_ = nullptr;
    ui::cButton* cmdEdit_ = nullptr;
    ui::cButton* cmdDelete_ = nullptr;
    ui::cButton* cmdCancel_ = nullptr;

    SavedReadingsList list_; // the rows in display order, with their ticks
    bool done_ = false;
    bool chosen_ = false;
    std::string chosenDate_;
    int checkedCount_ = 0;
    bool filling_ = false;
    platform::MinMaxInfo limits_{};
    platform::Rect grip_{};
    std::function<void()> showStatistics_;
};

} // namespace quenlark
