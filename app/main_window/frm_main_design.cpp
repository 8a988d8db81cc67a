// The main window as designed: its controls with the properties they keep
// for the whole run. Places and the rest are set when it loads.
#include "app/main_window/frm_main.h"

#include "app/effects/background_picture.h"
#include "app/main_window/reading_actions.h"
#include "platform/window_appearance.h"
#include "app/main_window/control_tag.h"
#include "app/main_window/main_window_accessible.h"
#include "app/main_window/main_window_shortcuts.h"
#include "app/main_window/question_validator.h"
#include "app/splash/frm_splash.h"
#include "platform/resources.h"
#include "platform/system_colors.h"
#include "ui/button/button.h"
#include "ui/colors.h"
#include "ui/container.h"
#include "ui/figure_resources.h"
#include "ui/picture_box.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

namespace quenlark {

namespace {

constexpr ui::OleColor kWhite = 16777215;
constexpr ui::OleColor kBlack = 0;
constexpr ui::OleColor kNavy = 8388608;
constexpr std::int32_t kToolbarButtonType = 9;
constexpr std::int32_t kThinBevelType = 7;
constexpr std::int32_t kCustomColours = 2;
constexpr std::int32_t kPictureAbove = 2;

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Window icons are drawn at most 64 pixels; the larger sizes serve the
// desktop entry, and decoding them would only slow the start.
QIcon ProgramIcon() { return platform::LoadIconResource("quenlark", {16, 32, 48, 64}); }

// A section, hexagram or line button of the text panel.
ui::cButton* MakeTextPanelButton(QWidget* panel, std::string_view caption, std::string_view tag)
{
    auto* control = new ui::cButton(panel);
    control->SetButtonType(kThinBevelType);
    control->SetColorScheme(kCustomColours);
    control->SetCheckBoxBehaviour(true);
    ui::button::ButtonFont font;
    font.name = "Tahoma";
    font.size = 9;
    control->SetFont(font);
    control->SetBackcolor(ui::SystemColor(platform::COLOR_BTNFACE));
    control->SetForeColor(kBlack);
    control->SetForeOver(kNavy);
    control->SetCaption(FromView(caption));
    SetTag(control, FromView(tag));
    return control;
}

} // namespace

frmMain::frmMain(RunContext& context, FormFactory forms)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
    , context_(context)
    , formFactory_(std::move(forms))
    , hexText_([](int number) { return platform::LoadTextResource(number); })
{
    setWindowTitle(QStringLiteral("Quenlark"));
    setWindowIcon(ProgramIcon());
    platform::SetWindowFont(this, {"Tahoma", 9});
    CreateControls();
    NameMainWindowControls(*this);
    InstallMainWindowKeys(*this);
    SetToolbarCommand(ToolbarCommand::Cast, [this] { CastLine(); });
    SetToolbarCommand(ToolbarCommand::Reset, [this] { btnFree(); });
    SetToolbarCommand(ToolbarCommand::Exit, [this] { close(); });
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
    txtQuestion_->setValidator(new QuestionValidator(txtQuestion_));

    picHex_ = new ui::PictureBox(this);
    picHex_->SetSunkenBorder(true);
    platform::SetWindowFont(picHex_, {"Verdana", 8.25});
    CreateManualPanel();

    conText_ = new ui::cContainer(this, &context_.background);
    conText_->SetBackcolor(kBlack);
    conText_->SetDepth(2);
    conText_->SetEdge(4);
    CreateTextPanel();
}

void frmMain::CreateToolbar()
{
    picTlb_ = new QFrame(this);
    picTlb_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picTlb_->setAutoFillBackground(true);
    platform::SetWindowBackColor(picTlb_, 0xFFFFFF);

    for (int i = 0; i < kToolbarButtonCount; ++i) {
        auto* control = new ui::cButton(picTlb_);
        control->SetButtonType(kToolbarButtonType);
        control->SetColorScheme(kCustomColours);
        control->SetBackcolor(kWhite);
        control->SetBackOver(kWhite);
        control->SetForeColor(kBlack);
        control->SetShowFocusRect(false);
        control->SetPicturePosition(kPictureAbove);
        SetTag(control, FromView(kToolbarTags[static_cast<std::size_t>(i)]));
        connect(control, &ui::cButton::Click, this, [this, i] { ToolbarClick(i); });
        cmdTlb_[static_cast<std::size_t>(i)] = control;
    }
}

void frmMain::CreateTextPanel()
{
    // Later siblings lie above earlier ones: the answer box covers the line
    // buttons at its full height, and the picture covers everything while no
    // text is shown.
    for (std::size_t i = 0; i < cmdText_.size(); ++i)
        cmdText_[i] = MakeTextPanelButton(conText_, kTextButtonCaptions[i], kTextButtonTags[i]);
    for (std::size_t i = 0; i < cmdHex_.size(); ++i)
        cmdHex_[i] = MakeTextPanelButton(conText_, kHexButtonCaptions[i], kHexButtonTags[i]);
    for (std::size_t i = 0; i < cmdLines_.size(); ++i)
        cmdLines_[i] = MakeTextPanelButton(conText_, kLineButtonCaptions[i], kLineButtonTags[i]);

    txtAnswer_ = new QPlainTextEdit(conText_);
    txtAnswer_->setReadOnly(true);
    txtAnswer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAnswer_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtAnswer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // lines wrap; only the vertical bar belongs here
    ApplyAnswerFont();

    zenImage_ = platform::LoadBitmapResource("ZEN");
    picZen_ = new QLabel(conText_);
    picZen_->setPixmap(QPixmap::fromImage(zenImage_));
    picZen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ConnectTextPanelClicks();
    ConnectTips();
}

} // namespace quenlark
