// The toolbar: its pictures, its commands by button index and its enabling.
#include "app/main_window/frm_main.h"

#include "ui/button/button.h"

#include <QLineEdit>

namespace quenlark {

void frmMain::SetToolbarPictures()
{
    for (std::size_t i = 0; i < cmdTlb_.size(); ++i)
        cmdTlb_[i]->SetPictureNormal(QStringLiteral("TLB_%1").arg(i));
}

void frmMain::SetToolbarCommand(ToolbarCommand command, std::function<void()> action)
{
    toolbarCommands_.at(static_cast<std::size_t>(command)) = std::move(action);
}

void frmMain::ToolbarClick(int index)
{
    // A copy: the command may replace itself while it runs.
    const std::function<void()> command = toolbarCommands_.at(static_cast<std::size_t>(index));
    if (command)
        command();
}

void frmMain::ApplyToolbar(const ToolbarState& state)
{
    toolbar_ = state;
    // The question box first: a focused button about to be disabled hands the
    // focus straight to it, rather than through every button on the way,
    // each of which a screen reader would announce.
    txtQuestion_->setEnabled(state.questionEnabled);
    for (std::size_t i = 0; i < cmdTlb_.size(); ++i) {
        if (!state.enabled[i] && state.questionEnabled && cmdTlb_[i]->hasFocus())
            txtQuestion_->setFocus(Qt::OtherFocusReason);
    }
    for (std::size_t i = 0; i < cmdTlb_.size(); ++i)
        cmdTlb_[i]->SetEnabled(state.enabled[i]);
}

void frmMain::DisableForFinder()
{
    ToolbarState state = toolbar_;
    state.SearchOrBrowseOpened();
    ApplyToolbar(state);
}

} // namespace quenlark
