// The main window as designed: its controls with the properties they keep
// for the whole run. Places and the rest are set when it loads.
#include "app/main_window/frm_main.h"

#include "app/effects/background_picture.h"
#include "app/main_window/control_tag.h"
#include "app/main_window/main_window_accessible.h"
#include "app/main_window/main_window_shortcuts.h"
#include "app/main_window/program_icon.h"
#include "app/main_window/question_validator.h"
#include "app/main_window/reading_actions.h"
#include "app/splash/frm_splash.h"
#include "platform/color_ref.h"
#include "platform/resources.h"
#include "platform/window_appearance.h"
#include "ui/button/button.h"
#include "ui/button/button_type.h"
#include "ui/colors.h"
#include "ui/figure_resources.h"
#include "ui/picture_box.h"

#include <QFrame>
#include <QIcon>
#include <QLineEdit>

namespace quenlark {

namespace {

using platform::kBlack;
using platform::kWhite;
// Passed to SetColorScheme on every toolbar button; the manual panel's buttons are given the same
// value.
constexpr std::int32_t kCustomColours = 2;
constexpr std::int32_t kPictureAbove = 2;

// Loaded at the sizes from ProgramIconSizes, the same list PrepareLoad hands over when it prepares
// this icon.
QIcon ProgramIcon() { return platform::LoadIconResource(kProgramIcon, ProgramIconSizes()); }

} // namespace

// The flags give a top-level window with title, system menu, minimize and close, but no maximize
// button; hexText_ reads each hexagram's text as a text resource by number.
frmMain::frmMain(RunContext& context, FormFactory forms)
    : QWidget(nullptr,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                  | Qt::WindowCloseButtonHint)
    , context_(context)
    , formFactory_(std::move(forms))
    , hexText_([](int number) { return platform::LoadTextResource(number); })
{
    // Load later replaces this title with one that begins with a space.
    setWindowTitle(QStringLiteral("Quenlark"));
    setWindowIcon(ProgramIcon());
    platform::SetWindowFont(this, {"Tahoma", 9});
    CreateControls();
    NameMainWindowControls(*this);
    InstallMainWindowKeys(*this);
    ConnectToolbar();
}

frmMain::~frmMain()
{
    hook_.UnSubclass();
    forms_.clear();
}

void frmMain::CreateControls()
{
    CreateToolbar();

    txtQuestion_ = new QLineEdit(this);
    // The validator's parent is the line edit, so Qt deletes it along with the box.
    txtQuestion_->setValidator(new QuestionValidator(txtQuestion_));

    picHex_ = new ui::PictureBox(this);
    picHex_->SetSunkenBorder(true);
    platform::SetWindowFont(picHex_, {"Verdana", 8.25});
    // The manual panel is created as a child of picHex_, so picHex_ must exist before this call.
    CreateManualPanel();
    CreateTextPanel();
}

void frmMain::CreateToolbar()
{
    picTlb_ = new QFrame(this);
    picTlb_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picTlb_->setAutoFillBackground(true);
    platform::SetWindowBackColor(picTlb_, kWhite);

    // Each button goes into cmdTlb_ at ToolbarIndex of its command, and its tag comes from
    // kToolbarTags at that same index.
    for (const ToolbarCommand button : kToolbarCommands) {
        auto* control = new ui::cButton(picTlb_);
        control->SetButtonType(ui::button::kToolbarType);
        control->SetColorScheme(kCustomColours);
        control->SetBackcolor(kWhite);
        control->SetBackOver(kWhite);
        control->SetForeColor(kBlack);
        control->SetShowFocusRect(false);
        control->SetPicturePosition(kPictureAbove);
        SetTag(control, QString::fromUtf8(kToolbarTags[ToolbarIndex(button)]));
        cmdTlb_[ToolbarIndex(button)] = control;
    }
    // The buttons are made on.
    toolbar_.AllOn();
}

void frmMain::CreateTextPanel()
{
    conText_ = new TextPanel(this, &context_.background);
    // ApplyAnswerFont returns early while conText_ is null, so this first call to do any work
    // applies the default font; ReadSettings applies the stored one later.
    ApplyAnswerFont();
    connect(conText_, &TextPanel::TextClicked, this, &frmMain::TextButtonClick);
    connect(conText_, &TextPanel::HexClicked, this, &frmMain::HexButtonClick);
    connect(conText_, &TextPanel::LineClicked, this, &frmMain::LineButtonClick);
    ConnectTips();
}

} // namespace quenlark
