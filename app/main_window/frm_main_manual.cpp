// Manual entry: the panel over the figure whose buttons enter a line of a
// chosen value, and the button that takes the last one back.
#include "app/main_window/frm_main.h"

#include "ui/button/button.h"

namespace quenlark {

void frmMain::CreateManualPanel()
{
    picManual_ = new ManualPanel(*picHex_, reading_);
    connect(picManual_, &ManualPanel::LineChosen, this, &frmMain::ManualButtonClick);
    connect(picManual_, &ManualPanel::TakeBackChosen, this, &frmMain::DeleteButtonClick);
    connect(picManual_, &ManualPanel::TipMade, this,
            [this](ui::cButton* control, const QString& tip) { ShowBuiltTip(control, tip); });
    connect(picManual_, &ManualPanel::TipLeft, this, [this](ui::cButton* control) { HideTipOf(control); });
}

void frmMain::ManualButtonClick(int value)
{
    switch (reading_.AddLine(value)) {
    case Reading::Added::Nothing: return;
    case Reading::Added::SixthLine: FinishReading(LineMethod::Manual); return;
    case Reading::Added::Line: break;
    }
    // Manual lines are shown at once, whatever Blank says.
    ShowReading(Reading::kFirst, false, reading_.lineCount());
    picManual_->LineAdded(value);
}

void frmMain::DeleteButtonClick()
{
    // A complete reading is taken back by Reset only.
    if (reading_.IsComplete() || !reading_.TakeBackLine())
        return;
    ShowReading(Reading::kFirst, false, reading_.lineCount());
    picManual_->LineTakenBack();
}

} // namespace quenlark
