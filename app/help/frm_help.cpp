// The help window: made and loaded once with the main window, shown by the
// Help command and hidden by Exit Help, Escape or the close box.
#include "app/help/frm_help.h"

#include "app/help/help_layout.h"
#include "app/logic/caption_tips.h"
#include "app/logic/work_area_clamp.h"
#include "app/settings/app_options.h"
#include "platform/program_file.h"
#include "platform/resources.h"
#include "platform/system_colors.h"
#include "platform/window_appearance.h"
#include "platform/window_services.h"
#include "ui/button/button.h"
#include "ui/button/button_type.h"
#include "ui/colors.h"
#include "ui/container.h"
#include "ui/window_look.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace quenlark {

namespace {

constexpr int kShowMs = 400;
constexpr std::int32_t kCustomColours = 2;
constexpr std::int32_t kRaisedInnerEdge = 4;
constexpr std::int32_t kHoverShift = -16;

// Builds the string from the view's exact byte length, so the view need not end with a NUL.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The caption without its access-key marks, as a screen reader should say it.
QString SpokenCaption(std::string_view caption) { return FromView(caption).remove(QLatin1Char('&')); }

// The raw resource text goes through HelpText before it becomes UTF-16 for display.
QString LoadHelpText(std::string_view resource)
{
    return QString::fromStdU16String(HelpText(platform::LoadTextResource(resource)));
}

} // namespace

// The window is made without a parent; it gets the main window as its owner only when ShowFaded
// shows it.
frmHelp::frmHelp(QWidget* mainWindow, QPlainTextEdit* answerBox, ui::WindowLook& look, const AppOptions& options,
                 const platform::OsVersionRecord& osVersion, ProgramVersion version)
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , main_(mainWindow)
    , answerBox_(answerBox)
    , look_(look)
    , options_(options)
    , osVersion_(osVersion)
    , version_(version)
{
    setAccessibleName(QStringLiteral("Help"));
    platform::SetWindowFont(this, {"Tahoma", 9});
    CreateControls();

    // The design size is in twips, and it is set before PlaceCentred, which reads the outer size
    // back in order to centre it.
    platform::SetOuterSize(this, platform::TwipsToPixels(kHelpDesignWidth), platform::TwipsToPixels(kHelpDesignHeight));
    PlaceCentred();

    StoreSizeLimits();
    // Routes the window's messages to this object through hook_; the destructor undoes this.
    HookMessages();
    if (main_ != nullptr)
        setWindowIcon(main_->windowIcon());
    // Each button is refreshed once here, after CreateControls set all its properties with refresh
    // disabled.
    PrepareButtons();
    look_.SetTextMargins(txtHelp_);
    // The help text takes the answer box's font and colours; with no answer box it keeps its own.
    TakeAnswerBoxLook();
    Layout();
}

// The subclassing from HookMessages is removed before the widget is destroyed.
frmHelp::~frmHelp() { hook_.UnSubclass(); }

