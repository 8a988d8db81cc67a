// The statistics window: made the first time the saved-readings window asks
// for it, then shown with the journal as it stands at each showing.
#include "app/stats/frm_stats.h"

#include "app/stats/journal_chart_box.h"
#include "app/stats/stats_window_place.h"
#include "platform/window_appearance.h"
#include "platform/window_services.h"
#include "stats/journal_charts.h"
#include "store/saved_readings.h"
#include "ui/button/button.h"
#include "ui/button/dialog_controls.h"
#include "ui/window_look.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

namespace quenlark {

namespace {

// The default size, in twips, used when no saved place can be read.
constexpr int kDesignWidth = 10500;
constexpr int kDesignHeight = 9000;
// The fade-in time, in milliseconds, given to ShowFaded.
constexpr int kShowMs = 400;
constexpr platform::Point32 kMinimumTrackSize{480, 420};

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

// No parent widget, so the window is top-level; `main_` serves only for the icon, centring and
// showing, and may be null.
frmStats::frmStats(QWidget* mainWindow, SettingsStore& store, ui::WindowLook& look)
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , main_(mainWindow)
    , store_(store)
    , look_(look)
{
    const QString caption = QStringLiteral("Journal Statistics");
    setWindowTitle(caption);
    setAccessibleName(caption);
    platform::SetWindowFont(this, {"Tahoma", 9});
    // The controls must exist before Layout places them. limits_ is filled before the hook is set
    // because After hands it on with every hooked message.
    CreateControls();
    StoreSizeLimits();
    ui::WindowLook::HookResizableWindow(hook_, this, *this);
    if (main_ != nullptr)
        setWindowIcon(main_->windowIcon());
    // The place is settled before the first Layout, so the controls are laid out for the size the
    // window opens at.
    PlaceAtLoad();
    Layout();
}

frmStats::~frmStats()
{
    // The place is also saved when the window is destroyed, and the hook is removed before the
    // widget goes.
    SavePlace();
    hook_.UnSubclass();
}

void frmStats::CreateControls()
{
    lblSummary_ = new QLabel(this);
    lblSummary_->setTextFormat(Qt::PlainText);
    lblSummary_->setWordWrap(true);
    lblSummary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Readable from the keyboard, for the figures that are only words.
    lblSummary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblSummary_->setFocusPolicy(Qt::StrongFocus);
    // The charts are children of the window, so Qt deletes them with it.
    for (cJournalChart*& chart : picChart_)
        chart = new cJournalChart(this);
    cmdClose_ = ui::MakeDialogButton(this, QStringLiteral("&Close"));
    connect(cmdClose_, &ui::cButton::Click, this, [this] { HideMe(); });
    // Tab goes from the summary through the three charts to Close.
    setTabOrder(lblSummary_, picChart_[0]);
    setTabOrder(picChart_[0], picChart_[1]);
    setTabOrder(picChart_[1], picChart_[2]);
    setTabOrder(picChart_[2], cmdClose_);
}

void frmStats::StoreSizeLimits() { limits_ = ui::WindowLook::WorkAreaSizeLimits(look_.WorkArea(), kMinimumTrackSize); }

void frmStats::PlaceAtLoad()
{
    // A saved width and height are the client size, so resize() applies them; the saved left and
    // top are the frame's corner, which move() places.
    if (const auto place = ReadStatsWindowPlace(store_)) {
        resize(platform::TwipsToPixels(place->width), platform::TwipsToPixels(place->height));
        move(platform::TwipsToPixels(place->left), platform::TwipsToPixels(place->top));
    } else {
        // Without a saved place, the frame is sized and then centred on the owner's frame.
        platform::SetOuterSize(this, platform::TwipsToPixels(kDesignWidth), platform::TwipsToPixels(kDesignHeight));
        if (main_ != nullptr) {
            const platform::Rect owner = platform::GetWindowRect(main_);
            const platform::Rect self = platform::GetWindowRect(this);
            move(owner.left + (owner.Width() - self.Width()) / 2, owner.top + (owner.Height() - self.Height()) / 2);
        }
    }
    // Both paths end in the work area, so a place saved on a larger desktop still opens on screen.
    look_.ClampToWorkArea(this);
}

void frmStats::SavePlace()
{
    // The frame's corner but the client's size, which is exactly what PlaceAtLoad reads back.
    const platform::Rect outer = platform::GetWindowRect(this);
    SaveStatsWindowPlace(store_,
                         StatsWindowPlace{platform::PixelsToTwips(outer.left), platform::PixelsToTwips(outer.top),
                                          platform::PixelsToTwips(width()), platform::PixelsToTwips(height())});
}

void frmStats::Fill()
{
    // The figures are recomputed from the store at each Fill, not kept from an earlier showing.
    stats_ = ComputeJournalStats(ReadAnswers(store_));
    lblSummary_->setText(Utf8(JournalSummary(stats_)));
    const bool empty = stats_.readings == 0;
    const auto charts = JournalCharts(stats_);
    // JournalCharts must give at least kChartCount charts. With no readings the boxes are only
    // hidden and keep their previous chart.
    for (std::size_t i = 0; i < picChart_.size(); ++i) {
        picChart_[i]->setVisible(!empty);
        if (!empty)
            picChart_[i]->SetChart(charts[i]);
    }
    Layout();
}

void frmStats::ShowMe()
{
    Fill();
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // With no readings the charts are hidden, so the focus goes to Close.
    QWidget* focus = stats_.readings == 0 ? static_cast<QWidget*>(cmdClose_) : picChart_[0];
    look_.ShowFaded(this, main_, focus, kShowMs);
}

void frmStats::HideMe()
{
    // Hiding twice saves only once, so a hidden window never overwrites the place it had when it
    // was last shown.
    if (!isVisible())
        return;
    SavePlace();
    hide();
}

void frmStats::closeEvent(QCloseEvent* event)
{
    // The close box hides; the window stays made until the program ends.
    event->ignore();
    HideMe();
}

void frmStats::keyPressEvent(QKeyEvent* event)
{
    // Close is the window's only button, and so its default one.
    const int key = event->key();
    // Esc, Return and keypad Enter all act as Close; every other key goes on to QWidget.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        HideMe();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quenlark
