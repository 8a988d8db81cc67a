#pragma once

#include "app/casting/toolbar_state.h"
#include "app/logic/main_controls.h"
#include "app/logic/main_layout.h"
#include "app/logic/shutdown_sequence.h"
#include "app/main_window/manual_panel.h"
#include "app/main_window/reading_on_display.h"
#include "app/main_window/secondary_form.h"
#include "app/main_window/text_panel.h"
#include "app/settings/app_options.h"
#include "app/startup/run_context.h"
#include "core/cast_odds.h"
#include "core/reading.h"
#include "report/reading_report.h"
#include "text/hex_text.h"
#include "text/reading_panel.h"
#include "ui/i_super_class.h"
#include "ui/super_class.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quenlark {

class frmSplash;
class ReadingActions;
struct SavedReading;

namespace ui {
class cButton;
class cContainer;
class PictureBox;
struct FigureResources;
} // namespace ui

// The program's home for the whole run: the toolbar that drives every
// command, the question box, the figure and the text panel. Closing it ends
// the program.
class frmMain final : public QWidget, private ui::iSuperClass, private MainShutdownSteps {
    Q_OBJECT

public:
    // The controls are made with their design properties; Load builds the rest.
    // `forms` makes the secondary windows (may be empty).
    explicit frmMain(RunContext& context, FormFactory forms = {});
    ~frmMain() override;

    // Starts, on other threads, the work the first frame will wait for: the
    // large pictures and the font faces. Right after the application object
    // exists, before anything else.
    static void PrepareLoad();

    // Builds the window in order, from the message hook to the fade-in.
    void Load();

    // Back to the idle state: empty figure, no text, the toolbar's reset row.
    void btnFree();

    // Puts row `which` (0 first, 1 final) of the reading on the figure with
    // `count` lines (0..6); with six, its heading and texts too. Browsing offers
    // every line text of one hexagram shown alone.
    void ShowReading(int which, bool browsing, int count);
    // Shows hexagram `number` (1..64) alone, for the browse and search windows.
    void LookCallback(int number);
    void LoadHexText(int number);
    const HexText& CurrentHexText() const { return hexText_; }
    const ReadingPanel& Panel() const { return panel_; }
    // The text panel's clicks; the text search makes the first two as well.
    void TextButtonClick(int index);
    void LineButtonClick(int index);
    void HexButtonClick(int index);

    // Casting: one line per Cast by odds, or the manual panel's lines.
    void CastLine();
    void ManualButtonClick(int value);
    void DeleteButtonClick();

    // The Search and Browse row of the toolbar: only Reset, Help and Exit,
    // and no question, while their window shows nothing yet.
    void DisableForFinder();

    // The answer box covers the line buttons at full height and leaves them
    // free at the short one.
    void SetAnswerFullHeight(bool full);

    const AnswerFont& CurrentAnswerFont() const { return answerFont_; }
    void SetAnswerFont(const AnswerFont& font);

    // A window asked for once the main window is loaded is made on the spot
    // when its deferred making has not come yet.
    SecondaryForm* Form(FormRole role);
    RunContext& Context() const { return context_; }
    Reading& CurrentReading() { return reading_; }
    const ToolbarState& Toolbar() const { return toolbar_; }
    // Sets the toolbar and the question box to `state`, touching only the
    // buttons whose own enabled state differs from it.
    void ApplyToolbar(const ToolbarState& state);

    // The controls, for the parts of the program that fill them.
    ui::cButton* cmdTlb(ToolbarCommand button) const { return cmdTlb_.at(ToolbarIndex(button)); }
    ui::cButton* cmdText(int index) const { return conText_->cmdText(index); }
    ui::cButton* cmdHex(int index) const { return conText_->cmdHex(index); }
    ui::cButton* cmdLines(int index) const { return conText_->cmdLines(index); }
    QLineEdit* txtQuestion() const { return txtQuestion_; }
    QPlainTextEdit* txtAnswer() const { return conText_->txtAnswer(); }
    ui::PictureBox* picHex() const { return picHex_; }
    TextPanel* conText() const { return conText_; }
    QLabel* picZen() const { return conText_->picZen(); }
    QFrame* picTlb() const { return picTlb_; }
    ManualPanel* picManual() const { return picManual_; }
    ui::cButton* cmdMan(int value) const { return picManual_->cmdMan(value); }
    ui::cButton* cmdDelete() const { return picManual_->cmdDelete(); }
    const ui::FigureResources* Figure() const { return figure_.get(); }
    const MainLayout& Layout() const { return layout_; }

