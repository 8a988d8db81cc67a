#pragma once

#include "platform/window_types.h"
#include "stats/journal_stats.h"
#include "ui/i_super_class.h"
#include "ui/super_class.h"

#include <QWidget>

#include <array>

class QLabel;

namespace quenlark {

class SettingsStore;
class cJournalChart;

namespace ui {
class cButton;
class WindowLook;
} // namespace ui

// "Journal Statistics": what the saved readings add up to, in a few sentences
// and three charts. Modeless; made the first time it is asked for, then hidden
// between showings. Keeps its place and size in the settings store.
class frmStats final : public QWidget, private ui::iSuperClass {
    Q_OBJECT

public:
    static constexpr int kChartCount = 3;

    // `mainWindow` owns the window when shown and lends it its icon; `store`
    // and `look` are not owned.
    frmStats(QWidget* mainWindow, SettingsStore& store, ui::WindowLook& look);
    ~frmStats() override;

    // Reads the journal as it is now and shows it, fading in; a shown window
    // is brought to the front with the figures renewed.
    void ShowMe();
    // Hides the window at once.
    void HideMe();

    // The controls and the figures, for the program's tests.
    QLabel* lblSummary() const { return lblSummary_; }
    cJournalChart* picChart(int index) const { return picChart_.at(static_cast<std::size_t>(index)); }
    ui::cButton* cmdClose() const { return cmdClose_; }
    const JournalStats& Stats() const { return stats_; }
    const platform::Rect& GripSquare() const { return grip_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void StoreSizeLimits();
    void PlaceAtLoad();
    void SavePlace();
    void Fill();
    void Layout();

    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;

    QWidget* main_;
    SettingsStore& store_;
    ui::WindowLook& look_;
    ui::cSuperClass hook_;

    QLabel* lblSummary_ = nullptr;
    std::array<cJournalChart*, kChartCount> picChart_{};
    ui::cButton* cmdClose_ = nullptr;

    JournalStats stats_;
    platform::MinMaxInfo limits_{};
    platform::Rect grip_{};
};

} // namespace quenlark
