// The statistics window's layout at every resize, and the messages it hooks,
// each handled after the window's own processing.
#include "app/stats/frm_stats.h"

#include "app/stats/journal_chart_box.h"
#include "ui/button/button.h"
#include "ui/button/dialog_controls.h"
#include "ui/window_look.h"

#include <QLabel>

#include <algorithm>

namespace quenlark {

namespace {
constexpr int kGap = 150;
}

void frmStats::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void frmStats::Layout()
{
    // The summary takes what its words need, Close sits at the bottom right,
    // and the charts share the height between them.
    const int clientWidth = ui::ClientWidthTwips(this);
    const int clientHeight = ui::ClientHeightTwips(this);
    const int innerWidth = std::max(0, clientWidth - 2 * kGap);
    const int closeTop = clientHeight - kGap - ui::kDialogButtonHeight;
    ui::PlaceTwips(cmdClose_, clientWidth - kGap - ui::kDialogButtonWidth, closeTop, ui::kDialogButtonWidth,
                   ui::kDialogButtonHeight);

    const int summaryHeight = platform::PixelsToTwips(lblSummary_->heightForWidth(platform::TwipsToPixels(innerWidth)));
    ui::PlaceTwips(lblSummary_, kGap, kGap, innerWidth, summaryHeight);

    const int chartsTop = kGap + summaryHeight + kGap;
    const int chartsHeight = closeTop - kGap - chartsTop;
    const int each = (chartsHeight - (kChartCount - 1) * kGap) / kChartCount;
    for (int i = 0; i < kChartCount; ++i)
        ui::PlaceTwips(picChart_[static_cast<std::size_t>(i)], kGap, chartsTop + i * (each + kGap), innerWidth, each);
}

void frmStats::After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
                     platform::WParam wParam, platform::LParam lParam)
{
    look_.AnswerResizableMessage(hWnd, grip_, limits_, uMsg, wParam, lParam, lReturn);
}

} // namespace quenlark
