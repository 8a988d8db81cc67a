// The options window: made and loaded once, then shown by ShowMe for each
// review of the options, which waits until it is closed.
#include "app/options/frm_options.h"

#include "app/logic/font_info.h"
#include "app/logic/options_layout.h"
#include "app/main_window/control_tag.h"
#include "app/main_window/frm_main.h"
#include "platform/font_dialog.h"
#include "platform/geometry.h"
#include "platform/modal_wait.h"
#include "platform/window_appearance.h"
#include "platform/window_services.h"
#include "store/windows/dialog_controls.h"
#include "ui/button/button.h"
#include "ui/window_look.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>

namespace quenlark {

namespace {

// Durations in milliseconds of the fade in at each opening and the fade out on closing, passed to
// the window look.
constexpr int kShowMs = 400;
constexpr int kHideMs = 500;

// In the order of optMethod_, whose index is also OptionsChoice::method: ShowChoice checks
// optMethod_[method] and CurrentChoice reports the index that is checked.
constexpr const char* kMethodCaptions[] = {"Yarrow stalk odds", "Coin odds", "Manual"};
constexpr const char* kFontDialogTitle = "Choose the Text font";

// Read as tips while "Show Tips." is ticked.
const QString kBlankTag = QStringLiteral("Blank cast lines until the hexagram is complete ");
const QString kFadeTag = QStringLiteral("Animation effects (fades in and out)");
const QString kToolTipsTag = QStringLiteral("This is a ToolTip :)");

// The tag stays on the box so ToolTipsClick can read it back with Tag when tips are switched on.
QCheckBox* MakeCheckBox(QWidget* frame, const QString& caption, const QString& tag)
{
    auto* box = new QCheckBox(caption, frame);
    SetTag(box, tag);
    return box;
}

// The space a choice's caption and mark need in the window's font, in twips.
QSize NeededTwips(const QWidget* choice)
{
    // The hint is in pixels; it is turned into twips because ComputeOptionsLayout and Place both
    // work in twips.
    const QSize hint = choice->sizeHint();
    return {platform::PixelsToTwips(hint.width()), platform::PixelsToTwips(hint.height())};
}

void Place(QWidget* control, const TwipRect& r) { PlaceTwips(control, r.left, r.top, r.width, r.height); }

} // namespace

frmOptions::frmOptions(frmMain& main, ui::WindowLook& look)
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , main_(main)
    , look_(look)
{
    setWindowTitle(QStringLiteral("Options"));
    setAccessibleName(QStringLiteral("Options"));
    // The font is set before the controls exist and before they are placed, so their size hints in
    // PlaceControls are measured in it.
    platform::SetWindowFont(this, {"Tahoma", 8.25});
    CreateControls();

    setWindowIcon(main_.windowIcon());
    HookMessages();
    look_.SetTextMargins(txtFont_);
    // Placing fixes the window's size, which PlaceOverMainWindow needs in order to centre it, so
    // the two run in this order.
    PlaceControls();
    PlaceOverMainWindow();
}

// Removes the message hook set up in HookMessages.
frmOptions::~frmOptions() { hook_.UnSubclass(); }

void frmOptions::CreateControls()
{
    // Made in the order Tab visits them.
    fraLine_ = new QGroupBox(QStringLiteral("Line generation"), this);
    // QRadioButton::toggled fires for the button going off as well as for the one going on, so
    // MethodClick can run twice per change; each run reads the state at that moment, so the last
    // run sees the final state.
    for (std::size_t i = 0; i < optMethod_.size(); ++i) {
        optMethod_[i] = new QRadioButton(QString::fromLatin1(kMethodCaptions[i]), fraLine_);
        connect(optMethod_[i], &QRadioButton::toggled, this, [this] { MethodClick(); });
    }

    fraMisc_ = new QGroupBox(QStringLiteral("Miscellaneous"), this);
    chkBlank_ = MakeCheckBox(fraMisc_, QStringLiteral("Blank cast lines."), kBlankTag);
    chkFade_ = MakeCheckBox(fraMisc_, QStringLiteral("Animation Fx."), kFadeTag);
    chkToolTips_ = MakeCheckBox(fraMisc_, QStringLiteral("Show Tips."), kToolTipsTag);
    // Only the tips box acts at once; the blank and fade boxes are read only when OK takes
    // CurrentChoice.
    connect(chkToolTips_, &QCheckBox::toggled, this, [this] { ToolTipsClick(); });

    fraFont_ = new QGroupBox(QStringLiteral("Text font"), this);
    txtFont_ = new QPlainTextEdit(fraFont_);
    txtFont_->setAccessibleName(QStringLiteral("Font preview"));
    txtFont_->setReadOnly(true);
    // Read-only, yet reachable by Tab and scrollable from the keyboard.
    txtFont_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtFont_->setFocusPolicy(Qt::StrongFocus);
    txtFont_->setTabChangesFocus(true);
    txtFont_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFont_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtFont_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    cmdFont_ = MakeDialogButton(fraFont_, QStringLiteral("Font..."));
    cmdOK_ = MakeDialogButton(this, QStringLiteral("&OK"));
    cmdCancel_ = MakeDialogButton(this, QStringLiteral("&Cancel"));
    cmdFont_->setAccessibleName(QStringLiteral("Font..."));
    cmdOK_->setAccessibleName(QStringLiteral("OK"));
    cmdCancel_->setAccessibleName(QStringLiteral("Cancel"));
    connect(cmdFont_, &ui::cButton::Click, this, [this] { FontClick(); });
    connect(cmdOK_, &ui::cButton::Click, this, [this] { OkClick(); });
    // Cancel just ends the wait in ShowMe; nothing is written back to the options or the answer
    // font.
    connect(cmdCancel_, &ui::cButton::Click, this, [this] { done_ = true; });
}

void frmOptions::HookMessages()
{
    // Each fixed-window message is routed to After, which passes it on to the window look.
    for (const platform::MessageId message : ui::WindowLook::kFixedWindowMessages)
        hook_.AddMsg(message, false);
    hook_.Subclass(this, *this);
}

void frmOptions::PlaceControls()
{
    const std::array<const QWidget*, 6> choices{optMethod_[0], optMethod_[1], optMethod_[2],
                                                chkBlank_,     chkFade_,      chkToolTips_};
    // The widest and the tallest of the six choices are taken separately, so one size fits every
    // choice: widths 1200 and 1500 with heights 240 and 225 give 1500 by 240 twips.
    QSize needed;
    for (const QWidget* choice : choices)
        needed = needed.expandedTo(NeededTwips(choice));
    const OptionsLayout layout = ComputeOptionsLayout(needed.width(), needed.height());

    const std::array<QCheckBox*, 3> checks{chkBlank_, chkFade_, chkToolTips_};
    // optMethod_ and checks both hold three entries, so one loop places a method button and a
    // check box at each index.
    for (std::size_t i = 0; i < optMethod_.size(); ++i) {
        Place(optMethod_[i], layout.methods[i]);
        Place(checks[i], layout.checks[i]);
    }
    Place(fraLine_, layout.lineFrame);
    Place(fraMisc_, layout.miscFrame);
    Place(fraFont_, layout.fontFrame);
    Place(cmdFont_, layout.fontButton);
    Place(txtFont_, layout.preview);
    Place(cmdCancel_, layout.cancel);
    Place(cmdOK_, layout.ok);
    // A fixed frame: the client area ends one gap right of the font frame
    // and one gap below the buttons.
    setFixedSize(platform::TwipsToPixels(layout.clientWidth), platform::TwipsToPixels(layout.clientHeight));
}

void frmOptions::PlaceOverMainWindow()
{
    const platform::Rect owner = platform::GetWindowRect(&main_);
    const platform::Rect self = platform::GetWindowRect(this);
    // Centres on the main window's outer rectangle: an owner at left 100 and 800 wide, with this
    // window 400 wide, gives x = 100 + (800 - 400) / 2 = 300.
    move(owner.left + (owner.Width() - self.Width()) / 2, owner.top + (owner.Height() - self.Height()) / 2);
}

void frmOptions::ShowMe()
{
    // The main window stays disabled for the whole wait and is enabled again only if the wait ends
    // with this window still alive.
    platform::EnableWindow(&main_, false);
    // The preview is reloaded from the answer box at every opening, so font changes left by a
    // cancelled visit are dropped.
    TakeAnswerFont();
    const RunContext& context = main_.Context();
    const OptionsChoice choice = ChoiceFromOptions(context.options, context.opacityChangeable);
    ShowChoice(choice);
    // Fades only show where window opacity can change.
    chkFade_->setEnabled(context.opacityChangeable);
    setWindowTitle(main_.windowTitle());

    done_ = false;
    QRadioButton* picked = choice.method != OptionsChoice::kNoMethod
        ? optMethod_.at(static_cast<std::size_t>(choice.method))
        : nullptr;
    // The picked method button, or none when no method is set, goes to ShowFaded along with the
    // owner.
    look_.ShowFaded(this, &main_, picked, kShowMs);

    // WaitUntil runs until done_ is set by OK, Cancel, Escape, Enter or the close box, or until
    // the window is destroyed; the QPointer tells the second case apart so that no member is
    // touched after destruction.
    const QPointer<frmOptions> alive(this);
    platform::WaitUntil([&] { return alive.isNull() || done_; });
    if (alive.isNull())
        return;

    platform::EnableWindow(&main_, true);
    main_.activateWindow();
    main_.setFocus();
    look_.HideFaded(this, kHideMs);
}

void frmOptions::ShowChoice(const OptionsChoice& choice)
{
    if (choice.method == OptionsChoice::kNoMethod) {
        // An exclusive group never lets its last button go on its own.
        for (QRadioButton* option : optMethod_) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    } else {
        // Checking one button of an exclusive group clears the others.
        optMethod_.at(static_cast<std::size_t>(choice.method))->setChecked(true);
    }
    chkBlank_->setChecked(choice.blank);
    chkToolTips_->setChecked(choice.toolTips);
    chkFade_->setChecked(choice.fade);
    // Picking a method is its click, whether or not it was picked already.
    MethodClick();
}

void frmOptions::TakeAnswerFont()
{
    preview_ = main_.CurrentAnswerFont();
    preview_.color = static_cast<std::int32_t>(platform::GetWindowTextColor(main_.txtAnswer()));
    platform::SetWindowBackColor(txtFont_, platform::GetWindowBackColor(main_.txtAnswer()));
    ApplyPreviewFont();
    ShowFontInfo();
}

void frmOptions::ApplyPreviewFont()
{
    platform::SetWindowFont(txtFont_, {preview_.name, preview_.size, preview_.bold, preview_.italic});
    platform::SetWindowTextColor(txtFont_, static_cast<platform::ColorRef>(preview_.color));
}

void frmOptions::ShowFontInfo()
{
    txtFont_->setPlainText(
        QString::fromStdString(FontInfoText(preview_.name, preview_.size, preview_.bold, preview_.italic)));
}

OptionsChoice frmOptions::CurrentChoice() const
{
    OptionsChoice choice;
    // If more than one button reads as checked, the highest index wins; with none checked, method
    // keeps OptionsChoice's default.
    for (std::size_t i = 0; i < optMethod_.size(); ++i) {
        if (optMethod_[i]->isChecked())
            choice.method = static_cast<int>(i);
    }
    choice.blank = chkBlank_->isChecked();
    choice.fade = chkFade_->isChecked();
    choice.toolTips = chkToolTips_->isChecked();
    return choice;
}

void frmOptions::MethodClick()
{
    // A disabled box keeps its tick, for when another method is chosen again.
    chkBlank_->setEnabled(CurrentChoice().BlankApplies());
}

void frmOptions::ToolTipsClick()
{
    const bool show = chkToolTips_->isChecked();
    // Each box shows its own tag as its tip, or an empty tip, which Qt shows as none.
    for (QCheckBox* box : {chkBlank_, chkFade_, chkToolTips_})
        box->setToolTip(show ? Tag(box) : QString());
}

void frmOptions::FontClick()
{
    // The dialog opens on the preview's font and colour, not the answer box's, so repeated changes
    // build on each other before OK.
    platform::FontChoice initial;
    initial.faceName = preview_.name;
    initial.pointSize = preview_.size;
    initial.bold = preview_.bold;
    initial.italic = preview_.italic;
    initial.color = static_cast<platform::ColorRef>(preview_.color);
    const std::optional<platform::FontChoice> chosen = platform::ChooseFont(this, kFontDialogTitle, initial);
    // A cancelled dialog leaves the preview as it was.
    if (!chosen)
        return;
    // Strike-out and underline are offered by the dialog but not kept.
    preview_.bold = chosen->bold;
    preview_.italic = chosen->italic;
    preview_.name = chosen->faceName;
    preview_.size = chosen->pointSize;
    // A colour the user picked is kept under every theme; one left as it was
    // goes on following the palette.
    if (static_cast<std::int32_t>(chosen->color) != preview_.color) {
        preview_.color = static_cast<std::int32_t>(chosen->color);
        preview_.colorChosen = true;
    }
    ApplyPreviewFont();
    ShowFontInfo();
}

void frmOptions::OkClick()
{
    AppOptions& options = main_.Context().options;
    // The new options are built from those in force and the current choice, and they replace them
    // in the run context.
    options = OptionsFromChoice(options, CurrentChoice());
    // The answer box gets the preview only now, after the options, and done_ then ends the wait in
    // ShowMe.
    main_.SetAnswerFont(preview_);
    done_ = true;
}

void frmOptions::closeEvent(QCloseEvent* event)
{
    // The close box is Cancel; the window stays loaded until the program ends.
    event->ignore();
    done_ = true;
}

void frmOptions::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Escape acts as Cancel.
    case Qt::Key_Escape: done_ = true; return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus, and OK from anywhere else.
        if (focusWidget() == cmdCancel_)
            done_ = true;
        else if (focusWidget() == cmdFont_)
            FontClick();
        else
            OkClick();
        return;
    // Other keys keep their usual handling, such as Tab moving between controls.
    default: QWidget::keyPressEvent(event); return;
    }
}

void frmOptions::After(platform::LResult&, platform::WindowHandle hWnd, platform::MessageId uMsg,
                       platform::WParam wParam, platform::LParam)
{
    look_.AnswerFixedWindowMessage(hWnd, uMsg, wParam);
}

} // namespace quenlark
