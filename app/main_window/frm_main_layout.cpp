// Where the main window's controls go, and where the window itself goes.
#include "app/main_window/frm_main.h"

#include "app/effects/work_area_keeper.h"
#include "app/logic/work_area_clamp.h"
#include "app/main_window/main_window_shortcuts.h"
#include "app/main_window/place_in_twips.h"
#include "core/settings_keys.h"
#include "ui/button/button.h"
#include "ui/picture_box.h"

#include <QFrame>
#include <QLineEdit>

namespace quenlark {

int frmMain::FrameHalfWidthTwips() const
{
    // The frame difference is converted to twips before it is halved, and the division truncates:
    // if 16 pixels convert to 241 twips, the result is 120.
    return platform::PixelsToTwips(frameGeometry().width() - geometry().width()) / 2;
}

void frmMain::PlaceControls()
{
    // layout_ is kept because PrepareTextPanelButtons, PlaceAnswerBox and SetAnswerFullHeight read
    // it, so this must run first, as Load does.
    layout_ = ComputeMainLayout(FrameHalfWidthTwips());
    PlaceInTwips(picTlb_, layout_.toolbar);
    // toolbarButtons is indexed in step with cmdTlb_ and needs at least as many entries.
    for (std::size_t i = 0; i < cmdTlb_.size(); ++i)
        PlaceInTwips(cmdTlb_[i], layout_.toolbarButtons[i]);
    PlaceInTwips(txtQuestion_, layout_.question);
    PlaceInTwips(picHex_, layout_.figure);
    PlaceInTwips(conText_, layout_.textPanel);
}

void frmMain::PrepareTextPanelButtons() { conText_->PlaceButtons(layout_); }

void frmMain::PlaceAnswerBox() { conText_->PlacePictureAndAnswer(layout_); }

void frmMain::SetAnswerFullHeight(bool full)
{
    // MirrorPanel passes the inverse of panel_.shortHeight, and btnFree passes true.
    conText_->PlaceAnswer(layout_, full);
    FollowAnswerHeight(*this, full);
}

void frmMain::PlaceWindow()
{
    const platform::Size client{platform::TwipsToPixels(layout_.clientWidth),
                                platform::TwipsToPixels(layout_.clientHeight)};
    const int frameWidth = platform::PixelsToTwips(frameGeometry().width() - geometry().width());
    const int frameHeight = platform::PixelsToTwips(frameGeometry().height() - geometry().height());
    // The client size is converted back from the pixels actually applied, so the outer size
    // matches the window that will really appear.
    const int outerWidth = platform::PixelsToTwips(client.width) + frameWidth;
    const int outerHeight = platform::PixelsToTwips(client.height) + frameHeight;

    // The centred place is the default for the read and the fallback in StoredTwips, so a window
    // with no stored place opens centred.
    const WindowTwips centred = CentredInWorkArea(outerWidth, outerHeight, context_.workArea);
    const WindowPosition stored = ReadWindowPosition(
        context_.store, keys::kSectionApp,
        WindowPosition{static_cast<float>(centred.left), static_cast<float>(centred.top)});
    move(platform::TwipsToPixels(StoredTwips(stored.left, centred.left)),
         platform::TwipsToPixels(StoredTwips(stored.top, centred.top)));
    resize(client.width, client.height);
    // This runs after move and resize, so it checks the final geometry.
    KeepInsideWorkArea(this, context_.workArea);
}

void frmMain::FixWindowSize()
{
    // A fixed size: window managers then offer neither Size nor Maximize.
    setFixedSize(size());
}

} // namespace quenlark