void frmHelp::CreateControls()
{
    conHelp_ = new ui::cContainer(this, &look_);
    conHelp_->SetEdge(kRaisedInnerEdge);

    // Made first, so the text comes first in the tab order: the keys scroll
    // it as soon as the window shows.
    txtHelp_ = new QPlainTextEdit(conHelp_);
    txtHelp_->setReadOnly(true);
    // Read-only with selection only, so the text can be copied but not edited.
    txtHelp_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab moves on to the buttons instead of inserting a tab character.
    txtHelp_->setTabChangesFocus(true);
    // Keeping the vertical bar always shown keeps the wrap width the same whether a page is short
    // or long.
    txtHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtHelp_->setAccessibleName(QStringLiteral("Help text"));

    // Each button is built from its design row and wired with its index, which selects the page in
    // ButtonClick and the tip in ShowTipOf and HideTipOf.
    for (int i = 0; i < kHelpButtonCount; ++i) {
        const HelpButton& design = kHelpButtons[static_cast<std::size_t>(i)];
        auto* button = new ui::cButton(conHelp_);
        button->DisableRefresh();
        button->SetButtonType(ui::button::kThinBevelType);
        // Check-box behaviour lets a button stay pressed, which ButtonClick uses to mark the
        // current page.
        button->SetCheckBoxBehaviour(true);
        button->SetColorScheme(kCustomColours);
        // The focus rect starts hidden; eventFilter turns it on when the focus comes from the
        // keyboard.
        button->SetShowFocusRect(false);
        button->SetBackcolor(ui::SystemColor(platform::COLOR_BTNFACE));
        button->SetForeColor(ui::SystemColor(platform::COLOR_BTNTEXT));
        button->SetMousePointer(ui::button::kPointerArrow);
        ui::button::ButtonFont font;
        font.name = "Tahoma";
        font.size = 9;
        button->SetFont(font);
        button->SetCaption(FromView(design.caption));
        button->setAccessibleName(SpokenCaption(design.caption));
        button->setAccessibleDescription(FromView(design.tag));
        // This window filters each button's events to apply the focus-rect rule in eventFilter.
        button->installEventFilter(this);
        connect(button, &ui::cButton::Click, this, [this, i] { ButtonClick(i); });
        connect(button, &ui::cButton::MouseEnter, this, [this, i] { ShowTipOf(i); });
        connect(button, &ui::cButton::MouseLeave, this, [this, i] { HideTipOf(i); });
        cmdHelp_[static_cast<std::size_t>(i)] = button;
    }
}

void frmHelp::PlaceCentred()
{
    const platform::Rect outer = platform::GetWindowRect(this);
    // Centring works in twips, like the work area, and the result is converted back to pixels for
    // the move.
    const WindowTwips centred = CentredInWorkArea(platform::PixelsToTwips(outer.Width()),
                                                  platform::PixelsToTwips(outer.Height()), look_.WorkArea());
    move(platform::TwipsToPixels(centred.left), platform::TwipsToPixels(centred.top));
}

// The main window's frame is known only once it shows, so the limits are
// taken again at every showing.
void frmHelp::StoreSizeLimits()
{
    // Without a main window, an empty rect passes zero sizes to HelpSizeLimits.
    const platform::Rect mainOuter = main_ != nullptr ? platform::GetWindowRect(main_) : platform::Rect{};
    limits_ = HelpSizeLimits(platform::PixelsToTwips(mainOuter.Width()), platform::PixelsToTwips(mainOuter.Height()),
                             look_.WorkArea());
}

void frmHelp::HookMessages() { ui::WindowLook::HookResizableWindow(hook_, this, *this); }

void frmHelp::PrepareButtons()
{
    // The colour is resolved before the shift so that the hover face is derived from an actual
    // colour value.
    const ui::OleColor face = ui::ResolveColor(ui::SystemColor(platform::COLOR_BTNFACE));
    const ui::OleColor hoverFace = ui::ShiftColor(face, kHoverShift);
    for (ui::cButton* button : cmdHelp_) {
        button->SetBackOver(hoverFace);
        button->Refresh();
    }
}

void frmHelp::TakeAnswerBoxLook()
{
    if (answerBox_ == nullptr)
        return;
    platform::SetWindowFont(txtHelp_, platform::GetWindowFont(answerBox_));
    // The report's tabs line its values up as they would in an edit control.
    platform::SetEditTabStops(txtHelp_);
    platform::SetWindowBackColor(txtHelp_, platform::GetWindowBackColor(answerBox_));
    platform::SetWindowTextColor(txtHelp_, platform::GetWindowTextColor(answerBox_));
}

// The saved caption is the main window's title at the time of showing, and HideTipOf restores it.
// The welcome page is selected before the fade, so it is the page that appears.
void frmHelp::ShowMe()
{
    savedCaption_ = main_ != nullptr ? main_->windowTitle() : QString();
    setWindowTitle(savedCaption_);
    StoreSizeLimits();
    ButtonClick(kWelcomePage);
    // The text has the keys, so they scroll it at once.
    look_.ShowFaded(this, main_, txtHelp_, kShowMs);
}

