#pragma once

#include "platform/bitmap.h"
#include "platform/window_types.h"
#include "ui/i_super_class.h"
#include "ui/super_class.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QPushButton;

namespace quenlark {

class SettingsStore;
class LookListView;

namespace platform {
class DeviceContext;
}
namespace ui {
class WindowLook;
}

// All 64 hexagrams as icons. A click on one shows it in the main window; the
// window stays open beside it, so the user may look at one after another. It
// is modeless: ShowMe opens it and returns, HideMe (or its close box) closes
// it, and when nothing was shown meanwhile the main window is reset.
class frmLook final : public QWidget, private ui::iSuperClass {
    Q_OBJECT

public:
    // What the window asks of the main window.
    struct MainCalls {
        std::function<void(int number)> lookCallback; // show hexagram `number` alone
        std::function<void()> btnFree;                // back to the idle state
    };

    // Loads the window hidden: the 64 figures drawn, the list filled, the
    // position read from the store. `mainWindow` owns it when shown and lends
    // it its icon and caption; `store` and `look` are not owned.
    frmLook(QWidget* mainWindow, SettingsStore& store, ui::WindowLook& look, MainCalls calls);
    // Unloading stores the position.
    ~frmLook() override;

    void ShowMe();
    void HideMe();
    // A click on the item of hexagram `number` (1..64), as the mouse, Enter
    // and the space bar make it.
    void ItemClick(int number);

    // The controls and the state, for the program's tests.
    LookListView* lv() const { return lv_; }
    QPushButton* cmdFocus() const { return cmdFocus_; }
    // The figure of hexagram `number` (1..64) as the list shows it.
    const platform::Bitmap& il(int number) const;
    bool Chosen() const { return chosen_; }
    const platform::Rect& GripSquare() const { return grip_; }
    // The size limits for the window's frame as it is now.
    platform::MinMaxInfo SizeLimits();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Loading.
    void CreateControls();
    void HookMessages();
    void PlaceAtLoad();
    void FillList();

    void Layout();
    void EnterListFromKeyboard();

    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;

    QWidget* main_;
    SettingsStore& store_;
    ui::WindowLook& look_;
    MainCalls calls_;
    ui::cSuperClass hook_;

    LookListView* lv_ = nullptr;
    QPushButton* cmdFocus_ = nullptr;
    std::unique_ptr<platform::DeviceContext> picHex_; // where the figures are drawn
    std::array<platform::Bitmap, 64> il_;

    bool chosen_ = false;
    platform::Rect grip_{};
};

} // namespace quenlark