    // Caption tips: the main window's caption is the tip line.
    void ShowTipOf(const QObject* control);
    void HideTipOf(const QObject* control);

    // The reading or hexagram on display as one report, for copying, saving
    // and printing it; nothing while none is complete (reading_actions.cpp).
    std::optional<ReadingReport> ReportOnDisplay() const;
    const ReadingOnDisplay& OnDisplay() const { return onDisplay_; }
    ReadingActions* Actions() const { return readingActions_.get(); }

    // The comment dialog and the saved-readings window, which Save and Reload
    // open; nothing for the other roles.
    static std::unique_ptr<SecondaryForm> MakeSavedReadingsForm(FormRole role, frmMain& main);
    // The browse window, opened by the Browse command; nothing for other roles.
    static std::unique_ptr<SecondaryForm> MakeLookForm(FormRole role, frmMain& main);

signals:
    // The window has closed and unloaded everything; the run is over.
    void Unloaded();
    void AnswerFontChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Design.
    void CreateControls();
    void CreateToolbar();
    void CreateTextPanel();
    void ConnectTips();
    void CreateManualPanel();

    // Load steps.
    void HookMessages();
    void ReadSettings();
    void PlaceControls();
    void PlaceTextPanelButtons();
    void PlaceAnswerBox();
    void PlaceWindow();
    void SetToolbarPictures();
    void PrepareTextPanelButtons();
    void BuildTables();
    void MirrorPanel();
    void ShowSectionOfPanel();
    // The sixth line is in, by odds or by hand: the reading on display and
    // Save on.
    void FinishReading(LineMethod method);
    void AskFixedQuestions();
    void ShowBuiltTip(ui::cButton* control, const QString& tip);
    void SetAnswerColor();
    void LoadSecondaryForms();
    SecondaryForm* LoadedForm(FormRole role) const;
    void FixWindowSize();
    void SetMargins();

    void CreateReadingActions();
    // A hexagram with its six lines is now on display.
    void NoteOnDisplay(bool browsing);

    void ConnectToolbar();
    void OpenForm(FormRole role);
    void SaveReading();
    void OfferToCopyUnsavedReading(const SavedReading& reading);
    void ReloadReading();
    void ApplyAnswerFont();
    void WarnOfDisplayChange(int bitsPerPixel, int height);
    int FrameHalfWidthTwips() const;

    // ui::iSuperClass: the five hooked messages.
    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;

    // MainShutdownSteps.
    void EndCount() override;
    bool PictureHidden() override;
    void ShowPictureInPlaceOfAnswer() override;
    void UnloadOtherWindows() override;
    void ShowSplashAtOnce() override;
    void HideMainFaded(int durationMs) override;
    void Delay(int durationMs) override;
    void HideSplashFaded(int durationMs) override;
    void SaveSettings() override;
    void ReleaseDrawingResources() override;
    void UnloadRemainingWindows() override;

    RunContext& context_;
    FormFactory formFactory_;
    ui::cSuperClass hook_;
    MainLayout layout_;
    Reading reading_;
    AnswerFont answerFont_;
    ToolbarState toolbar_;

    QFrame* picTlb_ = nullptr;
    std::array<ui::cButton*, kToolbarButtonCount> cmdTlb_{};
    QLineEdit* txtQuestion_ = nullptr;
    ui::PictureBox* picHex_ = nullptr;
    TextPanel* conText_ = nullptr;
    ManualPanel* picManual_ = nullptr;
    HexText hexText_;
    ReadingPanel panel_;

    std::unique_ptr<ui::FigureResources> figure_;
    std::unique_ptr<frmSplash> splash_;
    ReadingOnDisplay onDisplay_;
    std::unique_ptr<ReadingActions> readingActions_;
    std::vector<std::pair<FormRole, std::unique_ptr<SecondaryForm>>> forms_; // in load order

    bool loaded_ = false;
    bool formsLoaded_ = false;
    bool closeAskedWhileLoading_ = false;
    bool closing_ = false;
};

} // namespace quenlark
