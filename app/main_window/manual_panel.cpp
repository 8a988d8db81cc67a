/*
 * Builds and drives the hand-entry panel inside the figure: the constructor lays out the title,
 * four line buttons from nine down to six with their digits, and a hidden delete button, and turns
 * each click or hover into a signal. SetUp, once the figure is sized, gives the buttons their
 * pictures and hover faces and places the panel. After that the owner reports each line added or
 * taken back, and the panel answers with fresh tips and shows or hides the delete button, always
 * reading the current state of the reading.
 */
#include "app/main_window/manual_panel.h"

#include "app/casting/manual_tips.h"
#include "core/reading.h"
#include "platform/color_ref.h"
#include "platform/system_colors.h"
#include "platform/window_appearance.h"
#include "ui/button/button.h"
#include "ui/button/button_type.h"
#include "ui/picture_box.h"

#include <QLabel>

namespace quenlark {

namespace {

constexpr std::int32_t kCustomColours = 2;
constexpr ui::OleColor kPictureWhite = platform::kWhite; // the line pictures' background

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
// Applied to the panel face in SetUp to give the line buttons their face under the pointer.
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

ManualPanel::ManualPanel(ui::PictureBox& figure, const Reading& reading)
    : QFrame(&figure), figure_(figure), reading_(reading)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    platform::SetWindowBackColor(this, platform::GetSysColor(platform::COLOR_BTNFACE));
    resize(kPanelWidth, kPanelHeight);
    hide();

    lblStatic_[0] = new QLabel(QStringLiteral("Manual Input"), this);
    lblStatic_[0]->setGeometry(kInset, kTitleTop, kPanelWidth - 2 * kInset, kTitleHeight);

    for (int value = 9; value >= 6; --value) {
        // From the top: nine at 20, eight at 40, seven at 60 and six at 80, so six ends at 98
        // within the 104-pixel panel.
        const int top = kLineButtonTop + (9 - value) * kLineButtonPitch;
        ui::cButton* button = MakeManualButton(this);
        button->setGeometry(kInset, top, kLineButtonWidth, kLineButtonHeight);
        button->SetMaskColor(kPictureWhite);
        // Slot value minus six, the same mapping cmdMan reads back.
        cmdMan_[static_cast<std::size_t>(value - 6)] = button;
        connect(button, &ui::cButton::Click, this, [this, value] { emit LineChosen(value); });
        connect(button, &ui::cButton::MouseEnter, this, [this, button, value] {
            // Built on each entry from reading_.nextLine(), so the tip names the place the button
            // would fill now.
            emit TipMade(button, QString::fromStdString(ManualLineTip(value, reading_.nextLine())));
        });
        connect(button, &ui::cButton::MouseLeave, this, [this, button] { emit TipLeft(button); });

        QLabel* digit = new QLabel(QString::number(value), this);
        digit->setGeometry(kDigitLeft, top, kDigitWidth, kLineButtonHeight);
        digit->setAlignment(Qt::AlignCenter);
        // Kept at the digit's own value; slots 1 to 5 stay null.
        lblStatic_[static_cast<std::size_t>(value)] = digit;
    }

    cmdDelete_ = MakeManualButton(this);
    ui::button::ButtonFont symbols;
    symbols.name = "Webdings";
    symbols.size = 10;
    cmdDelete_->SetFont(symbols);
    cmdDelete_->SetCaption(QStringLiteral("r"));
    cmdDelete_->setGeometry(kDeleteLeft, kDeleteTop, kDeleteWidth, kDeleteHeight);
    // Hidden until LineAdded, as there is no line yet to take back.
    cmdDelete_->hide();
    connect(cmdDelete_, &ui::cButton::Click, this, [this] { emit TakeBackChosen(); });
    connect(cmdDelete_, &ui::cButton::MouseEnter, this, [this] { ShowDeleteTip(); });
    connect(cmdDelete_, &ui::cButton::MouseLeave, this, [this] { emit TipLeft(cmdDelete_); });
}

void ManualPanel::SetUp(ui::OleColor deleteHover)
{
    // Resolved once from the system button face, matching the panel background the constructor
    // set.
    const ui::OleColor panelFace = ui::ResolveColor(ui::SystemColor(platform::COLOR_BTNFACE));
    for (int value = 6; value <= 9; ++value) {
        ui::cButton* button = cmdMan(value);
        button->SetPictureNormal(QStringLiteral("LINE_%1").arg(value));
        button->SetBackOver(ui::ShiftColor(panelFace, kHoverShift));
    }
    cmdDelete_->SetBackOver(deleteHover);
    // With a border of 2 and a ScaleHeight of 300, the panel goes to x 136 and y 2 + 300 - 8 - 104
    // = 190, its bottom 8 pixels above the inner area's bottom.
    move(figure_.Border() + kPanelLeftInFigure, figure_.Border() + figure_.ScaleHeight() - kPanelBottomGap - height());
}

void ManualPanel::Close()
{
    hide();
    cmdDelete_->hide();
}

void ManualPanel::LineAdded(int value)
{
    // The pointer is still on the button, which now enters the next place.
    emit TipMade(cmdMan(value), QString::fromStdString(ManualLineTip(value, reading_.nextLine())));
    cmdDelete_->show();
}

void ManualPanel::LineTakenBack()
{
    // With no lines left there is nothing to take back; otherwise the tip is rebuilt for the
    // reading as it now stands.
    if (reading_.lineCount() == 0)
        cmdDelete_->hide();
    else
        ShowDeleteTip();
}

void ManualPanel::ShowDeleteTip()
{
    emit TipMade(cmdDelete_, QString::fromStdString(DeleteLineTip(reading_.nextLine())));
}

} // namespace quenlark
