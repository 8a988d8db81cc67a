#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace quenlark {

class frmMain;

// The windows the main window loads hidden at start, in this order, and
// unloads at exit in the reverse order.
enum class FormRole { Comment, Find, Load, Look, Options, Help };
inline constexpr FormRole kFormLoadOrder[] = {FormRole::Comment, FormRole::Find,    FormRole::Load,
                                              FormRole::Look,    FormRole::Options, FormRole::Help};

// A secondary window as the main window holds it. Unloading is destruction:
// a window saves what it keeps (its position) as it goes.
class SecondaryForm {
public:
    virtual ~SecondaryForm() = default;
    virtual QWidget* Window() = 0;
    // Shows the window with the main window's caption, owned by it.
    virtual void ShowMe() = 0;
    // Hides a modeless window; nothing when it is not shown.
    virtual void HideMe() {}
};

// Makes the window of a role, or nothing for a role the program has no window
// for. Called once per role while the main window loads.
using FormFactory = std::function<std::unique_ptr<SecondaryForm>(FormRole role, frmMain& main)>;

} // namespace quenlark
