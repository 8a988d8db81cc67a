// The toolbar: its pictures, what each button does and its enabling.
#include "app/main_window/frm_main.h"

#include "ui/button/button.h"

#include <QLineEdit>

namespace quenlark {

void frmMain::SetToolbarPictures()
{
    for (std::size_t i = 0; i < cmdTlb_.size(); ++i)
        cmdTlb_[i]->SetPictureNormal(QStringLiteral("TLB_%1").arg(i));
}

void frmMain::ConnectToolbar()
{
    const auto onClick = [this](ToolbarCommand button, auto command) {
        connect(cmdTlb(button), &ui::cButton::Click, this, command);
    };
    onClick(ToolbarCommand::Cast, &frmMain::CastLine);
    onClick(ToolbarCommand::Reset, &frmMain::btnFree);
    onClick(ToolbarCommand::Reload, &frmMain::ReloadReading);
    onClick(ToolbarCommand::Save, &frmMain::SaveReading);
    onClick(ToolbarCommand::Search, [this] { OpenForm(FormRole::Find); });
    onClick(ToolbarCommand::Browse, [this] { OpenForm(FormRole::Look); });
    onClick(ToolbarCommand::Options, [this] { OpenForm(FormRole::Options); });
    onClick(ToolbarCommand::Help, [this] { OpenForm(FormRole::Help); });
    onClick(ToolbarCommand::Exit, &QWidget::close);
}

void frmMain::OpenForm(FormRole role)
{
    // Without its window (none was made for the role) the button does nothing.
    SecondaryForm* form = Form(role);
    if (form == nullptr)
        return;
    // Search and Browse leave nothing to start underneath their window.
    if (role == FormRole::Find || role == FormRole::Look)
        DisableForFinder();
    form->ShowMe();
}

void frmMain::ApplyToolbar(const ToolbarState& state)
{
    // Each button change redraws the button, so only the buttons whose own
    // state differs are touched. The question box is set either way: it is
    // also turned off on its own while browsing.
    toolbar_ = state;
    const auto turns = [&](ToolbarCommand button, bool on) {
        return state.Enabled(button) == on && cmdTlb(button)->Enabled() != on;
    };
    // What comes on goes first, so that a focused control about to go off
    // hands the focus in one step to where it belongs (the question when it
    // is on, else the next control in the tab order that stays on) rather
    // than along every control on the way, each of which a screen reader
    // would announce.
    if (state.questionEnabled)
        txtQuestion_->setEnabled(true);
    for (const ToolbarCommand button : kToolbarCommands) {
        if (turns(button, true))
            cmdTlb(button)->SetEnabled(true);
    }
    const auto goesOff = [&](const QWidget* control) {
        if (control == txtQuestion_)
            return !state.questionEnabled;
        for (const ToolbarCommand button : kToolbarCommands) {
            if (control == cmdTlb(button))
                return !state.Enabled(button);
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
    for (const ToolbarCommand button : kToolbarCommands) {
        if (turns(button, false))
            cmdTlb(button)->SetEnabled(false);
    }
}

void frmMain::DisableForFinder()
{
    ToolbarState state = toolbar_;
    state.SearchOrBrowseOpened();
    ApplyToolbar(state);
}

} // namespace quenlark
