#pragma once

#include "ui/i_super_class.h"
#include "ui/super_class.h"

#include "platform/bitmap.h"
#include <QWidget>

namespace quenlark {

class WindowEffects;

// The main window's picture on its own, without border or caption, laid
// exactly over the picture panel: seen alone at start-up while the main window
// is built, and left behind for a moment when it fades out at exit.
class frmSplash final : public QWidget, private ui::iSuperClass {
public:
    explicit frmSplash(WindowEffects& effects);
    ~frmSplash() override;

    // Places the splash topmost over `picture` (a child of the main window)
    // showing the same image, faded in or at once.
    void ShowMe(const QWidget* picture, const platform::Bitmap& image, bool fadeIn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;

    WindowEffects& effects_;
    ui::cSuperClass hook_;
    platform::Bitmap image_;
};

} // namespace quenlark
