/*
 * Runs the comment dialog as a top-level widget. The constructor builds the text box and the Save
 * and Cancel buttons, sizes the window from twip constants and hooks window messages that After
 * passes to WindowLook. ShowMe disables the opener, fades the dialog in and spins WaitUntil until
 * done_ is set by Save, Cancel, Escape, Ctrl+Enter or the close box. saved_ tells Save apart from
 * the rest, and only then is the box text converted into sComment_. The dialog is hidden, never
 * closed, so the same instance serves every opening.
 */
#include "store/windows/frm_comment.h"

#include "platform/device_context.h"
#include "platform/modal_wait.h"
#include "platform/window_appearance.h"
#include "platform/window_services.h"
#include "store/windows/comment_text.h"
#include "store/windows/dialog_controls.h"
#include "ui/button/button.h"
#include "ui/window_look.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextCursor>

namespace quenlark {

namespace {

// The outer width. PlaceControls subtracts the frame to get the client width, so the whole window
// matches this width.
constexpr int kDesignWidth = 6600; // outer, twips
constexpr int kGap = 150;
constexpr int kTextHeight = 960;
constexpr int kShowMs = 400;
constexpr int kHideMs = 500;

// The explicit length reads the view whole, including embedded NULs, without relying on a
// terminator.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

frmComment::frmComment(QWidget* mainWindow, ui::WindowLook& look)
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , main_(mainWindow)
    , look_(look)
{
    setWindowTitle(QStringLiteral(" Comment"));
    platform::SetWindowFont(this, {"Verdana", 8.25});
    CreateControls();

    // main_ may be null. Then the dialog gets no icon and PlaceOverMainWindow leaves its position
    // alone.
    if (main_ != nullptr)
        setWindowIcon(main_->windowIcon());
    for (const platform::MessageId message : ui::WindowLook::kFixedWindowMessages)
        hook_.AddMsg(message, false);
    // From here on, the window's hooked messages reach After on this object.
    hook_.Subclass(this, *this);
    look_.SetTextMargins(txtComment_);
    PlaceControls();
    PlaceOverMainWindow();
}

frmComment::~frmComment() { hook_.UnSubclass(); }

void frmComment::CreateControls()
{
    txtComment_ = new QPlainTextEdit(this);
    txtComment_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtComment_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines wrap at the box width because there is no horizontal scroll bar. Tab moves focus
    // instead of inserting a tab into the comment.
    txtComment_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtComment_->setTabChangesFocus(true);
    platform::SetWindowFont(txtComment_, {"Verdana", 9});

    cmdOK_ = MakeDialogButton(this, QStringLiteral("&Save"));
    cmdCancel_ = MakeDialogButton(this, QStringLiteral("&Cancel"));
    connect(cmdOK_, &ui::cButton::Click, this, [this] {
        // saved_ is set before done_ so that the wait in ShowMe never ends with Save seen as
        // Cancel.
        saved_ = true;
        done_ = true;
    });
    connect(cmdCancel_, &ui::cButton::Click, this, [this] { done_ = true; });

    txtComment_->setAccessibleName(QStringLiteral("Comment"));
    // Enter starts a new line in the comment; Ctrl+Enter saves.
    for (const QKeySequence keys : {QKeySequence(Qt::CTRL | Qt::Key_Return),
                                    QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Enter)}) {
        auto* save = new QShortcut(keys, this);
        // The shortcut presses the button, so Ctrl+Enter takes the same Click path as a mouse
        // click.
        connect(save, &QShortcut::activated, cmdOK_, [this] { cmdOK_->Press(); });
    }
}

void frmComment::PlaceControls()
{
    const platform::Rect outer = platform::GetWindowRect(this);
    // The frame width is the outer width minus the client width, in pixels, converted to twips.
    const int frameWidth = platform::PixelsToTwips(outer.Width() - width());
    const int clientWidth = kDesignWidth - frameWidth;

    const int textWidth = clientWidth - 2 * kGap;
    PlaceTwips(txtComment_, kGap, kGap, textWidth, kTextHeight);
    const int textRight = kGap + textWidth;
    const int buttonTop = kGap + kTextHeight + kGap;
    // Cancel sits flush with the right edge of the text, and Save sits one gap to its left. For
    // example, with a 120-twip frame, the client is 6480, the text is 6180 wide and its right edge
    // is at 6330.
    PlaceTwips(cmdCancel_, textRight - kDialogButtonWidth, buttonTop, kDialogButtonWidth, kDialogButtonHeight);
    PlaceTwips(cmdOK_, textRight - kDialogButtonWidth - kGap - kDialogButtonWidth, buttonTop, kDialogButtonWidth,
               kDialogButtonHeight);
    // The client area ends one gap below the buttons; the frame comes on top.
    const int clientHeight = buttonTop + kDialogButtonHeight + kGap;
    setFixedSize(platform::TwipsToPixels(clientWidth), platform::TwipsToPixels(clientHeight));
}

void frmComment::PlaceOverMainWindow()
{
    if (main_ == nullptr)
        return;
    const platform::Rect owner = platform::GetWindowRect(main_);
    const platform::Rect self = platform::GetWindowRect(this);
    // Centres the outer rectangles, using integer division.
    move(owner.left + (owner.Width() - self.Width()) / 2, owner.top + (owner.Height() - self.Height()) / 2);
}

bool frmComment::ShowMe(bool add, std::string_view text)
{
    // Both flags are reset so that a Save from an earlier opening cannot end or decide this one.
    done_ = false;
    saved_ = false;
    // Edit mode is opened from the saved-readings window, which waits behind it.
    QWidget* opener = add || savedReadings_ == nullptr ? main_ : savedReadings_;
    platform::EnableWindow(opener, false);
    const QString openerCaption = opener != nullptr ? opener->windowTitle() : QString();
    // Edit mode with an empty comment is titled as adding one.
    const bool asAdd = add || text.empty();
    setWindowTitle(openerCaption + (asAdd ? QStringLiteral(" - Add a comment") : QStringLiteral(" - Edit comment")));
    txtComment_->setPlainText(FromUtf8(text));

    look_.ShowFaded(this, main_, txtComment_, kShowMs);
    // As the End key would: the caret at the end of the first line.
    txtComment_->moveCursor(QTextCursor::Start);
    txtComment_->moveCursor(QTextCursor::EndOfLine);

    // If the dialog is deleted during the wait, ShowMe returns false without touching any member.
    const QPointer<frmComment> alive(this);
    platform::WaitUntil([&] { return alive.isNull() || done_; });
    if (alive.isNull())
        return false;

    // sComment_ changes only on Save, so Cancel leaves the previous comment in place. toStdString
    // gives UTF-8.
    const bool result = saved_;
    if (result)
        sComment_ = CommentFromBox(txtComment_->toPlainText().toStdString());

    // The opener is re-enabled before the dialog hides, so activation and focus can go back to it.
    platform::EnableWindow(opener, true);
    if (opener != nullptr) {
        opener->activateWindow();
        opener->setFocus();
    }
    // Add mode hides at once. Edit mode fades out over kHideMs.
    if (add)
        hide();
    else
        look_.HideFaded(this, kHideMs);
    return result;
}

void frmComment::closeEvent(QCloseEvent* event)
{
    // The close box is Cancel; the dialog stays loaded until the program ends.
    event->ignore();
    // done_ is set without saved_, so the close box ends the wait as Cancel.
    done_ = true;
}

void frmComment::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape also ends the wait as Cancel. Every other key goes to the base class.
        done_ = true;
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmComment::After(platform::LResult&, platform::WindowHandle hWnd, platform::MessageId uMsg,
                       platform::WParam wParam, platform::LParam)
{
    // Each hooked message goes to WindowLook with its window and wParam. lParam and the result are
    // not used.
    look_.AnswerFixedWindowMessage(hWnd, uMsg, wParam);
}

} // namespace quenlark
