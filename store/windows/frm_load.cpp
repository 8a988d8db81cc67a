// The saved-readings window: made and loaded once, then shown by ShowMe for
// each reload, which waits until it is closed.
#include "store/windows/frm_load.h"

#include "platform/modal_wait.h"
#include "platform/window_appearance.h"
#include "platform/window_services.h"
#include "store/saved_readings.h"
#include "store/windows/dialog_controls.h"
#include "store/windows/frm_comment.h"
#include "store/windows/journal_menu.h"
#include "store/windows/saved_readings_view.h"
#include "store/windows/sort_header.h"
#include "ui/button/button.h"
#include "ui/window_look.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>

namespace quenlark {

namespace {

// Outer size as designed, in twips.
constexpr int kDesignWidth = 8265;
// The outer height, applied together with kDesignWidth through SetOuterSize.
constexpr int kDesignHeight = 3735;
constexpr int kShowMs = 400;
// The starting width of the Question and Comment columns. Every column is autosized once the list
// has rows.
constexpr int kQuestionCommentWidth = 1785;

// The window may not be dragged smaller than this, in pixels.
constexpr platform::Point32 kMinimumTrackSize{400, 160};

} // namespace

frmLoad::frmLoad(QWidget* mainWindow, SettingsStore& store, ui::WindowLook& look, frmComment& comment)
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , main_(mainWindow)
    , store_(store)
    , look_(look)
    , comment_(comment)
{
    platform::SetWindowFont(this, {"Tahoma", 9});
    // The caption font must exist before CreateControls, which hands it to the view.
    captionFont_.CreateLogFont(ui::FontDescription{"Tahoma", 9});
    CreateControls();
    // This lets the comment dialog in edit mode disable this window rather than the main window.
    comment_.SetSavedReadingsWindow(this);

    // The outer size is set first because the size limits, the centring and the work-area clamp
    // all work on it.
    platform::SetOuterSize(this, platform::TwipsToPixels(kDesignWidth), platform::TwipsToPixels(kDesignHeight));

    StoreSizeLimits();
    HookMessages();
    PlaceOverMainWindow();
    look_.ClampToWorkArea(this);
    if (main_ != nullptr)
        setWindowIcon(main_->windowIcon());
    AddColumns();
    Layout();
}

frmLoad::~frmLoad() { hook_.UnSubclass(); }

void frmLoad::CreateControls()
{
    // The view gets ilSort_ and captionFont_ for its headers.
    lv_ = new SavedReadingsView(this, ilSort_, captionFont_);
    lv_->setAccessibleName(QStringLiteral("Saved readings"));
    cmdSelect_ = MakeDialogButton(this, QStringLiteral("&Select"));
    cmdEdit_ = MakeDialogButton(this, QStringLiteral("&Edit..."));
    cmdDelete_ = MakeDialogButton(this, QStringLiteral("&Delete"));
    cmdCancel_ = MakeDialogButton(this, QStringLiteral("&Cancel"));

    // Tab runs as the buttons stand: Delete and Edit on the left, then
    // Select and Cancel on the right.
    setTabOrder(lv_, cmdDelete_);
    setTabOrder(cmdDelete_, cmdEdit_);
    setTabOrder(cmdEdit_, cmdSelect_);
    setTabOrder(cmdSelect_, cmdCancel_);

    connect(cmdSelect_, &ui::cButton::Click, this, [this] { ChooseSelected(); });
    // A double click counts as Select.
    connect(lv_, &SavedReadingsView::DoubleClicked, this, [this] { ChooseSelected(); });
    connect(cmdCancel_, &ui::cButton::Click, this, [this] { done_ = true; });
    connect(cmdDelete_, &ui::cButton::Click, this, [this] { DeleteChecked(); });
    connect(cmdEdit_, &ui::cButton::Click, this, [this] { EditComment(); });
    connect(lv_, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int column) { RowChanged(item, column); });
    // Header sections are 0-based and list columns are 1-based, hence the +1. Each click toggles
    // the list-wide direction.
    connect(&lv_->Header(), &QHeaderView::sectionClicked, this,
            [this](int section) { SortColumn(section + 1, Order::Toggle); });
    InstallJournalMenu(*this, *lv_);
}

// The limits come from the work area and a minimum drag size of 400 by 160 pixels.
void frmLoad::StoreSizeLimits() { limits_ = ui::WindowLook::WorkAreaSizeLimits(look_.WorkArea(), kMinimumTrackSize); }

void frmLoad::HookMessages() { ui::WindowLook::HookResizableWindow(hook_, this, *this); }

