#pragma once

#include "ui/i_super_class.h"
#include "ui/super_class.h"

#include <QWidget>

#include <string>
#include <string_view>

class QPlainTextEdit;

namespace quenlark {

namespace ui {
class cButton;
class WindowLook;
} // namespace ui

// The comment that goes with a saved reading: asked for when the main window
// saves a reading (add mode), and offered for change by the saved-readings
// window (edit mode). The caller waits in ShowMe until the dialog closes,
// and the window that opened it takes no input meanwhile.
class frmComment final : public QWidget, private ui::iSuperClass {
    Q_OBJECT

public:
    // Loads the dialog hidden. `mainWindow` owns it when shown and lends it
    // its icon and caption; `look` is not owned and must outlive the dialog.
    frmComment(QWidget* mainWindow, ui::WindowLook& look);
    ~frmComment() override;

    // The window that opens the dialog in edit mode, disabled while it shows.
    void SetSavedReadingsWindow(QWidget* window) { savedReadings_ = window; }

    // Shows `text` for editing and waits. True after Save, with the comment in
    // sComment; false after Cancel or the close box, sComment unchanged.
    bool ShowMe(bool add, std::string_view text);

    // The comment of the last Save, without blanks at either end, its line
    // breaks carriage return and line feed. Kept across openings.
    const std::string& sComment() const { return sComment_; }

    QPlainTextEdit* txtComment() const { return txtComment_; }
    ui::cButton* cmdOK() const { return cmdOK_; }
    ui::cButton* cmdCancel() const { return cmdCancel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void PlaceControls();
    void PlaceOverMainWindow();

    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;

    QWidget* main_;
    QWidget* savedReadings_ = nullptr;
    ui::WindowLook& look_;
    ui::cSuperClass hook_;

    QPlainTextEdit* txtComment_ = nullptr;
    ui::cButton* cmdOK_ = nullptr;
    ui::cButton* cmdCancel_ = nullptr;

    bool done_ = false;
    bool saved_ = false;
    std::string sComment_;
};

} // namespace quenlark
