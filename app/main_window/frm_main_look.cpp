// The browse window as the main window loads it: the Browse command opens
// it, and it shows its hexagrams through LookCallback.
#include "app/main_window/frm_main.h"

#include "app/browse/frm_look.h"
#include "app/main_window/shared_look_of.h"

namespace quenlark {

namespace {

class LookForm final : public SecondaryForm {
public:
    explicit LookForm(frmMain& main)
        : look_(SharedLookOf(main.Context()))
        , window_(&main, main.Context().store, look_,
                  frmLook::MainCalls{[&main](int number) { main.LookCallback(number); }, [&main] { main.btnFree(); }})
    {
    }
    QWidget* Window() override { return &window_; }
    void ShowMe() override { window_.ShowMe(); }
    void HideMe() override { window_.HideMe(); }

private:
    SharedWindowLook look_;
    frmLook window_;
};

} // namespace

std::unique_ptr<SecondaryForm> frmMain::MakeLookForm(FormRole role, frmMain& main)
{
    if (role != FormRole::Look)
        return nullptr;
    return std::make_unique<LookForm>(main);
}

} // namespace quenlark
