/*
 * Wraps the help window as a SecondaryForm: each HelpForm owns a SharedWindowLook built from the
 * main window's context and a frmHelp drawn with it, forwards showing and hiding, and has the help
 * retake the answer box's look on each AnswerFontChanged.
 */
#include "app/main_window/help_form.h"

#include "app/effects/shared_window_look.h"
#include "app/help/frm_help.h"
#include "app/main_window/frm_main.h"

namespace quenlark {

namespace {

class HelpForm final : public SecondaryForm {
public:
    explicit HelpForm(frmMain& main)
        : look_(main.Context().effects, main.Context().background, main.Context().workArea)
        , window_(&main, main.txtAnswer(), look_, main.Context().options, main.Context().osVersion, BuildVersion())
    {
        QObject::connect(&main, &frmMain::AnswerFontChanged, &window_, [this] { window_.TakeAnswerBoxLook(); });
    }
    QWidget* Window() override { return &window_; }
    void ShowMe() override { window_.ShowMe(); }
    void HideMe() override { window_.HideMe(); }

private:
    // Declared before window_ so it is built first; window_ is handed it in the constructor.
    SharedWindowLook look_;
    frmHelp window_;
};

} // namespace

std::unique_ptr<SecondaryForm> MakeHelpForm(frmMain& main) { return std::make_unique<HelpForm>(main); }

} // namespace quenlark
