// Manual entry: the panel over the figure whose buttons enter a line of a
// chosen value, and the button that takes the last one back.
#include "app/main_window/frm_main.h"

#include "app/casting/manual_tips.h"
#include "app/logic/caption_tips.h"
#include "platform/system_colors.h"
#include "platform/window_appearance.h"
#include "ui/button/button.h"
#include "ui/button/button_type.h"
#include "ui/colors.h"
#include "ui/picture_box.h"

#include <QFrame>
#include <QLabel>

namespace quenlark {

namespace {

constexpr std::int32_t kCustomColours = 2;
constexpr ui::OleColor kPictureWhite = 16777215; // the line pictures' background

// The panel's own layout, in pixels: the title, then the four line buttons
// from nine at the top to six at the bottom, each with its digit to the
// right, and the delete button beside them.
constexpr int kPanelWidth = 140;
constexpr int kPanelHeight = 104;
constexpr int kInset = 6;
constexpr int kTitleTop = 3;
constexpr int kTitleHeight = 15;
constexpr int kLineButtonTop = 20;
constexpr int kLineButtonWidth = 76;
constexpr int kLineButtonHeight = 18;
constexpr int kLineButtonPitch = 20;
constexpr int kDigitLeft = 86;
constexpr int kDigitWidth = 12;
constexpr int kDeleteLeft = 104;
constexpr int kDeleteTop = 47;
constexpr int kDeleteWidth = 28;
constexpr int kDeleteHeight = 24;

// Where the panel goes inside the figure's inner area.
constexpr int kPanelLeftInFigure = 134;
constexpr int kPanelBottomGap = 8;
constexpr std::int32_t kHoverShift = -40;

ui::cButton* MakeManualButton(QWidget* panel)
{
    auto* button = new ui::cButton(panel);
    button->SetButtonType(ui::button::kHoverBevelType);
    button->SetColorScheme(kCustomColours);
    button->SetCaption(QString());
    return button;
}

} // namespace

void frmMain::CreateManualPanel()
{
    picManual_ = new QFrame(picHex_);
    picManual_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picManual_->setAutoFillBackground(true);
    platform::SetWindowBackColor(picManual_, platform::GetSysColor(platform::COLOR_BTNFACE));
    picManual_->resize(kPanelWidth, kPanelHeight);
    picManual_->hide();

    lblStatic_[0] = new QLabel(QStringLiteral("Manual Input"), picManual_);
    lblStatic_[0]->setGeometry(kInset, kTitleTop, kPanelWidth - 2 * kInset, kTitleHeight);

    for (int value = 9; value >= 6; --value) {
        const int top = kLineButtonTop + (9 - value) * kLineButtonPitch;
        ui::cButton* button = MakeManualButton(picManual_);
        button->setGeometry(kInset, top, kLineButtonWidth, kLineButtonHeight);
        button->SetMaskColor(kPictureWhite);
        cmdMan_[static_cast<std::size_t>(value - 6)] = button;
        connect(button, &ui::cButton::Click, this, [this, value] { ManualButtonClick(value); });
        connect(button, &ui::cButton::MouseEnter, this, [this, button, value] {
            ShowBuiltTip(button, QString::fromStdString(ManualLineTip(value, reading_.nextLine())));
        });
        connect(button, &ui::cButton::MouseLeave, this, [this, button] { HideTipOf(button); });

        QLabel* digit = new QLabel(QString::number(value), picManual_);
        digit->setGeometry(kDigitLeft, top, kDigitWidth, kLineButtonHeight);
        digit->setAlignment(Qt::AlignCenter);
        lblStatic_[static_cast<std::size_t>(value)] = digit;
    }

    cmdDelete_ = MakeManualButton(picManual_);
    ui::button::ButtonFont symbols;
    symbols.name = "Webdings";
    symbols.size = 10;
    cmdDelete_->SetFont(symbols);
    cmdDelete_->SetCaption(QStringLiteral("r"));
    cmdDelete_->setGeometry(kDeleteLeft, kDeleteTop, kDeleteWidth, kDeleteHeight);
    cmdDelete_->hide();
    connect(cmdDelete_, &ui::cButton::Click, this, [this] { DeleteButtonClick(); });
    connect(cmdDelete_, &ui::cButton::MouseEnter, this,
            [this] { ShowBuiltTip(cmdDelete_, QString::fromStdString(DeleteLineTip(reading_.nextLine()))); });
    connect(cmdDelete_, &ui::cButton::MouseLeave, this, [this] { HideTipOf(cmdDelete_); });
}

void frmMain::SetUpManualPanel()
{
    const ui::OleColor panelFace = ui::ResolveColor(ui::SystemColor(platform::COLOR_BTNFACE));
    for (int value = 6; value <= 9; ++value) {
        ui::cButton* button = cmdMan(value);
        button->SetPictureNormal(QStringLiteral("LINE_%1").arg(value));
        button->SetBackOver(ui::ShiftColor(panelFace, kHoverShift));
    }
    cmdDelete_->SetBackOver(cmdText_[0]->BackOver());
    picManual_->move(picHex_->Border() + kPanelLeftInFigure,
                     picHex_->Border() + picHex_->ScaleHeight() - kPanelBottomGap - picManual_->height());
}

void frmMain::ManualButtonClick(int value)
{
    const int position = reading_.nextLine();
    reading_.StoreLine(position, value);
    if (position != kLineCount) {
        // Manual lines are shown at once, whatever Blank says.
        ShowReading(Reading::kFirst, false, position);
        reading_.setNextLine(position + 1);
        // The pointer is still on the button, which now enters the next place.
        ShowBuiltTip(cmdMan(value), QString::fromStdString(ManualLineTip(value, reading_.nextLine())));
        cmdDelete_->show();
        return;
    }
    reading_.setNextLine(1);
    reading_.CompleteReading();
    picManual_->hide();
    cmdDelete_->hide();
    ShowReading(Reading::kFirst, false, kLineCount);
    ToolbarState complete = toolbar_;
    complete.ReadingCompleted();
    ApplyToolbar(complete);
    if (context_.options.ToolTips)
        setWindowTitle(QString::fromUtf8(kPlainCaption.data(), static_cast<qsizetype>(kPlainCaption.size())));
}

void frmMain::DeleteButtonClick()
{
    if (reading_.nextLine() <= 1)
        return; // nothing entered to take back
    // The last line becomes the next one to enter; its values are simply
    // overwritten then.
    reading_.setNextLine(reading_.nextLine() - 1);
    ShowReading(Reading::kFirst, false, reading_.nextLine() - 1);
    if (reading_.nextLine() == 1)
        cmdDelete_->hide();
    else
        ShowBuiltTip(cmdDelete_, QString::fromStdString(DeleteLineTip(reading_.nextLine())));
}

} // namespace quenlark
