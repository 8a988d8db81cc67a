#pragma once

#include "app/help/contact_report.h"
#include "app/help/help_pages.h"
#include "platform/os_version.h"
#include "platform/window_types.h"
#include "ui/i_super_class.h"
#include "ui/super_class.h"

#include <QString>
#include <QWidget>

#include <array>
#include <string>

class QPlainTextEdit;

namespace quenlark {

struct AppOptions;

namespace ui {
class cButton;
class cContainer;
class WindowLook;
} // namespace ui

// The help window: five built-in texts behind tab-like buttons, the last of
// them with a report on the program file and the system, and a sixth button
// that hides the window. Modeless; loaded once and hidden between showings.
class frmHelp final : public QWidget, private ui::iSuperClass {
    Q_OBJECT

public:
    // Loads the window hidden. `mainWindow` owns it when shown and lends it
    // its icon and caption; the help text takes the look of `answerBox`. None
    // of the references is owned.
    frmHelp(QWidget* mainWindow, QPlainTextEdit* answerBox, ui::WindowLook& look, const AppOptions& options,
            const platform::OsVersionRecord& osVersion, ProgramVersion version);
    ~frmHelp() override;

    // Takes the main window's caption and shows the welcome page, fading in.
    void ShowMe();
    // Hides the window at once and hands the focus back to the main window.
    void HideMe();

    // The operating system's name and version text, as the report gives them.
    void WinVersion(std::string& sPlatform, std::string& sVersion) const;

    // The help text in the answer box's font and colours, again after the
    // options change them.
    void TakeAnswerBoxLook();

    // The controls and the state, for the program's tests.
    ui::cContainer* conHelp() const { return conHelp_; }
    QPlainTextEdit* txtHelp() const { return txtHelp_; }
    ui::cButton* cmdHelp(int index) const { return cmdHelp_.at(static_cast<std::size_t>(index)); }
    const QString& SavedCaption() const { return savedCaption_; }
    const platform::MinMaxInfo& SizeLimits() const { return limits_; }
    const platform::Rect& GripSquare() const { return grip_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void PlaceCentred();
    void StoreSizeLimits();
    void HookMessages();
    void PrepareButtons();
    void Layout();

    void ButtonClick(int index);
    QString ContactPage() const;
    void ShowTipOf(int index);
    void HideTipOf(int index);

    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;

    QWidget* main_;
    QPlainTextEdit* answerBox_;
    ui::WindowLook& look_;
    const AppOptions& options_;
    const platform::OsVersionRecord& osVersion_;
    ProgramVersion version_;
    ui::cSuperClass hook_;

    ui::cContainer* conHelp_ = nullptr;
    QPlainTextEdit* txtHelp_ = nullptr;
    std::array<ui::cButton*, kHelpButtonCount> cmdHelp_{};

    QString savedCaption_;
    platform::MinMaxInfo limits_{};
    platform::Rect grip_{};
};

} // namespace quenlark
