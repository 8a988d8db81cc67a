// The search window: made and loaded once, shown by ShowMe for each search,
// and hidden again by Cancel, its close box or the main window's reset.
#include "text/windows/frm_find.h"

#include "platform/busy_pointer.h"
#include "platform/message_box.h"
#include "platform/modal_wait.h"
#include "platform/window_appearance.h"
#include "platform/window_services.h"
#include "text/windows/find_host.h"
#include "ui/button/button.h"
#include "ui/button/dialog_controls.h"
#include "ui/window_look.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace quenlark {

namespace {

constexpr int kShowMs = 400;
constexpr int kHideMs = 500;

// Layout, in twips of the client area.
constexpr int kMargin = 300;
constexpr int kGap = 150;
constexpr int kFindWidth = 4605;
constexpr int kFindHeight = 315;
constexpr int kCheckHeight = 255;

// Where the window first opens, relative to the main window's top-left corner.
constexpr int kDefaultLeftOfMain = 4575;
constexpr int kDefaultAboveMain = 810;

const QString kFind = QStringLiteral("&Find");
const QString kFindNext = QStringLiteral("&Find Next");

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, bool ticked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setChecked(ticked);
    return box;
}

// A box is as wide as its caption needs, and as tall as designed.
platform::Size CheckBoxTwips(const QCheckBox* box)
{
    return platform::Size{platform::PixelsToTwips(box->sizeHint().width()), kCheckHeight};
}

} // namespace

frmFind::frmFind(FindHost& host, ui::WindowLook& look)
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , host_(host)
    , look_(look)
{
    platform::SetWindowFont(this, {"Tahoma", 8.25});
    setAccessibleName(QStringLiteral("Find Text"));
    CreateControls();
    ConnectKeys();

    if (QWidget* main = host_.MainWindow()) {
        setWindowIcon(main->windowIcon());
        setWindowTitle(main->windowTitle());
    }
    for (const platform::MessageId message : ui::WindowLook::kFixedWindowMessages)
        hook_.AddMsg(message, false);
    hook_.Subclass(this, *this);
    look_.SetTextMargins(txtFind_);
    PlaceControls();
    PlaceWindow();
}

frmFind::~frmFind()
{
    delete findNextInMain_;
    const QPoint corner = pos();
    host_.StorePosition(platform::Point{platform::PixelsToTwips(corner.x()), platform::PixelsToTwips(corner.y())});
    hook_.UnSubclass();
}

void frmFind::CreateControls()
{
    txtFind_ = new QLineEdit(this);
    txtFind_->setAccessibleName(QStringLiteral("Search for"));
    platform::SetWindowFont(txtFind_, {"Verdana", 9});

    chkHex_ = MakeCheckBox(this, QStringLiteral("Hexagram text"), true);
    chkJudgment_ = MakeCheckBox(this, QStringLiteral("Judgment text"), true);
    chkImage_ = MakeCheckBox(this, QStringLiteral("Image text"), true);
    chkLines_ = MakeCheckBox(this, QStringLiteral("Line text"), true);
    chkCase_ = MakeCheckBox(this, QStringLiteral("Match case"), false);

    cmdFind_ = ui::MakeDialogButton(this, kFind);
    cmdFind_->SetEnabled(false);
    // Enter presses Find, so it looks like the default button.
    cmdFind_->SetDefault(true);
    cmdCancel_ = ui::MakeDialogButton(this, QStringLiteral("&Cancel"));

    // Tab goes through the boxes row by row, then to the buttons.
    setTabOrder(txtFind_, chkHex_);
    setTabOrder(chkHex_, chkJudgment_);
    setTabOrder(chkJudgment_, chkImage_);
    setTabOrder(chkImage_, chkLines_);
    setTabOrder(chkLines_, chkCase_);
    setTabOrder(chkCase_, cmdFind_);
    setTabOrder(cmdFind_, cmdCancel_);

    connect(txtFind_, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdFind_->SetEnabled(!text.isEmpty()); });
    connect(cmdFind_, &ui::cButton::Click, this, [this] { FindClick(); });
    connect(cmdCancel_, &ui::cButton::Click, this, [this] { HideMe(); });
}

