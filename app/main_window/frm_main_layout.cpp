// Where the main window's controls go, and where the window itself goes.
#include "app/main_window/frm_main.h"

#include "app/effects/work_area_keeper.h"
#include "app/main_window/main_window_shortcuts.h"
#include "app/logic/work_area_clamp.h"
#include "core/settings_keys.h"
#include "platform/system_colors.h"
#include "ui/button/button.h"
#include "ui/colors.h"
#include "ui/container.h"
#include "ui/picture_box.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quenlark {

namespace {

void Place(QWidget* control, const TwipRect& twips)
{
    const platform::Rect r = ToPixelRect(twips);
    control->setGeometry(r.left, r.top, r.Width(), r.Height());
}

} // namespace

int frmMain::FrameHalfWidthTwips() const
{
    return platform::PixelsToTwips(frameGeometry().width() - geometry().width()) / 2;
}

void frmMain::PlaceControls()
{
    layout_ = ComputeMainLayout(FrameHalfWidthTwips());
    Place(picTlb_, layout_.toolbar);
    for (std::size_t i = 0; i < cmdTlb_.size(); ++i)
        Place(cmdTlb_[i], layout_.toolbarButtons[i]);
    Place(txtQuestion_, layout_.question);
    Place(picHex_, layout_.figure);
    Place(conText_, layout_.textPanel);
}

void frmMain::PrepareTextPanelButtons()
{
    std::vector<ui::cButton*> buttons(cmdText_.begin(), cmdText_.end());
    buttons.insert(buttons.end(), cmdHex_.begin(), cmdHex_.end());
    buttons.insert(buttons.end(), cmdLines_.begin(), cmdLines_.end());

    // Nothing is drawn until every button has its colours and its place.
    const ui::OleColor hoverFace = ui::ShiftColor(ui::ResolveColor(ui::SystemColor(platform::COLOR_BTNFACE)), -16);
    for (ui::cButton* button : buttons) {
        button->DisableRefresh();
        button->SetBackOver(hoverFace);
    }
    for (std::size_t i = 0; i < cmdText_.size(); ++i)
        Place(cmdText_[i], layout_.textButtons[i]);
    for (std::size_t i = 0; i < cmdHex_.size(); ++i)
        Place(cmdHex_[i], layout_.hexButtons[i]);
    for (std::size_t i = 0; i < cmdLines_.size(); ++i)
        Place(cmdLines_[i], layout_.lineButtons[i]);
    for (ui::cButton* button : buttons)
        button->Refresh();
}

void frmMain::PlaceAnswerBox()
{
    Place(picZen_, layout_.picture);
    Place(txtAnswer_, layout_.answer);
}

void frmMain::SetAnswerFullHeight(bool full)
{
    TwipRect answer = layout_.answer;
    answer.height = full ? layout_.answerFullHeight : layout_.answerShortHeight;
    Place(txtAnswer_, answer);
    FollowAnswerHeight(*this, full);
}

void frmMain::PlaceWindow()
{
    const platform::Size client{platform::TwipsToPixels(layout_.clientWidth),
                                platform::TwipsToPixels(layout_.clientHeight)};
    const int frameWidth = platform::PixelsToTwips(frameGeometry().width() - geometry().width());
    const int frameHeight = platform::PixelsToTwips(frameGeometry().height() - geometry().height());
    const int outerWidth = platform::PixelsToTwips(client.width) + frameWidth;
    const int outerHeight = platform::PixelsToTwips(client.height) + frameHeight;

    const WindowTwips centred = CentredInWorkArea(outerWidth, outerHeight, context_.workArea);
    const WindowPosition stored = ReadWindowPosition(
        context_.store, keys::kSectionApp,
        WindowPosition{static_cast<float>(centred.left), static_cast<float>(centred.top)});
    move(platform::TwipsToPixels(StoredTwips(stored.left, centred.left)),
         platform::TwipsToPixels(StoredTwips(stored.top, centred.top)));
    resize(client.width, client.height);
    KeepInsideWorkArea(this, context_.workArea);
}

void frmMain::FixWindowSize()
{
    // A fixed size: window managers then offer neither Size nor Maximize.
    setFixedSize(size());
}

} // namespace quenlark
