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
    // What comes on goes first, so that a focused control about to go off
    // hands the focus in one step to where it belongs (the question when it
    // is on, else the next control in the tab order that stays on) rather
    // than along every control on the way, each of which a screen reader
    // would announce.
    if (state.questionEnabled)
        txtQuestion_->setEnabled(true);
    for (std::size_t i = 0; i < cmdTlb_.size(); ++i) {
        if (state.enabled[i])
            cmdTlb_[i]->SetEnabled(true);
    }
    const auto goesOff = [&](const QWidget* control) {
        if (control == txtQuestion_)
            return !state.questionEnabled;
        for (std::size_t i = 0; i < cmdTlb_.size(); ++i) {
            if (control == cmdTlb_[i])
                return !state.enabled[i];
        }
        return false;
    };
    QWidget* focused = focusWidget();
    if (focused != nullptr && focused->hasFocus() && goesOff(focused)) {
        QWidget* heir = state.questionEnabled ? static_cast<QWidget*>(txtQuestion_) : nullptr;
        for (QWidget* next = focused->nextInFocusChain(); heir == nullptr && next != focused;
             next = next->nextInFocusChain()) {
            if (next->window() == this && next->isEnabled() && next->isVisible()
                && (next->focusPolicy() & Qt::TabFocus) != 0 && !goesOff(next))
                heir = next;
        }
        if (heir != nullptr)
            heir->setFocus(Qt::OtherFocusReason);
    }
    if (!state.questionEnabled)
        txtQuestion_->setEnabled(false);
    for (std::size_t i = 0; i < cmdTlb_.size(); ++i) {
        if (!state.enabled[i])
            cmdTlb_[i]->SetEnabled(false);
    }
}

void frmMain::DisableForFinder()
{
    ToolbarState state = toolbar_;
    state.SearchOrBrowseOpened();
    ApplyToolbar(state);
}

} // namespace quenlark