void frmFind::ConnectKeys()
{
    // F3 is Find Next here and in the main window, which has the focus after a match.
    auto* here = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(here, &QShortcut::activated, this, [this] { PressFind(); });
    if (QWidget* main = host_.MainWindow()) {
        findNextInMain_ = new QShortcut(QKeySequence(Qt::Key_F3), main);
        findNextInMain_->setEnabled(false);
        connect(findNextInMain_, &QShortcut::activated, this, [this] { PressFind(); });
    }
}

void frmFind::PlaceControls()
{
    const platform::Size hex = CheckBoxTwips(chkHex_);
    const platform::Size judgment = CheckBoxTwips(chkJudgment_);
    const platform::Size image = CheckBoxTwips(chkImage_);
    const platform::Size lines = CheckBoxTwips(chkLines_);
    const platform::Size matchCase = CheckBoxTwips(chkCase_);

    const int firstRow = kMargin + kFindHeight + kMargin;
    const int secondRow = firstRow + hex.height + kGap;
    const int thirdRow = secondRow + image.height + kGap;
    const int secondColumn = kMargin + hex.width + kMargin;
    // Captions wider than designed (a substitute font) widen the search box,
    // and the window with it, so that the second column of boxes keeps a gap
    // before the buttons.
    const int secondColumnRight = secondColumn + std::max(judgment.width, lines.width);
    const int findWidth = std::max(kFindWidth, secondColumnRight + kGap + ui::kDialogButtonWidth - kMargin);
    const int findRight = kMargin + findWidth;

    ui::PlaceTwips(txtFind_, kMargin, kMargin, findWidth, kFindHeight);
    ui::PlaceTwips(chkHex_, kMargin, firstRow, hex.width, hex.height);
    ui::PlaceTwips(chkJudgment_, secondColumn, firstRow, judgment.width, judgment.height);
    ui::PlaceTwips(chkImage_, kMargin, secondRow, image.width, image.height);
    ui::PlaceTwips(chkLines_, secondColumn, secondRow, lines.width, lines.height);
    ui::PlaceTwips(chkCase_, kMargin, thirdRow, matchCase.width, matchCase.height);

    const int buttonLeft = findRight - ui::kDialogButtonWidth;
    const int cancelTop = firstRow + ui::kDialogButtonHeight + kGap;
    ui::PlaceTwips(cmdFind_, buttonLeft, firstRow, ui::kDialogButtonWidth, ui::kDialogButtonHeight);
    ui::PlaceTwips(cmdCancel_, buttonLeft, cancelTop, ui::kDialogButtonWidth, ui::kDialogButtonHeight);

    // The client area ends a margin right of the search box and a gap below
    // Cancel; the last row of boxes ends just inside it.
    const int bottom = std::max(cancelTop + ui::kDialogButtonHeight + kGap, thirdRow + matchCase.height);
    setFixedSize(platform::TwipsToPixels(findRight + kMargin), platform::TwipsToPixels(bottom));
}

void frmFind::PlaceWindow()
{
    platform::Point fallback{};
    if (QWidget* main = host_.MainWindow()) {
        const platform::Rect owner = platform::GetWindowRect(main);
        fallback = platform::Point{platform::PixelsToTwips(owner.left) - kDefaultLeftOfMain,
                                   platform::PixelsToTwips(owner.top) - kDefaultAboveMain};
    }
    const platform::Point place = host_.StoredPosition(fallback);
    move(platform::TwipsToPixels(place.x), platform::TwipsToPixels(place.y));
    look_.ClampToWorkArea(this);
}

void frmFind::ShowMe()
{
    shown_ = false;
    search_.Reopen();
    cmdFind_->SetCaption(kFind);
    cmdFind_->SetEnabled(false);
    txtFind_->clear();
    txtFind_->setEnabled(true);
    QWidget* main = host_.MainWindow();
    if (main != nullptr)
        setWindowTitle(main->windowTitle());
    if (findNextInMain_)
        findNextInMain_->setEnabled(true);
    look_.ShowFaded(this, main, txtFind_, kShowMs);
    // The fade holds the window disabled, which can take the focus away.
    txtFind_->setFocus();
}

