// The browse window: loaded once with its 64 icons, then opened and closed
// as often as the user likes.
#include "app/browse/frm_look.h"

#include "app/browse/look_geometry.h"
#include "app/browse/look_icons.h"
#include "app/browse/look_items.h"
#include "app/browse/look_list_view.h"
#include "app/settings/app_options.h"
#include "core/hexagram_tables.h"
#include "core/settings_keys.h"
#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/window_appearance.h"
#include "platform/window_services.h"
#include "store/windows/dialog_controls.h"
#include "ui/window_look.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace quenlark {

namespace {

constexpr int kShowMs = 400;
constexpr int kLastItem = kHexagramCount - 1;

// Outside the client area, so never seen: it holds the focus as the window
// opens, so that no icon shows as selected.
constexpr TwipRect kFocusButton{-480, -375, 480, 375};

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

} // namespace

frmLook::frmLook(QWidget* mainWindow, SettingsStore& store, ui::WindowLook& look, MainCalls calls)
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , main_(mainWindow)
    , store_(store)
    , look_(look)
    , calls_(std::move(calls))
{
    platform::SetWindowFont(this, {"Tahoma", 9});
    setAccessibleName(QStringLiteral("Browse the hexagrams"));
    CreateControls();
    HookMessages();
    if (main_ != nullptr)
        setWindowIcon(main_->windowIcon());
    PlaceAtLoad();
    FillList();
}

frmLook::~frmLook()
{
    const QPoint origin = pos();
    SaveWindowPosition(store_, keys::kSectionLook,
                       WindowPosition{static_cast<float>(platform::PixelsToTwips(origin.x())),
                                      static_cast<float>(platform::PixelsToTwips(origin.y()))});
    hook_.UnSubclass();
}

void frmLook::CreateControls()
{
    lv_ = new LookListView(this);
    lv_->setAccessibleName(QStringLiteral("Hexagrams"));
    cmdFocus_ = new QPushButton(this);
    // Tab never lands on it; only opening the window gives it the focus.
    cmdFocus_->setFocusPolicy(Qt::NoFocus);
    cmdFocus_->setAccessibleName(QStringLiteral("Hexagrams"));
    cmdFocus_->setAccessibleDescription(QStringLiteral("Press an arrow key or Tab to move among the hexagrams."));
    PlaceTwips(cmdFocus_, kFocusButton.left, kFocusButton.top, kFocusButton.width, kFocusButton.height);

    connect(lv_, &LookListView::ItemChosen, this, [this](int row) { ItemClick(row + 1); });
    connect(lv_, &LookListView::FocusedByKeyboard, this, [this] { EnterListFromKeyboard(); });
}

void frmLook::HookMessages() { ui::WindowLook::HookResizableWindow(hook_, this, *this); }

void frmLook::PlaceAtLoad()
{
    const int scrollBar = lv_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lv_->verticalScrollBar());
    const TwipRect list = LookListAtLoad(scrollBar, lv_->frameWidth());
    PlaceTwips(lv_, list.left, list.top, list.width, list.height);
    const platform::Size client = LookClientAround(list);
    resize(platform::TwipsToPixels(client.width), platform::TwipsToPixels(client.height));

    const WindowPosition stored = ReadWindowPosition(store_, keys::kSectionLook, WindowPosition{0, 0});
    move(platform::TwipsToPixels(StoredTwips(stored.left, 0)), platform::TwipsToPixels(StoredTwips(stored.top, 0)));
    look_.ClampToWorkArea(this);
}

void frmLook::FillList()
{
    // Drawn once, for the screen the program starts on.
    picHex_ = platform::DeviceContext::CreateCompatible(static_cast<const platform::DeviceContext*>(nullptr));
    const double ratio = platform::DisplayDevicePixelRatio();
    for (int number = 1; number <= kHexagramCount; ++number) {
        platform::Bitmap& figure = il_[static_cast<std::size_t>(number - 1)];
        figure = DrawLookFigure(*picHex_, HexByNumber(number).pattern, ratio);
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(figure)), Utf8(LookItemText(number)));
        const QString tip = Utf8(LookItemTip(number));
        item->setToolTip(tip);
        item->setData(Qt::AccessibleDescriptionRole, tip);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
        lv_->addItem(item);
    }
}

const platform::Bitmap& frmLook::il(int number) const { return il_.at(static_cast<std::size_t>(number - 1)); }

void frmLook::ShowMe()
{
    chosen_ = false;
    setWindowTitle(main_ != nullptr ? main_->windowTitle() : QString());
    look_.ShowFaded(this, main_, cmdFocus_, kShowMs);
    // A fade disables the window while it runs, which takes the focus away.
    cmdFocus_->setFocus();
    lv_->SelectQuietly(kLastItem);
}

void frmLook::HideMe()
{
    if (!isVisible())
        return;
    lv_->SetSelectionAlwaysShown(false);
    lv_->SelectQuietly(kLastItem);
    hide();
    if (main_ != nullptr && main_->isVisible())
        main_->activateWindow();
    // Nothing was shown: the main window has nothing to keep.
    if (!chosen_ && calls_.btnFree)
        calls_.btnFree();
}

void frmLook::ItemClick(int number)
{
    if (!IsHexagramNumber(number))
        return;
    if (lv_->currentRow() != number - 1)
        lv_->setCurrentRow(number - 1);
    setWindowTitle(QLatin1Char(' ') + Utf8(LookItemText(number)) + QStringLiteral(" - ") + Utf8(LookItemTip(number)));
    lv_->SetSelectionAlwaysShown(true);
    if (calls_.lookCallback)
        calls_.lookCallback(number);
    chosen_ = true;
}

void frmLook::EnterListFromKeyboard()
{
    // Before a choice the hidden selection rests on the last icon; the
    // keyboard starts from the first, where the list starts.
    if (!chosen_)
        lv_->setCurrentRow(0);
    else if (QListWidgetItem* current = lv_->currentItem())
        lv_->scrollToItem(current);
}

void frmLook::closeEvent(QCloseEvent* event)
{
    // The close box closes the window; it stays loaded until the program ends.
    event->ignore();
    HideMe();
}

void frmLook::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        HideMe();
        return;
    }
    // Keys the hidden focus button does not use take the keyboard to the list.
    if (IsNavigationKey(event->key()) && !lv_->hasFocus()) {
        lv_->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quenlark