void frmHelp::HideMe()
{
    // A hidden window returns at once, without taking the focus back to the main window.
    if (!isVisible())
        return;
    // The main window is activated and focused before this one hides, so the focus goes back to
    // it.
    if (main_ != nullptr) {
        main_->activateWindow();
        main_->setFocus();
    }
    hide();
}

void frmHelp::ButtonClick(int index)
{
    // A click flips the clicked button; whichever it was, exactly that one
    // ends pressed.
    for (int i = 0; i < kHelpButtonCount; ++i)
        cmdHelp_[static_cast<std::size_t>(i)]->SetValue(i == index);
    // Exit Help is pressed like any other button and then hides the window. The contact page is
    // built again at each click; every other page is loaded from its resource.
    if (index == kExitHelp)
        HideMe();
    else if (index == kContactPage)
        txtHelp_->setPlainText(ContactPage());
    else
        txtHelp_->setPlainText(LoadHelpText(kHelpButtons[static_cast<std::size_t>(index)].resource));
}

QString frmHelp::ContactPage() const
{
    ContactFacts facts;
    facts.version = version_;
    facts.filePath = platform::ProgramFilePath();
    // When the program file's stamp cannot be read, the date and size stay unset and the report
    // shows Unknown for both.
    if (const auto stamp = platform::ReadFileStamp(facts.filePath)) {
        facts.fileDate = platform::FormatLongDateTime(stamp->modified);
        facts.fileSize = platform::FormatGroupedNumber(stamp->size);
    }
    WinVersion(facts.osPlatform, facts.osVersion);
    // The report's first line is empty, so it begins with CR LF and starts on a new line after the
    // resource text.
    return LoadHelpText(kHelpButtons[kContactPage].resource) + QString::fromStdString(ContactReport(facts));
}

void frmHelp::WinVersion(std::string& sPlatform, std::string& sVersion) const
{
    sPlatform = OsPlatformName(osVersion_);
    sVersion = OsVersionText(osVersion_);
}

void frmHelp::ShowTipOf(int index)
{
    // The title changes only when CaptionOnEnter returns a caption; otherwise it stays as it is.
    if (const auto caption = CaptionOnEnter(options_.ToolTips, kHelpButtons[static_cast<std::size_t>(index)].tag))
        setWindowTitle(QString::fromStdString(*caption));
}

void frmHelp::HideTipOf(int index)
{
    // The current title, the button's tag and the saved caption let the logic decide what to
    // restore; no result leaves the title unchanged.
    if (const auto caption = CaptionOnLeave(options_.ToolTips, windowTitle().toStdString(),
                                            kHelpButtons[static_cast<std::size_t>(index)].tag,
                                            savedCaption_.toStdString()))
        setWindowTitle(QString::fromStdString(*caption));
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event)
{
    // The buttons show no focus to the mouse, which presses them anyway, but
    // do to the keyboard, which has nothing else to go by.
    if (event->type() == QEvent::FocusIn) {
        // The cast is made only after the type is checked as FocusIn, whose event is a
        // QFocusEvent.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (auto* button = qobject_cast<ui::cButton*>(watched)) {
            // Other focus reasons, such as window activation, leave the focus rect as it was.
            if (reason == Qt::MouseFocusReason)
                button->SetShowFocusRect(false);
            else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                button->SetShowFocusRect(true);
        }
    }
    // The event is always passed on; this filter only changes how focus is drawn.
    return QWidget::eventFilter(watched, event);
}

void frmHelp::closeEvent(QCloseEvent* event)
{
    // The close box only hides; the window stays loaded until the program ends.
    event->ignore();
    HideMe();
}

void frmHelp::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Escape hides the window; Escape with a modifier goes to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        HideMe();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quenlark