void frmLoad::PlaceOverMainWindow()
{
    if (main_ == nullptr)
        return;
    const platform::Rect owner = platform::GetWindowRect(main_);
    const platform::Rect self = platform::GetWindowRect(this);
    // Centres the outer rectangles, using integer division. A null main_ leaves the position as it
    // is.
    move(owner.left + (owner.Width() - self.Width()) / 2, owner.top + (owner.Height() - self.Height()) / 2);
}

void frmLoad::AddColumns()
{
    QStringList captions;
    for (const std::string_view caption : SavedReadingsList::kCaptions)
        captions << QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    // Captions come from kCaptions, and only Question and Comment get a set starting width.
    lv_->setColumnCount(SavedReadingsList::kColumnCount);
    lv_->setHeaderLabels(captions);
    lv_->setColumnWidth(SavedReadingsList::kQuestion - 1, platform::TwipsToPixels(kQuestionCommentWidth));
    lv_->setColumnWidth(SavedReadingsList::kComment - 1, platform::TwipsToPixels(kQuestionCommentWidth));
}

void frmLoad::FillFromStore()
{
    // Fill leaves every row unticked, so the count starts again from 0.
    checkedCount_ = 0;
    // The store is read again on each showing, so readings saved elsewhere since the last one
    // appear.
    list_.Fill(ReadAnswers(store_));
    const bool hasRows = !list_.rows().empty();
    // Sorting the rows before they are shown gives the order four sorts of
    // the shown list would give, without showing it four times.
    const auto iconChanges = hasRows ? list_.SortForOpening() : std::vector<SavedReadingsList::IconChange>{};
    FillView();
    if (hasRows) {
        // Changes apply in order, so a column left from an earlier showing is cleared first and
        // Date ends with the descending icon.
        ApplyIconChanges(iconChanges);
        for (int column = SavedReadingsList::kDate; column <= SavedReadingsList::kComment; ++column)
            AutoSizeColumn(column);
        // Row 0 is the newest reading after the opening sorts.
        SelectRow(0);
    }
    cmdSelect_->SetEnabled(hasRows);
    cmdEdit_->SetEnabled(hasRows);
    // After Fill no row is ticked, so Delete starts disabled.
    cmdDelete_->SetEnabled(false);
}

bool frmLoad::ShowMe(std::string& question, std::string& first, std::string& final)
{
    // The main window is disabled before the list is filled and shown.
    platform::EnableWindow(main_, false);
    done_ = false;
    chosen_ = false;
    FillFromStore();

    setWindowTitle(main_ != nullptr ? main_->windowTitle() : QString());
    look_.ShowFaded(this, main_, lv_, kShowMs);
    lv_->viewport()->update();

    const QPointer<frmLoad> alive(this);
    // The wait ends when Select, Cancel, Escape, Enter or the close box sets done_, or when the
    // window is deleted.
    platform::WaitUntil([&] { return alive.isNull() || done_; });
    if (alive.isNull())
        return false;

    bool copied = false;
    const int row = SelectedRow();
    // Only Select, a double click or Enter set chosen_, and a row must also be selected. First and
    // Final come back as cell text, for example "07".
    if (chosen_ && row >= 0) {
        const auto& cells = list_.rows()[static_cast<std::size_t>(row)].cells;
        question = cells[SavedReadingsList::kQuestion - 1];
        final = cells[SavedReadingsList::kFinal - 1];
        first = cells[SavedReadingsList::kFirst - 1];
        chosenDate_ = cells[SavedReadingsList::kDate - 1];
        copied = true;
    }

    // The main window is re-enabled and focused before this window hides.
    platform::EnableWindow(main_, true);
    if (main_ != nullptr) {
        main_->activateWindow();
        main_->setFocus();
    }
    hide();
    // The view and the list are emptied after each showing. The next ShowMe fills them again from
    // the store, while the sort column and direction are kept.
    lv_->clear();
    list_.Clear();
    return copied;
}

void frmLoad::ChooseSelected()
{
    // No selection is checked here; ShowMe copies only when a row is selected.
    chosen_ = true;
    done_ = true;
}

void frmLoad::closeEvent(QCloseEvent* event)
{
    // The close box is Cancel; the window stays loaded until the program ends.
    event->ignore();
    // done_ is set without chosen_, so the close box ends the wait as Cancel.
    done_ = true;
}

void frmLoad::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape ends the wait without chosen_, which is the same as Cancel.
        done_ = true;
        return;
    }
    // Enter in the list, or Ctrl+Enter anywhere, is Select; a focused button
    // takes a plain Enter itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Press raises Click, so Enter ends the wait through ChooseSelected, as Select does.
        cmdSelect_->Press();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quenlark
