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
    // Most commands open a window that may not be made yet.
    LoadSecondaryForms();
    // A copy: the command may replace itself while it runs.
    const std::function<void()> command = toolbarCommands_.at(static_cast<std::size_t>(index));
    if (command)
        command();
}

void frmMain::ApplyToolbar(const ToolbarState& state)
{
    toolbar_ = state;
    for (std::size_t i = 0; i < cmdTlb_.size(); ++i)
        cmdTlb_[i]->SetEnabled(state.enabled[i]);
    txtQuestion_->setEnabled(state.questionEnabled);
}

void frmMain::DisableForFinder()
{
    ToolbarState state = toolbar_;
    state.SearchOrBrowseOpened();
    ApplyToolbar(state);
}

} // namespace quenlark
