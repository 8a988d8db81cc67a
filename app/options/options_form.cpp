/*
 * Wraps frmOptions as the SecondaryForm the main window holds, together with the window look it is
 * built on, and lets callers reach the options window again through a plain SecondaryForm pointer.
 */
#include "app/options/options_form.h"

#include "app/effects/shared_window_look.h"
#include "app/main_window/frm_main.h"
#include "app/options/frm_options.h"

namespace quenlark {

namespace {

class OptionsForm final : public SecondaryForm {
public:
    explicit OptionsForm(frmMain& main)
        : look_(main.Context().effects, main.Context().background, main.Context().workArea), window_(main, look_)
    {
    }
    QWidget* Window() override { return &window_; }
    void ShowMe() override { window_.ShowMe(); }
    frmOptions& Options() { return window_; }

private:
    SharedWindowLook look_;
    frmOptions window_;
};

} // namespace

std::unique_ptr<SecondaryForm> MakeOptionsForm(frmMain& main) { return std::make_unique<OptionsForm>(main); }

frmOptions* OptionsWindowOf(SecondaryForm* form)
{
    // Any form that is not an OptionsForm, or a null form, gives nullptr.
    auto* options = dynamic_cast<OptionsForm*>(form);
    return options != nullptr ? &options->Options() : nullptr;
}

} // namespace quenlark
