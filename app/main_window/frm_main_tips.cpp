// Tips in the caption: the control under the pointer names itself there.
#include "app/main_window/frm_main.h"

#include "app/logic/caption_tips.h"
#include "app/main_window/control_tag.h"
#include "ui/button/button.h"

namespace quenlark {

void frmMain::ConnectTips()
{
    std::vector<ui::cButton*> withTags(cmdTlb_.begin(), cmdTlb_.end());
    for (int i = 0; i < ReadingPanel::kTextButtons; ++i)
        withTags.push_back(cmdText(i));
    for (int i = 0; i < ReadingPanel::kHexButtons; ++i)
        withTags.push_back(cmdHex(i));
    // The first six line buttons build their tips from the reading when the
    // pointer enters them; "All Lines" has its tag from the start.
    withTags.push_back(cmdLines(ReadingPanel::kAllLinesButton));
    for (ui::cButton* button : withTags) {
        connect(button, &ui::cButton::MouseEnter, this, [this, button] { ShowTipOf(button); });
        connect(button, &ui::cButton::MouseLeave, this, [this, button] { HideTipOf(button); });
    }
    for (int index = 0; index < ReadingPanel::kAllLinesButton; ++index) {
        ui::cButton* button = cmdLines(index);
        connect(button, &ui::cButton::MouseEnter, this, [this, button, index] {
            const LineValue cast = reading_.line(Reading::kFirst, index + 1);
            ShowBuiltTip(button, QString::fromStdString(LineButtonTip(cast, index)));
        });
        connect(button, &ui::cButton::MouseLeave, this, [this, button] { HideTipOf(button); });
    }
}

// A tip made when the pointer enters is kept in the control's tag as well, so
// that leaving the control finds it in the caption.
void frmMain::ShowBuiltTip(ui::cButton* control, const QString& tip)
{
    if (!context_.options.ToolTips)
        return;
    SetTag(control, tip);
    ShowTipOf(control);
}

void frmMain::ShowTipOf(const QObject* control)
{
    if (const auto caption = CaptionOnEnter(context_.options.ToolTips, Tag(control).toStdString()))
        setWindowTitle(QString::fromStdString(*caption));
}

void frmMain::HideTipOf(const QObject* control)
{
    if (const auto caption = CaptionOnLeave(context_.options.ToolTips, windowTitle().toStdString(),
                                            Tag(control).toStdString()))
        setWindowTitle(QString::fromStdString(*caption));
}

} // namespace quenlark