void frmFind::HideMe()
{
    if (!isVisible())
        return;
    if (!shown_) {
        // Nothing was shown: the main window goes back to idle, and its reset
        // asks this window to hide once more.
        shown_ = true;
        host_.btnFree();
        return;
    }
    if (findNextInMain_)
        findNextInMain_->setEnabled(false);
    look_.HideFaded(this, kHideMs);
    if (QWidget* main = host_.MainWindow())
        main->activateWindow();
}

void frmFind::PressFind()
{
    if (isVisible() && cmdFind_->Enabled())
        FindClick();
}

SearchRequest frmFind::Request(std::u16string_view what) const
{
    SearchRequest request;
    request.what = what;
    request.kinds = SectionKinds{chkHex_->isChecked(), chkJudgment_->isChecked(), chkImage_->isChecked(),
                                 chkLines_->isChecked()};
    request.letterCase = chkCase_->isChecked() ? LetterCase::Match : LetterCase::Ignore;
    return request;
}

void frmFind::FindClick()
{
    // A second press while the first is under way waits for it to end.
    if (searching_)
        return;
    searching_ = true;
    txtFind_->setEnabled(false);
    platform::BusyPointer busy;
    // Draws the disabled box and the pointer; a click or key meanwhile is
    // held until the search is over.
    platform::DoEventsExceptInput();

    const bool continuing = cmdFind_->Caption() == kFindNext;
    const QString what = txtFind_->text();
    const std::u16string whatText = what.toStdU16String();
    const auto match = search_.Find([this](int number) -> const HexText& { return host_.LoadHexText(number); },
                                    Request(whatText), continuing);
    if (match) {
        ShowMatch(*match);
        cmdFind_->SetCaption(kFindNext);
        busy.Release();
    } else {
        busy.Release();
        TellNothingFound(continuing, what);
    }
    searching_ = false;
}

void frmFind::ShowMatch(const TextMatch& match)
{
    shown_ = true;
    host_.LookCallback(match.hexagram);
    if (match.section == 2 || match.section == 3) {
        host_.TextButtonClick(match.section - 1);
    } else if (match.section >= 4) {
        host_.TextButtonClick(3);
        host_.LineButtonClick(match.section - 4);
    }

    // The focus goes with the main window; F3 there finds the next one.
    QPlainTextEdit* answer = host_.txtAnswer();
    if (QWidget* main = host_.MainWindow())
        main->activateWindow();
    answer->setFocus();
    const BoxSelection selection = SelectionInBox(host_.CurrentHexText().section(match.section), match);
    QTextCursor cursor = answer->textCursor();
    cursor.setPosition(selection.start);
    cursor.setPosition(selection.end, QTextCursor::KeepAnchor);
    answer->setTextCursor(cursor);
    answer->ensureCursorVisible();
}

void frmFind::TellNothingFound(bool continuing, const QString& what)
{
    const QString text = continuing ? QStringLiteral("All hexagrams searched.")
                                    : QLatin1Char('\'') + what + QStringLiteral("'\r\nCould not be found.");
    platform::ShowMessageBox(this, text.toStdString(), "Find Text", platform::MessageButtons::Ok,
                             platform::MessageIcon::Information);
    cmdFind_->SetCaption(kFind);
    txtFind_->setEnabled(true);
    txtFind_->setFocus();
    txtFind_->end(false);
}

void frmFind::closeEvent(QCloseEvent* event)
{
    // The close box hides the window; it stays loaded until the program ends.
    event->ignore();
    HideMe();
}

void frmFind::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: HideMe(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus, Find anywhere else.
        if (focusWidget() == cmdCancel_)
            HideMe();
        else
            PressFind();
        return;
    default: QWidget::keyPressEvent(event); return;
    }
}

void frmFind::After(platform::LResult&, platform::WindowHandle hWnd, platform::MessageId uMsg, platform::WParam wParam,
                    platform::LParam)
{
    look_.AnswerFixedWindowMessage(hWnd, uMsg, wParam);
}

} // namespace quenlark
