// Loading the main window, step by step in the order the rest relies on.
#include "app/main_window/frm_main.h"

#include "app/effects/text_margins.h"
#include "app/effects/window_effects.h"
#include "app/logic/answer_color.h"
#include "app/main_window/program_icon.h"
#include "app/splash/frm_splash.h"
#include "platform/fonts.h"
#include "platform/resources.h"
#include "platform/session_bus.h"
#include "platform/system_colors.h"
#include "platform/window_appearance.h"
#include "ui/button/button.h"
#include "ui/figure_resources.h"
#include "ui/picture_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace quenlark {

namespace {
constexpr int kShowMs = 1000;
}

void frmMain::PrepareLoad()
{
    platform::PrepareFaceTable();
    platform::ConnectSessionBusEarly();
    // The window's icon, then the pictures in the order the window takes
    // them: the line pictures of the manual entry, the landscape, the
    // toolbar, the logo; then the texture behind the controls, first needed
    // when the window paints.
    platform::PrepareBitmapResources({"LINE_6", "LINE_7", "LINE_8", "LINE_9", "ZEN", "TLB_0", "TLB_1", "TLB_2", "TLB_3",
                                      "TLB_4", "TLB_5", "TLB_6", "TLB_7", "TLB_8", "QUENLARK", "BACKGROUND"},
                                     kProgramIcon, ProgramIconSizes());
}

void frmMain::Load()
{
    HookMessages();
    // Relative paths, should any be used, mean the program's own folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    setWindowTitle(QStringLiteral(" Quenlark"));
    ReadSettings();
    PlaceControls();
    SetToolbarPictures();
    PrepareTextPanelButtons();
    PlaceAnswerBox();
    PlaceWindow();

    // With Fade on, the picture is seen alone where it will lie while the
    // rest is built; the window then fades in around it.
    if (context_.options.Fade) {
        splash_ = std::make_unique<frmSplash>(context_.effects);
        splash_->ShowMe(picZen(), conText_->ZenImage(), true);
    }
    BuildTables();
    SetAnswerColor();
    CreateReadingActions();
    btnFree();
    FixWindowSize();
    SetMargins();
    context_.counter.Start();
    context_.effects.ShowFaded(this, nullptr, nullptr, kShowMs);
    splash_.reset();

    loaded_ = true;
    // The hidden windows are made once the first frame is out; input that
    // comes sooner and needs one makes them at once (Form).
    QTimer::singleShot(0, this, &frmMain::LoadSecondaryForms);
    // A close asked for while the window was still being built is honoured now.
    if (closeAskedWhileLoading_)
        QTimer::singleShot(0, this, &QWidget::close);
}

void frmMain::HookMessages()
{
    for (const platform::MessageId message : {platform::WM_NCHITTEST, platform::WM_PAINT, platform::WM_SYSCOLORCHANGE,
                                              platform::WM_PRINTCLIENT, platform::WM_DISPLAYCHANGE})
        hook_.AddMsg(message, false);
    hook_.Subclass(this, *this);
}

void frmMain::ReadSettings()
{
    ApplyClearCommand(context_.store, context_.commandLine);
    context_.options = ReadAppOptions(context_.store, context_.opacityChangeable);
    answerFont_ = ReadAnswerFont(context_.store, answerFont_);
    ApplyAnswerFont();
}

void frmMain::BuildTables()
{
    // The tables themselves are constant data; what is made here is what draws them.
    reading_.ResetReading();
    figure_ = std::make_unique<ui::FigureResources>();
    ui::LoadFigureResources(*figure_, picHex_->hDC());
    picManual_->SetUp(cmdText(0)->BackOver());
}

void frmMain::SetAnswerColor()
{
    // Background and text are set together: a ground that follows the palette
    // takes the palette's text as well, unless the user chose a colour.
    const platform::ColorRef text = answerFont_.colorChosen ? static_cast<platform::ColorRef>(answerFont_.color)
                                                            : platform::GetSysColor(platform::COLOR_BTNTEXT);
    platform::SetWindowColors(txtAnswer(), text, AnswerBackColor(platform::GetSysColor(platform::COLOR_BTNFACE)));
}

void frmMain::LoadSecondaryForms()
{
    // Once only: a window's factory may ask for one loaded before it.
    if (formsLoaded_ || closing_ || !formFactory_)
        return;
    formsLoaded_ = true;
    for (const FormRole role : kFormLoadOrder) {
        if (LoadedForm(role) != nullptr)
            continue;
        auto form = formFactory_(role, *this);
        if (!form)
            continue;
        forms_.emplace_back(role, std::move(form));
    }
}

SecondaryForm* frmMain::Form(FormRole role)
{
    if (loaded_)
        LoadSecondaryForms();
    return LoadedForm(role);
}

SecondaryForm* frmMain::LoadedForm(FormRole role) const
{
    for (const auto& [formRole, form] : forms_) {
        if (formRole == role)
            return form.get();
    }
    return nullptr;
}

void frmMain::SetMargins()
{
    SetTextMargins(txtQuestion_);
    SetTextMargins(txtAnswer());
}

void frmMain::SetAnswerFont(const AnswerFont& font)
{
    answerFont_ = font;
    ApplyAnswerFont();
    emit AnswerFontChanged();
}

void frmMain::ApplyAnswerFont()
{
    if (conText_ == nullptr)
        return;
    platform::SetWindowFont(txtAnswer(), {answerFont_.name, answerFont_.size, answerFont_.bold, answerFont_.italic});
    SetAnswerColor();
}

} // namespace quenlark
