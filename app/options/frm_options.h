#pragma once

#include "app/logic/options_choice.h"
#include "app/settings/app_options.h"
#include "ui/i_super_class.h"
#include "ui/super_class.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;

namespace quenlark {

class frmMain;

namespace ui {
class cButton;
class WindowLook;
} // namespace ui

// The four options and the answer box's font and colour, reviewed and
// changed. The main window waits in ShowMe and takes no input meanwhile;
// only OK changes anything, and every opening starts from what is in force.
class frmOptions final : public QWidget, private ui::iSuperClass {
    Q_OBJECT

public:
    // Loads the window hidden. `main` owns it when shown, lends it its icon
    // and caption, and holds the options and the answer font it edits; `look`
    // is not owned and must outlive the window.
    frmOptions(frmMain& main, ui::WindowLook& look);
    ~frmOptions() override;

    // Shows the options in force and waits until OK, Cancel, Escape or the
    // close box.
    void ShowMe();

    // Describes the preview's font in the preview itself.
    void ShowFontInfo();

    // The controls, for the program's tests.
    QRadioButton* optMethod(int index) const { return optMethod_.at(static_cast<std::size_t>(index)); }
    QCheckBox* chkBlank() const { return chkBlank_; }
    QCheckBox* chkFade() const { return chkFade_; }
    QCheckBox* chkToolTips() const { return chkToolTips_; }
    QGroupBox* fraLine() const { return fraLine_; }
    QGroupBox* fraMisc() const { return fraMisc_; }
    QGroupBox* fraFont() const { return fraFont_; }
    QPlainTextEdit* txtFont() const { return txtFont_; }
    ui::cButton* cmdFont() const { return cmdFont_; }
    ui::cButton* cmdOK() const { return cmdOK_; }
    ui::cButton* cmdCancel() const { return cmdCancel_; }
    // The font and colour the preview shows, which OK hands to the answer box.
    const AnswerFont& PreviewFont() const { return preview_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Loading.
    void CreateControls();
    void HookMessages();
    void PlaceControls();
    void PlaceOverMainWindow();

    // Opening.
    void ShowChoice(const OptionsChoice& choice);
    void TakeAnswerFont();
    void ApplyPreviewFont();

    // The clicks.
    void MethodClick();
    void ToolTipsClick();
    void FontClick();
    void OkClick();
    OptionsChoice CurrentChoice() const;

    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;

    frmMain& main_;
    ui::WindowLook& look_;
    ui::cSuperClass hook_;

    QGroupBox* fraLine_ = nullptr;
    std::array<QRadioButton*, 3> optMethod_{};
    QGroupBox* fraMisc_ = nullptr;
    QCheckBox* chkBlank_ = nullptr;
    QCheckBox* chkFade_ = nullptr;
    QCheckBox* chkToolTips_ = nullptr;
    QGroupBox* fraFont_ = nullptr;
    QPlainTextEdit* txtFont_ = nullptr;
    ui::cButton* cmdFont_ = nullptr;
    ui::cButton* cmdOK_ = nullptr;
    ui::cButton* cmdCancel_ = nullptr;

    AnswerFont preview_; // a copy: only OK gives it to the answer box
    bool done_ = false;
};

} // namespace quenlark
